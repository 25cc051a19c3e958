#include "game/sorter.h"
