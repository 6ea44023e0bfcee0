#pragma once

#include <QColor>

class QWidget;

namespace tonquill {

// The widget fills its background with colour (its window role).
void FillBackground(QWidget& widget, const QColor& colour);

} // namespace tonquill
