#include "game/random_source.h"
