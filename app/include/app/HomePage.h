#pragma once

#include "sys/Desktop.h"

namespace tonquill {

// Once in a hundred starts (a draw of 7 out of 1 to 100) the home page is
// opened; the launch is not waited for. A build with no home page opens nothing.
void MaybeOpenHomePage(Desktop& desktop, const QUrl& homePage);

[[nodiscard]] int DrawHundred(double uniform);

} // namespace tonquill
