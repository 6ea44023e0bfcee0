#include "convert/OutputNames.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace tonquill {

QString OutputNames::key(const QString& path) const
{
    QString text = path;
    if (m_style == PathStyle::Windows)
        text.replace(u'\\', u'/');
    text = QDir::cleanPath(text);
    return m_style == PathStyle::Windows ? text.toLower() : text;
}

QString OutputNames::pick(const QString& path) const
{
    if (!m_written.contains(key(path)))
        return path;
    const qsizetype nameStart = path.lastIndexOf(Separator(m_style)) + 1;
    qsizetype dot = path.lastIndexOf(u'.');
    if (dot < nameStart)
        dot = path.size();
    const QString stem = path.left(dot);
    const QString extension = path.mid(dot);
    for (int n = 2;; ++n) {
        const QString candidate = stem + u" (%1)"_s.arg(n) + extension;
        if (!m_written.contains(key(candidate)))
            return candidate;
    }
}

void OutputNames::markWritten(const QString& path)
{
    m_written.insert(key(path));
}

} // namespace tonquill
