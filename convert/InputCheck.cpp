#include "convert/InputCheck.h"

#include "convert/WavHeader.h"
#include "sys/PathHelpers.h"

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
    switch (ReadWavHeader(ToFilesystemPath(path)).verdict) {
    case WavVerdict::Readable:
        return {};
    case WavVerdict::NotWav: {
        // A file that cannot be opened reads as no WAV; the system says why.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return u"it cannot be read (%1)"_s.arg(file.errorString());
        return u"it is not a WAV file"_s;
    }
    case WavVerdict::Damaged:
        return u"its WAV header is damaged"_s;
    case WavVerdict::NoAudio:
        return u"it holds no audio"_s;
    case WavVerdict::NeverCompleted:
        return u"its header was never completed (the recording was not closed properly)"_s;
    }
    return {};
}

} // namespace tonquill
