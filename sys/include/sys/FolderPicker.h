#pragma once

#include "sys/Desktop.h"

namespace tonquill {

// The confirmed folder as the shell gives it: no separator added or removed;
// the empty text when the user confirmed nothing.
[[nodiscard]] QString BrowseForFolder(Desktop& desktop, QWidget* owner, const QString& prompt);

} // namespace tonquill
