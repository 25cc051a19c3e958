#include "runtime/random_generator.h"
