// Paints Tonquill's icon at the sizes the desktop's icon theme keeps, from the
// same drawing the window uses for its own icon, and packs the same pictures
// into tonquill.ico for the Windows program and its Start-menu entry.
#include "app/AppIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xff));
}

// An icon file whose pictures are PNGs, as Windows reads them since Vista: a
// header, one directory entry per picture, then the pictures.
QByteArray packIcon(const QList<QByteArray>& pngs, const QList<int>& sizes)
{
    QByteArray icon;
    appendLittleEndian(icon, 0, 2);
    appendLittleEndian(icon, 1, 2); // an icon, not a cursor
    appendLittleEndian(icon, quint32(pngs.size()), 2);
    quint32 offset = quint32(6 + 16 * pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const int size = sizes.at(i);
        appendLittleEndian(icon, size >= 256 ? 0 : quint32(size), 1); // 0 says 256
        appendLittleEndian(icon, size >= 256 ? 0 : quint32(size), 1);
        appendLittleEndian(icon, 0, 2);  // no palette, reserved
        appendLittleEndian(icon, 1, 2);  // planes
        appendLittleEndian(icon, 32, 2); // bits per pixel
        appendLittleEndian(icon, quint32(pngs.at(i).size()), 4);
        appendLittleEndian(icon, offset, 4);
        offset += quint32(pngs.at(i).size());
    }
    for (const QByteArray& png : pngs)
        icon += png;
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    const QList<int> sizes{16, 32, 48, 64, 128, 256};
    QList<QByteArray> pngs;
    for (const int size : sizes) {
        const QString name = QStringLiteral("org.marlowick.Tonquill-%1.png").arg(size);
        const QImage picture = tonquill::PaintApplicationIcon(size);
        if (!picture.save(folder.filePath(name), "PNG"))
            return 1;
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        pngs += png.data();
    }
    QFile icon(folder.filePath(QStringLiteral("tonquill.ico")));
    return icon.open(QIODevice::WriteOnly) && icon.write(packIcon(pngs, sizes)) > 0 ? 0 : 1;
}
