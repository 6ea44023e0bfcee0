#pragma once

namespace tonquill {

// Has freed memory merged as it is freed rather than in one sweep later.
// glibc keeps small freed blocks apart ("fast bins") and merges them all at
// the next large request: after a folder of 50,000 names was sorted, that
// one sweep kept the window still for 10 ms and more, and it made the scan
// of such a folder twice as slow. Call first thing in main; elsewhere a no-op.
void MergeFreedMemoryAtOnce();

} // namespace tonquill
