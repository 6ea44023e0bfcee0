/*
 * Flushes all C output streams, then ends the process at once with status 0, running no
 * destructors or exit handlers.
 */
#include "app/EndProgram.h"

#include <cstdio>
#include <cstdlib>

namespace tonquill {

void EndProgramNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace tonquill
