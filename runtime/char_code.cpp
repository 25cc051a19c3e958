#include "runtime/char_code.h"
