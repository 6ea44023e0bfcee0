#pragma once

#include "filelist/CommonDialog.h"
#include "filelist/FileListModel.h"
#include "sys/PathStyle.h"
#include "sys/Trap.h"

namespace tonquill {

// "Add WAV File(s)": every file chosen in the Open dialog goes to the list.
void AddFilesFromOpenDialog(CommonDialog& dialog, Desktop& desktop, FileListModel& list,
                            const Trap::Report& report, PathStyle style = NativePathStyle);

} // namespace tonquill
