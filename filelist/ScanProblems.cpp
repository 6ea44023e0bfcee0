#include "filelist/ScanProblems.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScanProblems)
};

constexpr qsizetype NamedAtMost = 10;

// The first `count` folders, one a line, and how many more the details hold.
QString firstOf(const QStringList& folders, qsizetype count)
{
    QString text;
    for (qsizetype i = 0; i < qMin(folders.size(), count); ++i)
        text += u'\n' + folders.at(i);
    if (folders.size() > count)
        //: Ends a list of the first ten folders; %n: how many folders more. "Show Details" names the box's
        //: button.
        text +=
            u'\n' + Words::tr("and %n more, listed under Show Details", nullptr, int(folders.size() - count));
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

QString ScanProblems::describe(Part part) const
{
    return report(part, NamedAtMost);
}

QString ScanProblems::details(Part part) const
{
    return report(part, std::max(m_unreadable.size(), m_undecodableFolders.size()));
}

QString ScanProblems::report(Part part, qsizetype foldersEach) const
{
    QStringList parts;
    if (part != Part::Undecodable && hasUnreadable()) {
        //: A heading, followed by the folders' paths, one a line; %n: how many folders.
        parts += Words::tr("%n folder(s) could not be read, so their files were not added:", nullptr,
                           int(m_unreadable.size())) +
                 firstOf(m_unreadable, foldersEach);
    }
    if (part != Part::Unreadable && hasUndecodable()) {
        //: A heading, followed by the folders that hold them, one a line; %n: how many names.
        parts +=
            Words::tr("%n file or folder name(s) are not valid UTF-8 text and cannot be shown or converted "
                      "faithfully, so they were skipped, in:",
                      nullptr, m_undecodable) +
            firstOf(m_undecodableFolders, foldersEach);
    }
    return parts.join(u"\n\n"_s);
}

} // namespace tonquill
