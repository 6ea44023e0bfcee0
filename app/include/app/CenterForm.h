#pragma once

class QWidget;

namespace tonquill {

// Centres the window, frame included, on the whole primary screen; a window
// larger than the screen gets a negative position.
void CenterForm(QWidget& window);

} // namespace tonquill
