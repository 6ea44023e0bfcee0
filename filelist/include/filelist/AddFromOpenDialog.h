#pragma once

#include "filelist/CommonDialog.h"
#include "filelist/FileListModel.h"
#include "sys/PathStyle.h"
#include "sys/Trap.h"

#include <functional>

namespace tonquill {

// "Add WAV File(s)": every file chosen in the Open dialog goes to the list.
// yield, when given, lets the window react while many files go in.
void AddFilesFromOpenDialog(CommonDialog& dialog, Desktop& desktop, FileListModel& list,
                            const Trap::Report& report, PathStyle style = NativePathStyle,
                            const std::function<void()>& yield = {});

} // namespace tonquill
