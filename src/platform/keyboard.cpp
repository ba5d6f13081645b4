/*
 * Filters the raw keys of take() for callers, acting on pastes, Ctrl+C and F1 before anything is
 * returned.
 */
#include "platform/platform.h"

namespace tabulon {

Key Keyboard::next(bool text) {
  for (;;) {
    if (!pasteDigits_.empty()) {
      Key digit(1, pasteDigits_.front());
      pasteDigits_.erase(0, 1);
      return digit;
    }
    Key k = take();
    if (!text && isPaste(k)) {
      // A paste of "4a2" leaves "42" here, returned one digit per call before take() is asked
      // again; one without digits is skipped.
      for (char c : pastedText(k))
        if (c >= '0' && c <= '9') pasteDigits_ += c;
      continue;
    }
    if (!text && k == kUntypeable) continue;
    if (k == keys::kCtrlC) {
      if (!interruptHandler_ || interruptHandler_()) throw UserInterrupt{};
      return kHilfe;
    }
    if (k != keys::kF1) return k;
    if (!helpHandler_ || !helpEnabled_) return {};
    helpHandler_();
    return kHilfe;
  }
}

Key Keyboard::poll() { return next(false); }
Key Keyboard::pollText() { return next(true); }

}  // namespace tabulon
