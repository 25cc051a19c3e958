#include "runtime/cp1252.h"
