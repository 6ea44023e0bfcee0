#pragma once

#include <QProxyStyle>

namespace tonquill {

// Fusion fills a group box with a grey tint; Tonquill's frame is white
// inside, so only its outline is drawn.
class PlainFrameStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace tonquill
