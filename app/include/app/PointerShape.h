/*
 * The main window's pointer shapes, each with a fixed numeric value.
 */
#pragma once

namespace tonquill {

enum class PointerShape { Default = 0, Hourglass = 11, Custom = 99 };

} // namespace tonquill
