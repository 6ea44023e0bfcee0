#pragma once

#include <QFont>

namespace tonquill {

// The captions' face: Arial, or its metric twin Liberation Sans where Arial
// is not installed, so that captions keep to their controls.
[[nodiscard]] QFont ArialBold(double points);

// On Windows the platform's fonts for dialogs, lists and headers may name
// families that are not installed (as under Wine), and Qt's fallback for a
// missing family there is a serif face: each such font gets an installed sans
// family instead.
void ReplaceMissingThemeFonts();

} // namespace tonquill
