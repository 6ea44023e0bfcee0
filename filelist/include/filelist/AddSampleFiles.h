#pragma once

#include "filelist/FileListModel.h"
#include "sys/Desktop.h"
#include "sys/PathStyle.h"
#include "sys/Trap.h"

namespace tonquill {

// "Load Sample/Example Files": every file of the Samples folder beside the
// program goes to the list; then the user may open that folder to look.
void AddSampleFiles(Desktop& desktop, FileListModel& list, const QString& applicationDir,
                    const Trap::Report& report, PathStyle style = NativePathStyle);

} // namespace tonquill
