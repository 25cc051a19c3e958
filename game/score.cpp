#include "game/score.h"
