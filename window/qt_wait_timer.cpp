#include "window/qt_wait_timer.h"
