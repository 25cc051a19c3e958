#include "game/shuffler.h"
