#pragma once

class QPaintDevice;

namespace tonquill {

// 1440 twips to the inch, so 15 twips a pixel at 96 dots per inch.
[[nodiscard]] int TwipsToPixels(int twips, double logicalDpi);
[[nodiscard]] int PixelsToTwips(int pixels, double logicalDpi);
// At the logical resolution of the screen that the widget is on.
[[nodiscard]] int TwipsToPixels(int twips, const QPaintDevice& device);

} // namespace tonquill
