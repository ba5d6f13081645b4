// The in-memory twin of the platform for tests: scripted keys, mouse reports and
// pauses, a fake clock that only moves when a wait lets time pass, recorded tones and
// a program switch that hands over inside the same process.
#pragma once
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/memory_printer.h"
#include "platform/platform.h"

namespace tabulon {

// A wait without timeout found the script empty: the test has no more input.
struct ScriptExhausted : std::exception {
  const char* what() const noexcept override { return "scripted input exhausted"; }
};

// Thrown by the in-memory program switch; the test runs the next program with it.
struct SwitchRequested {
  std::string program;
  std::string blockBytes;
  CellGrid cells;
};

class MemoryPlatform final : public Keyboard, public MouseDriver, public Clock, public Tone, public ProgramSwitch {
 public:
  MemoryPlatform();

  Platform platform() { return Platform{console, *this, *this, *this, *this, *this, printer}; }
  Console console;
  MemoryPrinter printer;

  // --- script, in time order
  void key(const Key& k);
  void keys(const std::vector<Key>& ks) { for (const auto& k : ks) key(k); }
  void type(const std::string& cp437Text);  // every character one key
  void press(int row, int col, MouseButton b = MouseButton::Left);
  void release(int row, int col, MouseButton b = MouseButton::Left);
  void click(int row, int col, MouseButton b = MouseButton::Left) { press(row, col, b), release(row, col, b); }
  void pause(Millis d);
  // Called whenever the program looks for input: the screen is then what a person sees.
  std::function<void()> onInput;
  bool scriptEmpty() const { return script_.empty() && keyQueue_.empty(); }

  // --- what happened
  std::vector<std::pair<int, int>> tones;  // (hertz, ticks)
  int beeps() const;                       // warning beeps: pairs of 100 Hz + 110 Hz
  std::vector<std::string> switchFailures;  // programs named in failed switches
  // Programs that may be switched to; a switch to any other name fails with error 53.
  std::vector<std::string> installedPrograms{"TABULON", "R"};
  int mouseButtonCount = 2;
  bool pointerShown = false;
  int pointerX = 0, pointerY = 0;

  // --- clock control
  void setTime(int secondsSinceMidnight) { startSeconds_ = secondsSinceMidnight; }
  void setToday(Date d) { today_ = d; }
  Millis elapsed() const { return elapsed_; }

  // MouseDriver
  int reset() override;
  void show() override { pointerShown = true; }
  void hide() override { pointerShown = false; }
  void setPosition(int x, int y) override { pointerX = x, pointerY = y; }
  MousePressInfo pressInfo(int button) override;
  MousePressInfo waitRelease(int button) override;
  // Clock
  std::chrono::steady_clock::time_point now() override;
  int secondsSinceMidnight() override;
  Date today() override { return today_; }
  // Tone
  void tone(int hertz, int ticks) override { tones.emplace_back(hertz, ticks); }
  // ProgramSwitch
  [[noreturn]] void switchTo(const std::string& program, const std::string& blockBytes,
                             const Console& console) override;

 protected:
  Key take() override;
  bool waitForEvents(std::optional<Millis> timeout) override;
  void dropTypeAhead() override;

 private:
  struct Event {
    enum class Kind { Key, Mouse, Pause } kind;
    Key key;
    MouseReport mouse;
    Millis pause{0};
  };
  // Delivers the next scripted event that is not a pause; false when none is due.
  bool deliverOne();

  std::deque<Event> script_;
  std::deque<Key> keyQueue_;
  std::deque<MouseReport> mouseQueue_;
  MouseModel model_;
  bool keySinceMousePoll_ = false;
  Millis elapsed_{0};
  int startSeconds_ = 12 * 3600;
  Date today_{22, 12, 2026};
};

}  // namespace tabulon
