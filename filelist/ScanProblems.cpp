#include "filelist/ScanProblems.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

constexpr qsizetype NamedAtMost = 10;

QString firstTen(const QStringList& items)
{
    QString text;
    for (qsizetype i = 0; i < qMin(items.size(), NamedAtMost); ++i)
        text += u'\n' + items.at(i);
    if (items.size() > NamedAtMost)
        text += u"\nand %1 more"_s.arg(items.size() - NamedAtMost);
    return text;
}

} // namespace

void ScanProblems::addUnreadable(const QString& folder, const QString& reason)
{
    if (isUnreadable(folder))
        return;
    m_unreadableFolders.insert(folder);
    m_unreadable += QDir::toNativeSeparators(folder) + u": "_s + reason;
}

bool ScanProblems::isUnreadable(const QString& folder) const
{
    return m_unreadableFolders.contains(folder);
}

void ScanProblems::addUndecodable(const QString& folder, int count)
{
    m_undecodable += count;
    const QString shown = QDir::toNativeSeparators(folder);
    if (!m_undecodableFolders.contains(shown))
        m_undecodableFolders += shown;
}

QString ScanProblems::describeUnreadable() const
{
    return u"%1 folder(s) could not be read, so their files were not added:"_s.arg(m_unreadable.size()) +
           firstTen(m_unreadable);
}

QString ScanProblems::describeUndecodable() const
{
    return u"%1 file or folder name(s) are not valid UTF-8 text and cannot be shown or converted "
           "faithfully, so they were skipped, in:"_s.arg(m_undecodable) +
           firstTen(m_undecodableFolders);
}

QString ScanProblems::describe() const
{
    QStringList parts;
    if (hasUnreadable())
        parts += describeUnreadable();
    if (hasUndecodable())
        parts += describeUndecodable();
    return parts.join(u"\n\n"_s);
}

} // namespace tonquill
