#pragma once

#include "sys/Desktop.h"

namespace tonquill {

// The Open-file dialog as the window keeps it: properties set before
// ShowOpen, FileName read after it.
class CommonDialog {
public:
    QString FileName;
    int Flags = 0;
    QString DialogTitle;
    QString Filter;
    int MaxFileSize = 30000;

    void ShowOpen(Desktop& desktop);
};

} // namespace tonquill
