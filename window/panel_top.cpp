#include "window/panel_top.h"
