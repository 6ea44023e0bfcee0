#include "filelist/ScanProblems.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScanProblems)
};

constexpr qsizetype NamedAtMost = 10;

QString firstTen(const QStringList& items)
{
    QString text;
    for (qsizetype i = 0; i < qMin(items.size(), NamedAtMost); ++i)
        text += u'\n' + items.at(i);
    if (items.size() > NamedAtMost)
        //: Ends a list of the first ten folders; %n: how many folders more.
        text += u'\n' + Words::tr("and %n more", nullptr, int(items.size() - NamedAtMost));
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
    //: A heading, followed by the folders' paths, one a line; %n: how many folders.
    return Words::tr("%n folder(s) could not be read, so their files were not added:", nullptr,
                     int(m_unreadable.size())) +
           firstTen(m_unreadable);
}

QString ScanProblems::describeUndecodable() const
{
    //: A heading, followed by the folders that hold them, one a line; %n: how many names.
    return Words::tr("%n file or folder name(s) are not valid UTF-8 text and cannot be shown or converted "
                     "faithfully, so they were skipped, in:",
                     nullptr, m_undecodable) +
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
