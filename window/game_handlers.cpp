#include "window/game_window.h"
