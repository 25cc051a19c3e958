#include "runtime/program_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

void WriteCleanupNote() { std::fputs("cleanup", stderr); }

// stderr is made fully buffered so that only the flush can bring "flushed" out, and an
// exit handler would add "cleanup" behind it: the regex wants exactly the flushed text.
TEST(EndProgramDeathTest, FlushesOutputAndEndsWithStatusZeroAtOnce) {
  EXPECT_EXIT(
      {
        static char buffer[BUFSIZ];
        std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
        std::atexit(WriteCleanupNote);
        std::fputs("flushed", stderr);
        runtime::EndProgram();
      },
      testing::ExitedWithCode(0), "^flushed$");
}

}  // namespace
