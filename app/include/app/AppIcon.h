#pragma once

#include <QIcon>

namespace tonquill {

// Tonquill's own icon, painted rather than shipped: a sound wave turning into
// a feather quill's stroke.
[[nodiscard]] QIcon MakeApplicationIcon();
[[nodiscard]] QImage PaintApplicationIcon(int size);

} // namespace tonquill
