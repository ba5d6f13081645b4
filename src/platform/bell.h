// The terminal has one bell for the system's tones. A warning beep (two tones, the
// second higher, straight after the first) rings it once; two beeps in a row ring it
// twice, the second ring one beep's length after the first so that terminals do not
// merge them; a flood of beeps (a key held down on a screen that refuses it) rings
// at most twice at once and then about three times a second.
#pragma once
#include <chrono>
#include <optional>

namespace tabulon {

class BellRule {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // A tone of `hertz` for `ticks` clock ticks of 1/18.2 s, asked for at `now`. Returns
  // when the bell rings for it (`now` or a little later), or nothing when it does not.
  std::optional<TimePoint> tone(int hertz, int ticks, TimePoint now);

 private:
  int lastHertz_ = 0;
  TimePoint lastTone_{};
  TimePoint::duration lastLength_{};
  bool rang_ = false;      // the sound of the last tone rang
  TimePoint soundEnds_{};  // the end of the last sound that rang
  double rings_ = 2;       // rings left at once: one more every 300 ms, two at most
  TimePoint counted_{};    // rings_ holds up to here
};

}  // namespace tabulon
