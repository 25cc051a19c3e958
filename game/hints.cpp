#include "game/hints.h"
