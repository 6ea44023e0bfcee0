#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tonquill::test {

// An application folder whose "lame" is the given program.
struct EncoderFolder {
    QTemporaryDir dir;
    explicit EncoderFolder(const QString& encoder = QStringLiteral(TONQUILL_FAKE_LAME))
    {
        QFile::link(encoder, dir.filePath(QStringLiteral("lame")));
    }
    [[nodiscard]] QString path() const { return dir.path(); }
};

} // namespace tonquill::test
