/*
 * Converts between twips and pixels at a given logical resolution, rounding each result to the
 * nearest whole unit.
 */
#include "app/Twips.h"

#include <QPaintDevice>

#include <cmath>

namespace tonquill {

int TwipsToPixels(int twips, double logicalDpi)
{
    // At 96 DPI, 300 twips give 300 × 96 / 1440 = 20 pixels; halves round away from zero.
    return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

int TwipsToPixels(int twips, const QPaintDevice& device)
{
    return TwipsToPixels(twips, device.logicalDpiX());
}

int PixelsToTwips(int pixels, double logicalDpi)
{
    return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpi));
}

} // namespace tonquill
