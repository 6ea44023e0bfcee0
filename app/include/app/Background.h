#pragma once

#include <QColor>

class QWidget;

namespace tonquill {

// The widget fills its background with one colour and draws its own text in
// another (its window and window-text roles): a background fixed without its
// text colour leaves the text in the user's theme colour, which a dark theme
// makes white on white.
void FillBackground(QWidget& widget, const QColor& background, const QColor& text);

} // namespace tonquill
