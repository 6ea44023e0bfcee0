#include "convert/EncoderLocator.h"

#include "sys/PathHelpers.h"

#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace tonquill {

QString EncoderFileName()
{
#if defined(Q_OS_WIN)
    return u"lame.exe"_s;
#else
    return u"lame"_s;
#endif
}

EncoderLookup FindEncoder(const QString& applicationDir)
{
    EncoderLookup lookup;
    const QString beside = BesideProgram(applicationDir, EncoderFileName());
    lookup.searched += beside;
    const QFileInfo info(beside);
    if (info.isFile() && info.isExecutable()) {
        lookup.path = beside;
        return lookup;
    }
    lookup.searched += u"the folders on PATH (%1)"_s.arg(qEnvironmentVariable("PATH"));
    lookup.path = QStandardPaths::findExecutable(EncoderFileName());
    return lookup;
}

} // namespace tonquill
