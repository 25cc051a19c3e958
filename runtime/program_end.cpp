#include "runtime/program_end.h"
