#pragma once

#include <QString>

class QWidget;

namespace tonquill {

// The skin file beside the program, when it is there as an ordinary file:
// application folder + "/x/o.cjs".
[[nodiscard]] QString FindSkinFile(const QString& applicationDir);

// Start-up's skin step. Without a skin file nothing changes. With one, the
// window and its frames take the button-face colour at once, and the skin
// engine loads the file and applies it; a skin that cannot be used leaves the
// window unskinned (said on the terminal) and start-up goes on.
void ApplySkin(QWidget& window, const QString& applicationDir);

} // namespace tonquill
