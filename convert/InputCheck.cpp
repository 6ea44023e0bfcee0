#include "convert/InputCheck.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tonquill {

QString CheckWavInput(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return u"the file does not exist"_s;
    if (!info.isFile())
        return u"it is not a regular file"_s;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return u"it cannot be read (%1)"_s.arg(file.errorString());
    const QByteArray head = file.read(12);
    const bool riff = head.startsWith("RIFF") || head.startsWith("RF64") || head.startsWith("BW64");
    if (head.size() < 12 || !riff || head.mid(8, 4) != "WAVE")
        return u"it is not a WAV file"_s;
    return {};
}

} // namespace tonquill
