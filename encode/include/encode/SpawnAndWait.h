#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tonquill {

// How a child process ended.
struct ProcessEnd {
    enum class How { Exited, Signalled, Unstarted };
    How how = How::Exited;
    int code = 0; // the exit code, the signal, or the start's errno
};

// Arguments in the system's own encoding, program first.
using NativeArguments = std::vector<std::filesystem::path::string_type>;

// Starts the program with exactly these arguments (no shell), standard input
// from the null device and standard error joined to standard output, and
// waits for its end. Signals this process ignores are not ignored by the
// child. Output, when given, gets the last OutputTailBytes of what it prints
// (kept in a file in memory on Linux, read through a pipe elsewhere), and
// otherwise it goes to the null device.
[[nodiscard]] ProcessEnd SpawnAndWait(const NativeArguments& arguments, std::string* output = nullptr);

inline constexpr std::size_t OutputTailBytes = 4096;

// The signals a terminal or a session's end sends to a whole group: the guard
// ignores them so that it always outlives its encoder long enough to settle.
void IgnoreGroupSignals();

} // namespace tonquill
