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
        QFile::link(encoder, dir.filePath(QStringLiteral("lame")));
        QFile::link(QStringLiteral(TONQUILL_ENCODE_GUARD), dir.filePath(QStringLiteral("tonquill-encode")));
    }
    [[nodiscard]] QString path() const { return dir.path(); }
};

} // namespace tonquill::test
