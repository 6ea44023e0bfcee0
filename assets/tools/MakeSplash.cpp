// Paints Tonquill's splash picture: a sound wave that turns into an MP3 page
// under a quill, and the program's name. It is 400 x 300 at 96 DPI, drawn with
// twice the pixels and stored as 192 DPI, so it stays sharp on a screen with
// two device pixels to each of the window's.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

constexpr int Width = 400;
constexpr int Height = 300;

void paintBackground(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, QColor(0x1f, 0x3b, 0x52));
    sky.setColorAt(1, QColor(0x2c, 0x7a, 0x74));
    p.fillRect(0, 0, Width, Height, sky);
    // A soft light behind the picture.
    QRadialGradient glow(QPointF(200, 120), 190);
    glow.setColorAt(0, QColor(255, 255, 255, 46));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, Width, Height, glow);
}

// The wave: bars whose height follows a decaying chord, brightest on the left.
void paintWave(QPainter& p)
{
    for (int i = 0; i < 30; ++i) {
        const double x = 34 + i * 5.2;
        const double t = i / 29.0;
        const double level =
            std::abs(std::sin(i * 0.55) * 0.6 + std::sin(i * 1.3) * 0.4) * (1.0 - 0.55 * t) + 0.08;
        const double half = 48 * level;
        QColor bar(255, 255, 255, int(230 - 120 * t));
        p.setPen(Qt::NoPen);
        p.setBrush(bar);
        p.drawRoundedRect(QRectF(x, 118 - half, 3.2, 2 * half), 1.6, 1.6);
    }
}

// An arrow from the wave to the page.
void paintArrow(QPainter& p)
{
    QPen pen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(200, 118), QPointF(232, 118));
    p.drawPolyline(QPolygonF{QPointF(224, 110), QPointF(233, 118), QPointF(224, 126)});
}

// The page with "MP3" on it and a quill resting across its corner.
void paintPageAndQuill(QPainter& p, const QFont& base)
{
    const QRectF page(248, 62, 96, 116);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(page.translated(3, 4), 8, 8);
    p.setBrush(QColor(0xfb, 0xfc, 0xfd));
    p.drawRoundedRect(page, 8, 8);
    p.setPen(QPen(QColor(0x9e, 0xab, 0xb8), 1.2));
    for (int line = 0; line < 3; ++line)
        p.drawLine(QPointF(262, 140 + line * 10), QPointF(330 - line * 14, 140 + line * 10));
    QFont mp3 = base;
    mp3.setPixelSize(30);
    mp3.setBold(true);
    p.setFont(mp3);
    p.setPen(QColor(0x2c, 0x7a, 0x74));
    p.drawText(QRectF(248, 76, 96, 46), Qt::AlignCenter, QStringLiteral("MP3"));

    // The quill: a curved vane with a thin shaft, tilted over the page.
    p.save();
    p.translate(352, 186);
    p.rotate(-24);
    p.scale(0.8, 0.8);
    QPainterPath vane;
    vane.moveTo(0, 0);
    vane.cubicTo(14, -30, 16, -80, 4, -118);
    vane.cubicTo(-14, -84, -16, -36, 0, 0);
    QLinearGradient feather(-16, 0, 16, 0);
    feather.setColorAt(0, QColor(0xff, 0xff, 0xff));
    feather.setColorAt(1, QColor(0xd8, 0xe6, 0xee));
    p.setPen(QPen(QColor(0x7d, 0x93, 0xa3), 1));
    p.setBrush(feather);
    p.drawPath(vane);
    p.setPen(QPen(QColor(0x5c, 0x70, 0x80), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 22), QPointF(3, -112));
    for (int barb = 1; barb < 9; ++barb) {
        const double y = -barb * 12.0;
        p.setPen(QPen(QColor(0x9e, 0xb2, 0xc0), 0.8));
        p.drawLine(QPointF(1.5, y), QPointF(10 - barb * 0.4, y - 8));
        p.drawLine(QPointF(1.5, y), QPointF(-9 + barb * 0.4, y - 8));
    }
    p.restore();
}

void paintName(QPainter& p, const QFont& base)
{
    QFont name = base;
    name.setPixelSize(40);
    name.setBold(true);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 196, Width, 48), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Tonquill"));
    QFont line = base;
    line.setPixelSize(14);
    p.setFont(line);
    p.setPen(QColor(255, 255, 255, 210));
    p.drawText(QRectF(0, 240, Width, 22), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Your WAV recordings, turned into MP3 files"));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
        return 2;
    }
    constexpr int Detail = 2;
    QImage image(Width * Detail, Height * Detail, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(Detail, Detail);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont base(QStringLiteral("Liberation Sans"));
    paintBackground(p);
    paintWave(p);
    paintArrow(p);
    paintPageAndQuill(p, base);
    paintName(p, base);
    p.end();
    // Set after painting: the painter sizes text by the image's resolution.
    const int dotsPerMeter = qRound(96 * Detail / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
