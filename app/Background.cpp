/*
 * Sets a widget's window and text colours in its own palette and turns on auto-fill, so the Window
 * colour is actually painted behind the widget.
 */
#include "app/Background.h"

#include <QWidget>

namespace tonquill {

void FillBackground(QWidget& widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace tonquill
