#include "platform/platform.h"

namespace tabulon {

Key Keyboard::poll() {
  Key k = take();
  if (k != keys::kF1) return k;
  if (!helpHandler_ || !helpEnabled_) return {};
  helpHandler_();
  return kHilfe;
}

}  // namespace tabulon
