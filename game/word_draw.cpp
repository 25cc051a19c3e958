#include "game/word_draw.h"
