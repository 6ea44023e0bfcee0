#pragma once

#include <QFont>

namespace tonquill {

// The captions' face: Arial, or its metric twin Liberation Sans where Arial
// is not installed, so that captions keep to their controls.
[[nodiscard]] QFont ArialBold(double points);

// The platform's fonts for dialogs, lists and headers name families that may
// not be installed (Wine has no Segoe UI), and Qt's fallback for a missing
// family is a serif face: each such font gets the system's own family instead.
void ReplaceMissingThemeFonts();

} // namespace tonquill
