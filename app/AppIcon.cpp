/*
 * Draws the application icon with QPainter on a 64-unit grid scaled to the requested pixel size.
 * It also wraps that drawing in an icon engine, so each size is painted when asked for instead of
 * being loaded from files. PaintApplicationIcon is the one drawing routine. The engine's paint and
 * pixmap both call it with the smaller side of the requested area, so a non-square request still
 * gets a square drawing.
 */
#include "app/AppIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace tonquill {

QImage PaintApplicationIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is on the 64-unit grid. At size 32, each unit becomes half a pixel.
    p.scale(size / 64.0, size / 64.0);

    QLinearGradient face(0, 0, 0, 64);
    face.setColorAt(0, QColor(0x2b, 0x7a, 0x9e));
    face.setColorAt(1, QColor(0x16, 0x3f, 0x5c));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    // Wave bars on the left, growing into the quill on the right.
    constexpr std::array<double, 5> heights{10, 22, 34, 22, 14};
    p.setBrush(QColor(0xf4, 0xf1, 0xe8));
    for (size_t i = 0; i < heights.size(); ++i) {
        // Bars start at x 9 and step 6.5 units (9, 15.5, 22, 28.5, 35). Each is 4 wide and centred
        // on y 32, so the tallest bar (34) spans y 15 to 49.
        const double x = 9 + i * 6.5;
        p.drawRoundedRect(QRectF(x, 32 - heights[i] / 2, 4, heights[i]), 2, 2);
    }
    QPainterPath quill;
    quill.moveTo(42, 52);
    // The two curves run up to the tip at (58, 8) and back down, enclosing a narrow leaf shape.
    quill.cubicTo(44, 36, 50, 20, 58, 8);
    quill.cubicTo(52, 22, 50, 34, 44, 50);
    quill.closeSubpath();
    p.setBrush(QColor(0xf2, 0xb1, 0x34));
    p.drawPath(quill);
    p.setPen(QPen(QColor(0xf4, 0xf1, 0xe8), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42.5, 53), QPointF(40, 58));
    return image;
}

namespace {
// Paints each size only when the window system first asks for it, which
// keeps painting out of start-up.
class PaintedIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        // A square image of the smaller side is drawn, and drawImage stretches it to fill rect.
        painter->drawImage(rect, PaintApplicationIcon(qMin(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(PaintApplicationIcon(qMin(size.width(), size.height())));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // These sizes are only advertised; pixmap paints whatever size it is handed.
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }
    // The engine holds no state, so a clone is just a fresh engine.
    QIconEngine* clone() const override { return new PaintedIconEngine; }
};
} // namespace

QIcon MakeApplicationIcon()
{
    return QIcon(new PaintedIconEngine);
}

} // namespace tonquill
