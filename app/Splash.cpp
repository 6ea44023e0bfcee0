#include "app/Splash.h"

namespace tonquill {

void SplashShow() {}

} // namespace tonquill
