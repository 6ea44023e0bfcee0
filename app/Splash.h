#pragma once

namespace tonquill {

// Start-up's splash step; the splash window comes later, so this returns at
// once and start-up goes straight on.
void SplashShow();

} // namespace tonquill
