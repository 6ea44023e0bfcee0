#pragma once

#include "sys/PathStyle.h"

#include <QString>

namespace tonquill {

// Why the encoder must not be run with these paths, or the empty text.
[[nodiscard]] QString CheckPathLength(const QString& path);
[[nodiscard]] QString CheckOutputFolder(const QString& outputPath);
// What Windows does with names behind a program's back: a name it keeps for a
// device (nul.mp3 is the null device, so the "MP3" would be nothing), a name
// whose trailing dot or blank it drops. Paths past 260 characters are no
// reason: every path goes to the system in its extended-length form, up to
// the length CheckPathLength allows. Nothing for POSIX paths.
[[nodiscard]] QString CheckWindowsNames(const QString& path, PathStyle style);
// True when both paths name one existing file, also through links.
[[nodiscard]] bool IsSameFile(const QString& first, const QString& second);

} // namespace tonquill
