#include "convert/OutputChecks.h"

#include "sys/PathHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(OutputChecks)
};
constexpr qsizetype NameLimit = 255;
#if defined(Q_OS_WIN)
constexpr qsizetype PathLimit = 32767;
qsizetype units(const QString& text)
{
    return text.size();
}
#else
// Linux counts bytes of the file-system encoding: 255 per name, 4096 in all.
constexpr qsizetype PathLimit = 4095;
qsizetype units(const QString& text)
{
    return QFile::encodeName(text).size();
}
#endif
} // namespace

QString CheckPathLength(const QString& path)
{
    if (units(path) > PathLimit)
        //: Why a file was not converted; follows its path and a colon in the final report. %n: the path's
        //: length in characters.
        return Words::tr("its path is longer than the system allows (%n characters)", nullptr,
                         int(path.size()));
    const QStringList names = QDir::fromNativeSeparators(path).split(u'/', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (units(name) > NameLimit)
            //: Why a file was not converted; follows its path and a colon in the final report. %1: the first
            //: 40 characters of the name; the dots follow it.
            return Words::tr("the name \"%1...\" is longer than the system allows").arg(name.left(40));
    }
    return {};
}

QString CheckOutputFolder(const QString& outputPath)
{
    const QFileInfo folder(QFileInfo(outputPath).absolutePath());
    if (!folder.exists())
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the output
        //: folder's path.
        return Words::tr("the output folder \"%1\" does not exist")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the output
        //: folder's path.
        return Words::tr("the output folder \"%1\" is not a folder")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the output
        //: folder's path.
        return Words::tr("the output folder \"%1\" cannot be written")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return {};
}

QString CheckWindowsNames(const QString& path, PathStyle style)
{
    if (style != PathStyle::Windows)
        return {};
    // Windows also takes the superscript digits one to three for ports.
    static const QStringList devices{
        u"CON"_s,  u"PRN"_s,  u"AUX"_s,  u"NUL"_s,       u"CONIN$"_s,    u"CONOUT$"_s,
        u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s,      u"COM5"_s,      u"COM6"_s,
        u"COM7"_s, u"COM8"_s, u"COM9"_s, u"COM\u00b9"_s, u"COM\u00b2"_s, u"COM\u00b3"_s,
        u"LPT1"_s, u"LPT2"_s, u"LPT3"_s, u"LPT4"_s,      u"LPT5"_s,      u"LPT6"_s,
        u"LPT7"_s, u"LPT8"_s, u"LPT9"_s, u"LPT\u00b9"_s, u"LPT\u00b2"_s, u"LPT\u00b3"_s};
    const QStringList names = QString(path).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name == u"."_s || name == u".."_s || (name.size() == 2 && name.at(1) == u':'))
            continue;
        if (name.endsWith(u'.') || name.endsWith(u' '))
            //: Why a file was not converted; follows its path and a colon in the final report. %1: one name
            //: of the path, a folder's or the file's.
            return Words::tr("the name \"%1\" ends in a dot or a blank, which Windows drops from names")
                .arg(name);
        QString device = name.section(u'.', 0, 0);
        while (device.endsWith(u' '))
            device.chop(1);
        if (devices.contains(device, Qt::CaseInsensitive))
            //: Why a file was not converted; follows its path and a colon in the final report. %1: one name
            //: of the path, a folder's or the file's.
            return Words::tr("Windows keeps the name \"%1\" for a device, so no file can have it").arg(name);
    }
    return {};
}

bool IsSameFile(const QString& first, const QString& second)
{
    std::error_code error;
    return std::filesystem::equivalent(ToFilesystemPath(first), ToFilesystemPath(second), error) && !error;
}

} // namespace tonquill
