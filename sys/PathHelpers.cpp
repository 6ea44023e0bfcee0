#include "sys/PathHelpers.h"

#include "sys/Failure.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(PathHelpers)
};
constexpr qsizetype ShellPathBufferLength = 512;

// The names below a root with "." and ".." resolved as Windows resolves them
// in an ordinary path: ".." at the root stays there. The extended form takes
// every name literally, so this is done before it.
QString resolveBelowRoot(const QStringList& names)
{
    QStringList kept;
    for (const QString& name : names) {
        if (name == u".."_s) {
            if (!kept.isEmpty())
                kept.removeLast();
        } else if (name != u"."_s) {
            kept += name;
        }
    }
    return kept.join(u'\\');
}
} // namespace

QString GetSpecialFolderPath(int folderId)
{
    if (folderId != CSIDL_DESKTOP)
        return {};
    const QString path =
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (path.isEmpty())
        return {};
    // Keep the shell's buffer shape, but never cut a long path: Unicode end to end.
    QString buffer = path + QChar(u'\0');
    if (buffer.size() < ShellPathBufferLength)
        buffer += QString(ShellPathBufferLength - buffer.size(), u' ');
    return buffer;
}

QString DesktopFolderFromLookup(const QString& lookup, PathStyle style)
{
    const qsizetype nul = lookup.lastIndexOf(QChar(u'\0'));
    if (nul < 0)
        throw Failure(errors::InvalidArgument,
                      Words::tr("Invalid procedure call or argument: the desktop folder is unknown"));
    return lookup.left(nul) + Separator(style);
}

QString GetDesktopFolder(PathStyle style)
{
    return DesktopFolderFromLookup(GetSpecialFolderPath(CSIDL_DESKTOP), style);
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString GetFileName(const QString& path, PathStyle style)
{
    return path.mid(path.lastIndexOf(Separator(style)) + 1);
}

QString StripExtension(const QString& path, PathStyle style)
{
    // Only the file's own name has an extension: a dot in a folder's name is
    // none (Windows takes "/" as a separator too).
    qsizetype nameStart = path.lastIndexOf(Separator(style)) + 1;
    if (style == PathStyle::Windows)
        nameStart = std::max(nameStart, path.lastIndexOf(u'/') + 1);
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < nameStart)
        //: An error report's description; %1: the file's path.
        throw Failure(errors::InvalidArgument,
                      Words::tr("Invalid procedure call or argument: \"%1\" has no \".\" before an extension")
                          .arg(path));
    return path.left(dot);
}

QString RepairDriveRoot(const QString& path, PathStyle style)
{
    if (style != PathStyle::Windows)
        return path;
    QString repaired = path;
    return repaired.replace(u":\\\\"_s, u":\\"_s);
}

QString BesideProgram(const QString& applicationDir, const QString& relative, PathStyle style)
{
    return applicationDir + Separator(style) + relative;
}

QString ExtendedLengthPath(const QString& path, PathStyle style)
{
    if (style != PathStyle::Windows || path.isEmpty())
        return path;
    QString native = QString(path).replace(u'/', u'\\');
    if (native.startsWith(u"\\\\?\\"_s) || native.startsWith(u"\\\\.\\"_s))
        return native;
#if defined(Q_OS_WIN)
    native = QDir::toNativeSeparators(QFileInfo(native).absoluteFilePath());
#endif
    const bool driveAbsolute =
        native.size() >= 3 && native.at(0).isLetter() && native.at(1) == u':' && native.at(2) == u'\\';
    if (driveAbsolute)
        return u"\\\\?\\"_s + native.left(3) +
               resolveBelowRoot(native.mid(3).split(u'\\', Qt::SkipEmptyParts));
    if (native.startsWith(u"\\\\"_s)) { // \\server\share\...: nothing climbs over the share
        QStringList parts = native.split(u'\\', Qt::SkipEmptyParts);
        const QStringList root = parts.mid(0, 2);
        parts.remove(0, root.size());
        const QString below = resolveBelowRoot(parts);
        return u"\\\\?\\UNC\\"_s + root.join(u'\\') + (below.isEmpty() ? QString() : u'\\' + below);
    }
    return path;
}

std::filesystem::path ToFilesystemPath(const QString& path)
{
#if defined(Q_OS_WIN)
    // Wide all the way: a narrow path would pass through the ANSI code page.
    return std::filesystem::path(ExtendedLengthPath(path).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace tonquill
