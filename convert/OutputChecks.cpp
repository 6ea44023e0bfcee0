#include "convert/OutputChecks.h"

#include "sys/PathHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {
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
        return u"its path is longer than the system allows (%1 characters)"_s.arg(path.size());
    const QStringList names = QDir::fromNativeSeparators(path).split(u'/', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (units(name) > NameLimit)
            return u"the name \"%1...\" is longer than the system allows"_s.arg(name.left(40));
    }
    return {};
}

QString CheckOutputFolder(const QString& outputPath)
{
    const QFileInfo folder(QFileInfo(outputPath).absolutePath());
    if (!folder.exists())
        return u"the output folder \"%1\" does not exist"_s.arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return u"the output folder \"%1\" is not a folder"_s.arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return u"the output folder \"%1\" cannot be written"_s.arg(
            QDir::toNativeSeparators(folder.filePath()));
    return {};
}

bool IsSameFile(const QString& first, const QString& second)
{
    std::error_code error;
    return std::filesystem::equivalent(ToFilesystemPath(first), ToFilesystemPath(second), error) && !error;
}

} // namespace tonquill
