#pragma once

#include <QCursor>

#include <optional>

namespace tonquill {

// A Windows .CUR file as a cursor with its hot spot; nullopt when the file is
// not a cursor Qt can decode. The file's pixels are screen pixels at 96 DPI:
// on a screen with more device pixels to each of them the picture and its hot
// spot are scaled up, as the system's own pointers are.
[[nodiscard]] std::optional<QCursor> LoadCursorFile(const QString& path, qreal devicePixelRatio = 1.0);

} // namespace tonquill
