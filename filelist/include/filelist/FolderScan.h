#pragma once

#include "filelist/ScanProblems.h"
#include "sys/DirectoryListing.h"
#include "sys/PathStyle.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

namespace tonquill {

// The two folder operations that the folder scan, the drop and the samples
// are built from. One scan keeps what it has entered and what it could not
// read, so a loop of folder links ends and problems are told once.
class FolderScan {
public:
    // Problems go to problems, which may collect them from several scans.
    explicit FolderScan(ScanProblems& problems, std::function<void()> yield = {},
                        PathStyle style = NativePathStyle);

    // Appends every sub-folder of the folders held, each with one separator
    // added: breadth-first by depth, grouped by parent in listing order.
    // Hidden folders are not entered; each real folder is entered once. A
    // folder that cannot be read is skipped and noted in the scan's problems.
    void CollectSubfolders(QStringList& folders, bool recurse);

    // The names of the regular files in folder (with or without a trailing
    // separator) that match pattern, hidden ones included. Throws a Failure
    // naming the folder when it cannot be read. A folder that this scan's
    // CollectSubfolders read is not read again.
    [[nodiscard]] QStringList ListFiles(QString folder, const QString& pattern);

    void yield() const;

private:
    [[nodiscard]] bool enterOnce(const QString& folder);
    [[nodiscard]] QString withoutSeparator(const QString& folder) const;

    std::function<void()> m_yield;
    PathStyle m_style;
    QSet<QPair<quint64, quint64>> m_entered;
    // The folders CollectSubfolders read, kept for ListFiles, which so takes
    // each folder's files from the same reading instead of reading it again.
    QHash<QString, FolderEntries> m_read;
    ScanProblems& m_problems;
};

} // namespace tonquill
