#pragma once

#include "filelist/FileListModel.h"
#include "filelist/ScanProblems.h"
#include "sys/PathStyle.h"

#include <QStringList>

class QMimeData;

#include <functional>

namespace tonquill {

// What a drop of files and folders adds, in the drop's order: a file as it
// is, a folder as every file of its tree, level by level, except names that
// begin with "~". A folder that cannot be read does not stop the drop; it is
// noted in the returned problems.
[[nodiscard]] ScanProblems AddDroppedPaths(const QStringList& paths, FileListModel& list,
                                           const std::function<void()>& yield,
                                           PathStyle style = NativePathStyle);

// The local files and folders a drag carries, in its order; empty when it
// carries none (text, web addresses and other data).
[[nodiscard]] QStringList DroppedLocalPaths(const QMimeData& data);

// A dropped path is a folder when it is a directory (links followed) whose
// name is not hidden; anything else is listed as a file.
[[nodiscard]] bool IsDroppedFolder(const QString& path);

} // namespace tonquill
