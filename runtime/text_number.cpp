#include "runtime/text_number.h"
