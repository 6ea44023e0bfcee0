#pragma once

#include "encode/FileLock.h"

#include <filesystem>
#include <optional>

namespace tonquill {

// Seconds of sound in a RIFF/RF64 WAV file, as a decoder counts them;
// nullopt when its header cannot be read or does not tell.
[[nodiscard]] std::optional<double> WavSeconds(const std::filesystem::path& path);

// Seconds covered by the whole MPEG audio frames at the start of an MP3 file
// (after an ID3v2 tag); nullopt when it holds no MPEG audio frame. The file is
// read as a stream, a block at a time, through the descriptor given or, by
// name, only when the name holds a regular file and no link.
[[nodiscard]] std::optional<double> Mp3Seconds(const FileLock& file);
[[nodiscard]] std::optional<double> Mp3Seconds(const std::filesystem::path& path);

// True when the MP3 plainly ends before its WAV does, or holds no audio frame
// at all of a WAV with sound. The encoder does not check its last writes, so
// on a full disk it can exit 0 with a cut file; and it can exit 0 with no
// audio from a file it could not read.
[[nodiscard]] bool IsCutShort(const std::filesystem::path& wav, const FileLock& mp3);
[[nodiscard]] bool IsCutShort(const std::filesystem::path& wav, const std::filesystem::path& mp3);

// True when the MP3's frames cover the whole WAV: an MP3 that an encode cut
// off by a power loss or a kill left behind is not.
[[nodiscard]] bool IsComplete(const std::filesystem::path& wav, const std::filesystem::path& mp3);

} // namespace tonquill
