// The behaviour of a PC mouse driver, fed by decoded terminal mouse reports.
#pragma once
#include <array>

namespace tabulon {

struct MousePressInfo {
  int buttonState = 0;  // bit 0 left, bit 1 right, bit 2 middle
  int presses = 0;
  int x = 0, y = 0;     // pixels, 8 per cell
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

struct MouseReport {
  MouseButton button = MouseButton::Left;
  bool pressed = true;
  int row = 1, col = 1;  // cell, counted from 1
  bool operator==(const MouseReport&) const = default;
};

class MouseModel {
 public:
  void apply(const MouseReport& r) {
    int b = static_cast<int>(r.button);
    if (r.pressed) {
      state_ |= 1 << b;
      buttons_[b].presses++;
      buttons_[b].x = 8 * (r.col - 1);
      buttons_[b].y = 8 * (r.row - 1);
    } else {
      state_ &= ~(1 << b);
    }
  }
  MousePressInfo pressInfo(int button) {
    MousePressInfo info;
    info.buttonState = state_;
    if (button >= 0 && button < 3) {
      auto& s = buttons_[button];
      info.presses = s.presses;
      info.x = s.x;
      info.y = s.y;
      s.presses = 0;
    }
    return info;
  }
  int state() const { return state_; }
  // Every button up, as when a release never came.
  void releaseAll() { state_ = 0; }
  void reset() { *this = MouseModel{}; }

 private:
  struct ButtonState { int presses = 0, x = 0, y = 0; };
  std::array<ButtonState, 3> buttons_{};
  int state_ = 0;
};

}  // namespace tabulon
