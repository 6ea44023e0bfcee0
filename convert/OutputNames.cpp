/*
 * Remembers the output paths written in one run and finds a free name for the next. A path is
 * keyed by its folder plus its case-folded file name. The folder part is canonical when the folder
 * exists and cleaned when it does not, so two spellings of one folder, or names that differ only
 * in case, clash. markWritten records a path. pick returns the path unchanged when it is free, and
 * otherwise tries " (2)", " (3)" and so on before the extension.
 */
#include "convert/OutputNames.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

qsizetype nameStart(const QString& path, PathStyle style)
{
    return path.lastIndexOf(Separator(style)) + 1;
}

bool isRefusedByFat(QChar c)
{
    return c.unicode() < 0x20 || u"?:*\"<>|\\"_s.contains(c);
}

} // namespace

QString OutputNames::folderKey(const QString& folder) const
{
    QString text = folder.isEmpty() ? u"."_s : folder;
    if (m_style == PathStyle::Windows)
        text.replace(u'\\', u'/');
    const QString canonical = QFileInfo(text).canonicalFilePath();
    return (canonical.isEmpty() ? QDir::cleanPath(text) : canonical).toCaseFolded() + u'/';
}

QString OutputNames::pick(const QString& path) const
{
    const qsizetype start = nameStart(path, m_style);
    const QString folder = folderKey(path.left(start));
    if (!m_written.contains(folder + path.mid(start).toCaseFolded()))
        return path;
    // Only a dot inside the file name marks an extension, so "out.d/song" becomes "out.d/song
    // (2)".
    qsizetype dot = path.lastIndexOf(u'.');
    if (dot < start)
        dot = path.size();
    const QString stem = path.left(dot);
    const QString extension = path.mid(dot);
    for (int n = 2;; ++n) {
        const QString candidate = stem + u" (%1)"_s.arg(n) + extension;
        if (!m_written.contains(folder + candidate.mid(start).toCaseFolded()))
            return candidate;
    }
}

void OutputNames::markWritten(const QString& path)
{
    const qsizetype start = nameStart(path, m_style);
    m_written.insert(folderKey(path.left(start)) + path.mid(start).toCaseFolded());
}

QString ReplaceRefusedCharacters(const QString& path, PathStyle style)
{
    QString result = path;
    // Only the file name, from nameStart on, is changed; separators and a drive colon in the
    // folder part stay.
    for (qsizetype i = nameStart(path, style); i < result.size(); ++i) {
        if (isRefusedByFat(result.at(i)))
            result[i] = u'_';
    }
    return result;
}

} // namespace tonquill
