#include "app/CursorFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {
// ICONDIR (6 bytes) then the first ICONDIRENTRY (16 bytes). A cursor file is
// an icon file with type 2 and the hot spot where an icon keeps its planes
// and bit count.
constexpr qsizetype HeaderSize = 6 + 16;
constexpr quint16 CursorType = 2;
constexpr quint16 IconType = 1;
} // namespace

std::optional<QCursor> LoadCursorFile(const QString& path, qreal devicePixelRatio)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.read(1 << 20);
    if (data.size() < HeaderSize)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    if (qFromLittleEndian<quint16>(bytes) != 0 || qFromLittleEndian<quint16>(bytes + 2) != CursorType ||
        qFromLittleEndian<quint16>(bytes + 4) == 0)
        return std::nullopt;
    const int hotX = qFromLittleEndian<quint16>(bytes + 10);
    const int hotY = qFromLittleEndian<quint16>(bytes + 12);

    // Qt's icon reader decodes the image once the file says "icon"; planes and
    // bit count left at 0 make it take them from the bitmap itself.
    auto* writable = reinterpret_cast<uchar*>(data.data());
    qToLittleEndian<quint16>(IconType, writable + 2);
    qToLittleEndian<quint16>(0, writable + 10);
    qToLittleEndian<quint16>(0, writable + 12);
    QImage image;
    if (!image.loadFromData(data, "ICO") || image.isNull())
        return std::nullopt;
    const QPoint hotSpot(qBound(0, hotX, image.width() - 1), qBound(0, hotY, image.height() - 1));
    if (devicePixelRatio <= 1.0)
        return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
    // Whole multiples keep the hand's crisp edges; other ratios are smoothed.
    const bool whole = qFuzzyCompare(devicePixelRatio, qRound(devicePixelRatio) * 1.0);
    QPixmap scaled =
        QPixmap::fromImage(image.scaled(image.size() * devicePixelRatio, Qt::IgnoreAspectRatio,
                                        whole ? Qt::FastTransformation : Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(devicePixelRatio);
    // X11 places a cursor's hot spot in device pixels; Wayland and the other
    // platforms take it in the window's own pixels and scale it themselves.
    const qreal hotSpotScale = QGuiApplication::platformName() == u"xcb"_s ? devicePixelRatio : 1.0;
    return QCursor(scaled, qRound(hotSpot.x() * hotSpotScale), qRound(hotSpot.y() * hotSpotScale));
}

} // namespace tonquill
