/*
 * Draws group-box frames as one plain rectangle in the palette's mid colour, and passes every
 * other primitive to the base style unchanged.
 */
#include "app/PlainFrameStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace tonquill {

void PlainFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Saving and restoring keeps this pen and brush out of the caller's later drawing.
    painter->save();
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    // The outline starts below the title, where Fusion starts its own.
    const int top = qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + 3;
    painter->drawRect(option->rect.adjusted(0, top, -1, -1));
    painter->restore();
}

} // namespace tonquill
