/*
 * Plays a script of keys, mouse reports and pauses as if it came from a terminal. Events leave the
 * front of script_ for keyQueue_ or mouseQueue_, so a pause there holds back what follows until
 * waitForEvents or waitRelease uses it up. Mouse reports reach model_ only when pressInfo or
 * waitRelease applies them.
 */
#include "platform/memory_platform.h"

#include <algorithm>
#include <utility>

#include "platform/errors.h"

namespace tabulon {

MemoryPlatform::MemoryPlatform() = default;

void MemoryPlatform::key(const Key& k) { script_.push_back({Event::Kind::Key, k, {}, {}}); }

void MemoryPlatform::type(const std::string& text) {
  for (char c : text) key(Key(1, c));
}

void MemoryPlatform::press(int row, int col, MouseButton b) {
  script_.push_back({Event::Kind::Mouse, {}, MouseReport{b, true, row, col}, {}});
}

void MemoryPlatform::release(int row, int col, MouseButton b) {
  script_.push_back({Event::Kind::Mouse, {}, MouseReport{b, false, row, col}, {}});
}

void MemoryPlatform::pause(Millis d) { script_.push_back({Event::Kind::Pause, {}, {}, d}); }

int MemoryPlatform::beeps() const {
  int n = 0;
  // Compared as i + 1 because size() - 1 would wrap around on an empty list.
  for (std::size_t i = 0; i + 1 < tones.size(); ++i)
    if (tones[i].first == 100 && tones[i + 1].first == 110) ++n;
  return n;
}

bool MemoryPlatform::deliverOne() {
  if (script_.empty() || script_.front().kind == Event::Kind::Pause) return false;
  Event e = script_.front();
  script_.pop_front();
  if (e.kind == Event::Kind::Key)
    keyQueue_.push_back(e.key);
  else
    mouseQueue_.push_back(e.mouse);
  return true;
}

Key MemoryPlatform::take() {
  if (onInput) onInput();
  // One event at most is moved, so a mouse report at the front lands in mouseQueue_ and this call
  // returns an empty key.
  if (keyQueue_.empty()) deliverOne();
  if (keyQueue_.empty()) return {};
  Key k = keyQueue_.front();
  keyQueue_.pop_front();
  keySinceMousePoll_ = true;
  return k;
}

bool MemoryPlatform::waitForEvents(std::optional<Millis> timeout) {
  if (onInput) onInput();
  if (!keyQueue_.empty() || !mouseQueue_.empty()) return true;
  Millis left = timeout.value_or(Millis::max());
  while (!script_.empty() && script_.front().kind == Event::Kind::Pause) {
    auto& p = script_.front().pause;
    // A 500 ms pause met with a 200 ms timeout keeps 300 ms for the next wait. A pause equal to
    // the timeout is used up, and the event behind it still arrives in time.
    if (p > left) {
      p -= left;
      elapsed_ += left;
      return false;
    }
    left -= p;
    elapsed_ += p;
    script_.pop_front();
  }
  if (deliverOne()) return true;
  // Must come before the clock is advanced: without a timeout, left stems from Millis::max() and
  // is no real duration.
  if (!timeout) throw ScriptExhausted{};
  elapsed_ += left;
  return false;
}

void MemoryPlatform::dropTypeAhead() {
  bool ctrlC = std::find(keyQueue_.begin(), keyQueue_.end(), keys::kCtrlC) != keyQueue_.end();
  keyQueue_.clear();
  // Keys already typed (not behind a pause) are in the type-ahead buffer too.
  while (!script_.empty() && script_.front().kind == Event::Kind::Key) {
    ctrlC = ctrlC || script_.front().key == keys::kCtrlC;
    script_.pop_front();
  }
  // However many Ctrl+C were dropped, one goes back, so that Keyboard::next still sees the
  // interrupt.
  if (ctrlC) keyQueue_.push_back(keys::kCtrlC);
}

int MemoryPlatform::reset() {
  // Reports waiting in mouseQueue_ outlive the reset and are applied by later calls.
  model_.reset();
  pointerShown = false;
  return mouseButtonCount;
}

// Reports are applied as the real terminal applies them: up to the next press, so a
// press and its release never fall together into one question to the driver.
MousePressInfo MemoryPlatform::pressInfo(int button) {
  // A loop that got a key in this round sees the mouse as it was: a later click waits
  // for the next round instead of overriding the key.
  const bool keyThisRound = std::exchange(keySinceMousePoll_, false);
  if (keyThisRound) return model_.pressInfo(button);
  if (mouseQueue_.empty() && !script_.empty() && script_.front().kind == Event::Kind::Mouse) deliverOne();
  while (!mouseQueue_.empty()) {
    MouseReport r = mouseQueue_.front();
    mouseQueue_.pop_front();
    model_.apply(r);
    if (r.pressed) break;
  }
  return model_.pressInfo(button);
}

MousePressInfo MemoryPlatform::waitRelease(int button) {
  // As on the terminal: the wait ends at the release, at the next key, or after a second.
  constexpr Millis kLongestHold{1000};
  Millis waited{0};
  for (;;) {
    // Stops as soon as state() is 0; reports behind that stay queued for pressInfo.
    while (model_.state() != 0 && !mouseQueue_.empty()) {
      model_.apply(mouseQueue_.front());
      mouseQueue_.pop_front();
    }
    if (model_.state() == 0) return model_.pressInfo(button);
    if (script_.empty() || script_.front().kind == Event::Kind::Key ||
        (script_.front().kind == Event::Kind::Pause && script_.front().pause >= kLongestHold - waited)) {
      // Pauses of 400 and 900 ms: the first makes waited 400, so rest is 600, the second keeps
      // 300, and the clock has moved 1000 in all. A key at the front ends the hold without moving
      // the clock.
      const Millis rest = kLongestHold - waited;
      if (!script_.empty() && script_.front().kind == Event::Kind::Pause) script_.front().pause -= rest;
      if (script_.empty() || script_.front().kind == Event::Kind::Pause) elapsed_ += rest;
      model_.releaseAll();
      return model_.pressInfo(button);
    }
    Event e = script_.front();
    script_.pop_front();
    if (e.kind == Event::Kind::Pause) {
      elapsed_ += e.pause;
      waited += e.pause;
    } else {
      // Only a mouse report can get here, as a key at the front has already returned above.
      mouseQueue_.push_back(e.mouse);
    }
  }
}

std::chrono::steady_clock::time_point MemoryPlatform::now() {
  return std::chrono::steady_clock::time_point{} + elapsed_;
}

int MemoryPlatform::secondsSinceMidnight() {
  // Wraps at midnight: a start at 86390 plus 15 seconds gives 5, while today() keeps its date.
  return static_cast<int>((startSeconds_ + std::chrono::duration_cast<std::chrono::seconds>(elapsed_).count()) % 86400);
}

void MemoryPlatform::switchTo(const std::string& program, const std::string& blockBytes, const Console& c) {
  if (std::find(installedPrograms.begin(), installedPrograms.end(), program) == installedPrograms.end()) {
    // Recorded before the throw, so the name remains even when the caller handles the error.
    switchFailures.push_back(program);
    throw Error(errc::kFileNotFound, program);
  }
  throw SwitchRequested{program, blockBytes, c.cells()};
}

}  // namespace tabulon
