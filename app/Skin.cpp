#include "app/Skin.h"

namespace tonquill {

void ApplySkin(QWidget& /*window*/, const QString& /*applicationDir*/) {}

} // namespace tonquill
