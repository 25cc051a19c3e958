#include "game/capital_rule.h"
