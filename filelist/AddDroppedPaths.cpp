#include "filelist/AddDroppedPaths.h"

#include "filelist/FolderScan.h"
#include "sys/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {
// Small enough that the window answers between two runs.
constexpr qsizetype DroppedRun = 256;
} // namespace

QStringList DroppedLocalPaths(const QMimeData& data)
{
    QStringList paths;
    if (!data.hasUrls())
        return paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths += QDir::toNativeSeparators(url.toLocalFile());
    }
    return paths;
}

bool IsDroppedFolder(const QString& path)
{
    const QFileInfo info(path);
    return !info.fileName().startsWith(u'.') && info.isDir();
}

ScanProblems AddDroppedPaths(const QStringList& paths, FileListModel& list,
                             const std::function<void()>& yield, PathStyle style)
{
    const QChar separator = Separator(style);
    ScanProblems problems;
    for (const QString& path : paths) {
        if (yield)
            yield();
        if (!IsDroppedFolder(path)) {
            list.AddFileToList(path);
            continue;
        }
        // Each dropped folder is a scan of its own: a folder dropped with one
        // of its sub-folders lists that sub-folder twice, as the list allows.
        FolderScan scan(problems, yield, style);
        QStringList collection{path + separator};
        scan.CollectSubfolders(collection, true);
        for (QString folder : collection) {
            folder.chop(1);
            if (problems.isUnreadable(folder))
                continue;
            QStringList names;
            try {
                names = scan.ListFiles(folder, u"*.*"_s);
            } catch (const Failure&) {
                continue; // noted in problems
            }
            // Added in runs rather than one by one: each insertion costs the
            // view and a screen reader's bridge more than the item itself.
            QStringList run;
            for (const QString& name : names) {
                if (!name.startsWith(u'~'))
                    run += folder + separator + name;
                if (run.size() == DroppedRun) {
                    list.AddFilesToList(std::exchange(run, {}));
                    scan.yield();
                }
            }
            list.AddFilesToList(run);
            scan.yield();
        }
    }
    return problems;
}

} // namespace tonquill
