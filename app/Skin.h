#pragma once

#include <QString>

class QWidget;

namespace tonquill {

// Start-up's skin step; the skin engine itself comes later, so for now the
// window keeps its unskinned white look.
void ApplySkin(QWidget& window, const QString& applicationDir);

} // namespace tonquill
