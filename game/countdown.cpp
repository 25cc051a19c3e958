#include "game/countdown.h"
