#include "runtime/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace runtime {

void EndProgram() {
  // _Exit skips destructors and atexit handlers, so nothing of the window can run
  // after the call; only what was already written out is flushed first.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace runtime
