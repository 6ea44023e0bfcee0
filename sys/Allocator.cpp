/*
 * On glibc, sets the fast-bin size limit to zero; elsewhere the function does nothing.
 */
#include "sys/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tonquill {

void MergeFreedMemoryAtOnce()
{
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
#endif
}

} // namespace tonquill
