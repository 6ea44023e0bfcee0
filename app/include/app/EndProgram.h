#pragma once

namespace tonquill {

// Ends the process now. Closing the window must end the program even while a
// handler waits in a nested event loop; unwinding those loops instead would
// let the handler resume and start the next encoder. Every setting is already
// on disk, since each write is synced at once.
[[noreturn]] void EndProgramNow();

} // namespace tonquill
