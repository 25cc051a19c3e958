#pragma once

namespace runtime {

// Ends the process at once with status 0: nothing after the call runs, nothing is asked or saved.
[[noreturn]] void EndProgram();

}  // namespace runtime
