#pragma once

#include "encode/SpawnAndWait.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonquill {

// How Tonquill hands one helper every file of a run: the helper starts once
// and takes the files one at a time over its standard input, so a file costs
// no process start but the encoder's. A job is what one helper run's command
// line and standard input would be ("[--tag] WAV MP3 ENCODER [ARGUMENT...]"
// and the tag); its answer is what that run would print. Every field is its
// length in bytes, in decimal and a line feed, and then its bytes, so names
// with line feeds in them come across whole. Arguments go in the system's own
// encoding: bytes on POSIX, UTF-16 on Windows.
struct EncodeJob {
    NativeArguments arguments;
    std::vector<char> input;
};

// The job's bytes, as the helper reads them.
[[nodiscard]] std::string FormatEncodeJob(const NativeArguments& arguments, std::string_view input);
// The next job; nothing at the end of the input, or (malformed set) at bytes
// that are no job.
[[nodiscard]] std::optional<EncodeJob> ReadEncodeJob(std::FILE* in, bool& malformed);
// An answer framed as one field.
[[nodiscard]] std::string FrameAnswer(std::string_view answer);
// The first whole answer at the start of received, which loses its bytes;
// nothing while the answer has not come whole.
[[nodiscard]] std::optional<std::string> TakeAnswer(std::string& received);

} // namespace tonquill
