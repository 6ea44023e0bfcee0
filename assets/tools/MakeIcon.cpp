// Paints Tonquill's icon at the sizes the desktop's icon theme keeps, from the
// same drawing the window uses for its own icon.
#include "app/AppIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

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
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("org.marlowick.Tonquill-%1.png").arg(size);
        if (!tonquill::PaintApplicationIcon(size).save(folder.filePath(name), "PNG"))
            return 1;
    }
    return 0;
}
