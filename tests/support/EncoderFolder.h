#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tonquill::test {

// An application folder whose "lame" is the given program, with Tonquill's
// encode guard beside it as in the real program's folder.
struct EncoderFolder {
    QTemporaryDir dir;
    explicit EncoderFolder(const QString& encoder = QStringLiteral(TONQUILL_FAKE_LAME))
    {
#if defined(Q_OS_WIN)
        // A link on Windows is a shortcut, which no program starts: copies.
        QFile::copy(encoder, dir.filePath(QStringLiteral("lame.exe")));
        QFile::copy(QStringLiteral(TONQUILL_ENCODE_GUARD),
                    dir.filePath(QStringLiteral("tonquill-encode.exe")));
#else
        QFile::link(encoder, dir.filePath(QStringLiteral("lame")));
        QFile::link(QStringLiteral(TONQUILL_ENCODE_GUARD), dir.filePath(QStringLiteral("tonquill-encode")));
#endif
    }
    [[nodiscard]] QString path() const
    {
        return dir.path();
    }
};

} // namespace tonquill::test
