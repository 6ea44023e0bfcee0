#pragma once

#include <QString>

namespace tonquill {

// Why the encoder must not be run with these paths, or the empty text.
[[nodiscard]] QString CheckPathLength(const QString& path);
[[nodiscard]] QString CheckOutputFolder(const QString& outputPath);
// True when both paths name one existing file, also through links.
[[nodiscard]] bool IsSameFile(const QString& first, const QString& second);

} // namespace tonquill
