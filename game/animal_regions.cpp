#include "game/animal_regions.h"
