#pragma once

#include "filelist/FileListModel.h"
#include "sys/Desktop.h"
#include "sys/PathStyle.h"
#include "sys/SettingsStore.h"
#include "sys/Trap.h"

#include <functional>

namespace tonquill {

struct FolderScanHooks {
    std::function<void(bool hourglass)> setHourglass;
    // Lets the window react between steps of a long scan.
    std::function<void()> yield;
};

// "Add All WAV File(s) In Folder": asks for an extension and a folder and
// lists every matching file of the folder's tree, level by level.
void AddFolderByExtension(Desktop& desktop, SettingsStore& settings, FileListModel& list, QWidget* owner,
                          const Trap::Report& report, const FolderScanHooks& hooks,
                          PathStyle style = NativePathStyle);

} // namespace tonquill
