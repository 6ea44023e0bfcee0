#pragma once

#include "sys/Desktop.h"
#include "sys/PathStyle.h"
#include "sys/Trap.h"

#include <functional>

namespace tonquill {

// The "..." button: the picked folder goes into the output folder box, with
// a separator added when it lacks one.
void BrowseOutputFolder(Desktop& desktop, QWidget* owner, const Trap::Report& report,
                        const std::function<void(const QString&)>& setFolderText,
                        PathStyle style = NativePathStyle);

} // namespace tonquill
