#include "convert/EncoderLocator.h"

#include "sys/PathHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(EncoderLocator)
};

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

QString executableName(const QString& base)
{
#if defined(Q_OS_WIN)
    return base + u".exe"_s;
#else
    return base;
#endif
}

} // namespace

QString EncoderFileName()
{
    return executableName(u"lame"_s);
}

QString GuardFileName()
{
    return executableName(u"tonquill-encode"_s);
}

QString FindGuard(const QString& applicationDir)
{
    const QString beside = BesideProgram(applicationDir, GuardFileName());
    return isProgram(beside) ? beside : QString();
}

EncoderLookup FindEncoder(const QString& applicationDir)
{
    EncoderLookup lookup;
    const QString beside = BesideProgram(applicationDir, EncoderFileName());
    lookup.searched += beside;
    if (isProgram(beside)) {
        lookup.path = beside;
        return lookup;
    }
    //: One line of the places searched for the encoder; %1: the value of the PATH variable.
    lookup.searched += Words::tr("the folders on PATH (%1)").arg(qEnvironmentVariable("PATH"));
    lookup.path = QStandardPaths::findExecutable(EncoderFileName());
    return lookup;
}

} // namespace tonquill
