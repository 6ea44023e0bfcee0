/*
 * Moves a window so that its frame sits centred on the primary screen, and does nothing when there
 * is no primary screen. Before the window manager has framed the window, the frame size equals the
 * client size.
 */
#include "app/CenterForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tonquill {

void CenterForm(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    const double left = (whole.width() - outer.width()) / 2.0;
    const double top = (whole.height() - outer.height()) / 2.0;
    window.move(whole.left() + static_cast<int>(left), whole.top() + static_cast<int>(top));
}

} // namespace tonquill
