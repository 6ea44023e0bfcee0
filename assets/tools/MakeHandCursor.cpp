// Draws Tonquill's pointing-hand cursor and writes it as a Windows .CUR file.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr int Size = 32;
constexpr quint16 HotX = 10;
constexpr quint16 HotY = 1;

QImage drawHand()
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath hand;
    hand.addRoundedRect(QRectF(8, 0.5, 5, 16), 2.5, 2.5);   // pointing finger
    hand.addRoundedRect(QRectF(12.5, 9, 4.5, 9), 2.2, 2.2); // folded fingers
    hand.addRoundedRect(QRectF(16.5, 10, 4.5, 9), 2.2, 2.2);
    hand.addRoundedRect(QRectF(20.5, 11.5, 4, 8.5), 2, 2);
    hand.addRoundedRect(QRectF(3, 14, 8, 4.5), 2.2, 2.2); // thumb
    hand.addRoundedRect(QRectF(6.5, 15, 18, 14), 5, 5);   // palm
    hand = hand.simplified();

    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.8));
    p.drawLine(QPointF(12.8, 17.5), QPointF(12.8, 20));
    p.drawLine(QPointF(16.8, 18.5), QPointF(16.8, 20.5));
    p.drawLine(QPointF(20.8, 19.5), QPointF(20.8, 21));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.CUR\n", argv[0]);
        return 2;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!drawHand().save(&buffer, "ICO")) {
        std::fprintf(stderr, "could not encode the cursor\n");
        return 1;
    }
    // An icon file becomes a cursor file: type 2, and the hot spot where the
    // icon entry keeps its planes and bit count.
    QByteArray data = buffer.data();
    auto* bytes = reinterpret_cast<uchar*>(data.data());
    qToLittleEndian<quint16>(2, bytes + 2);
    qToLittleEndian<quint16>(HotX, bytes + 6 + 4);
    qToLittleEndian<quint16>(HotY, bytes + 6 + 6);

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
