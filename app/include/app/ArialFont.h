#pragma once

#include <QFont>

namespace tonquill {

// The captions' face: Arial, or its metric twin Liberation Sans where Arial
// is not installed, so that captions keep to their controls.
[[nodiscard]] QFont ArialBold(double points);

} // namespace tonquill
