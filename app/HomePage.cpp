/*
 * Opens the home page on about one call in a hundred, using a draw seeded from the time of day.
 */
#include "app/HomePage.h"

#include <cmath>

namespace tonquill {

int DrawHundred(double uniform)
{
    // A uniform value in [0,1) gives 1 to 100; for example 0.064 gives floor(6.4) + 1 = 7.
    return static_cast<int>(std::floor(uniform * 100.0)) + 1;
}

void MaybeOpenHomePage(Desktop& desktop, const QUrl& homePage)
{
    if (homePage.isEmpty())
        return;
    const float seed = desktop.secondsSinceMidnight();
    if (DrawHundred(desktop.drawUniform(seed)) == 7)
        (void)desktop.openForViewing(homePage);
}

} // namespace tonquill
