#pragma once

#include <QString>

#include <optional>

namespace tonquill {

// Seconds of sound in a RIFF/RF64 WAV file, from its format and the data the
// file really holds; nullopt when the header cannot be read.
[[nodiscard]] std::optional<double> WavSeconds(const QString& path);

// Seconds covered by the whole MPEG audio frames at the start of an MP3 file
// (after an ID3v2 tag); nullopt when it holds no MPEG audio frame.
[[nodiscard]] std::optional<double> Mp3Seconds(const QString& path);

// True when the MP3 plainly ends before its WAV does. The encoder does not
// check its last writes, so on a full disk it can exit 0 with a cut file.
[[nodiscard]] bool IsCutShort(const QString& wavPath, const QString& mp3Path);

} // namespace tonquill
