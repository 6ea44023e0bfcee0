#pragma once

#include <QCursor>

#include <optional>

namespace tonquill {

// A Windows .CUR file as a cursor with its hot spot; nullopt when the file is
// not a cursor Qt can decode.
[[nodiscard]] std::optional<QCursor> LoadCursorFile(const QString& path);

} // namespace tonquill
