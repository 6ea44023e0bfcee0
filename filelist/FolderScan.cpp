/*
 * Walks folder trees for the commands that build the file list. CollectSubfolders reads each
 * level, keeps each raw reading in m_read, and records each folder's device and inode in
 * m_entered, so two paths to one folder, or a loop of links, are entered once. ListFiles then
 * takes a folder's reading out of m_read, or reads the folder when none is kept, and filters it
 * for files. Calling CollectSubfolders first and then ListFiles on each result reads each folder
 * once. Problems from both go to the shared ScanProblems.
 */
#include "filelist/FolderScan.h"

#include "sys/Failure.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(FolderScan)
};
} // namespace

FolderScan::FolderScan(ScanProblems& problems, std::function<void()> yield, PathStyle style)
    : m_yield(std::move(yield))
    , m_style(style)
    , m_problems(problems)
{
}

void FolderScan::yield() const
{
    if (m_yield)
        m_yield();
}

QString FolderScan::withoutSeparator(const QString& folder) const
{
    // A root keeps its separator: "/" must not become "".
    if (folder.size() > 1 && folder.endsWith(Separator(m_style)))
        return folder.chopped(1);
    return folder;
}

bool FolderScan::enterOnce(const QString& folder)
{
    // Returns false only when this scan already entered a folder with the same device and inode.
    const FolderIdentity identity = IdentifyFolder(folder);
    // Unknown identity: let the listing itself say what is wrong.
    if (identity.inode == 0)
        return true;
    const QPair<quint64, quint64> key(identity.device, identity.inode);
    if (m_entered.contains(key))
        return false;
    m_entered.insert(key);
    return true;
}

void FolderScan::CollectSubfolders(QStringList& folders, bool recurse)
{
    // The starting folders are marked as entered first, so a link from below back to one of them
    // is not collected again.
    QStringList level = folders;
    for (const QString& folder : level)
        (void)enterOnce(withoutSeparator(folder));
    QStringList found;
    while (!level.isEmpty()) {
        QStringList next;
        for (const QString& folder : level) {
            const QString listed = withoutSeparator(folder);
            // The unfiltered reading is stored under the path without its separator before it is
            // filtered for folders, so ListFiles can filter the same entries for files.
            const DirectoryListing listing =
                FilterFolder(m_read[listed] = ReadFolder(listed, m_yield), u"*"_s, EntryKind::Folders,
                             HiddenEntries::Exclude, m_yield);
            yield();
            // An unreadable folder adds no sub-folders, and the walk continues with its siblings.
            if (!listing.error.isEmpty()) {
                m_problems.addUnreadable(listed, listing.error);
                continue;
            }
            if (listing.undecodable > 0)
                m_problems.addUndecodable(listed, listing.undecodable);
            for (const QString& name : listing.names) {
                // Windows turns letters it cannot show into "?"; such a name
                // cannot be opened. On POSIX "?" is an ordinary letter.
                if (m_style == PathStyle::Windows && name.contains(u'?'))
                    continue;
                // The folder already ends with a separator: "/a/" and "b" give "/a/b", which is
                // collected as "/a/b/".
                const QString path = folder + name;
                if (enterOnce(path))
                    next += path + Separator(m_style);
            }
        }
        found += next;
        // Without recurse, the walk stops after the first level.
        level = recurse ? next : QStringList();
    }
    // The new folders follow the given ones, which stay in front in their order.
    folders += found;
}

QStringList FolderScan::ListFiles(QString folder, const QString& pattern)
{
    // The separator is added and then stripped, so the key matches the one CollectSubfolders
    // stored, whichever form the caller passes.
    if (!folder.endsWith(Separator(m_style)))
        folder += Separator(m_style);
    const QString listed = withoutSeparator(folder);
    // take removes the kept reading, so listing the same folder a second time reads it afresh.
    const FolderEntries read = m_read.contains(listed) ? m_read.take(listed) : ReadFolder(listed, m_yield);
    const DirectoryListing listing =
        FilterFolder(read, pattern, EntryKind::Files, HiddenEntries::Include, m_yield);
    if (!listing.error.isEmpty()) {
        // Noting a folder again is harmless, because addUnreadable ignores folders it already
        // holds.
        m_problems.addUnreadable(listed, listing.error);
        //: An error report's description. %1: the folder's path; %2: the system's reason.
        throw Failure(errors::PathFileAccess,
                      Words::tr("Path/File access error: the folder \"%1\" cannot be read (%2)")
                          .arg(listed, listing.error));
    }
    if (listing.undecodable > 0)
        m_problems.addUndecodable(listed, listing.undecodable);
    return listing.names;
}

} // namespace tonquill
