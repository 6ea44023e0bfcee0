#pragma once

#include "sys/Desktop.h"

namespace tonquill {

[[nodiscard]] QString FormatErrorReport(const QString& procedureId, int label, const QString& description,
                                        const QString& supportAddress);

// The "Application Error" box of the guarded handlers; returns when it is closed.
// details, when given, goes behind the box's "Show Details...".
void ShowErrorReport(Desktop& desktop, const QString& supportAddress, const QString& procedureId, int label,
                     const QString& description, const QString& details = {});

} // namespace tonquill
