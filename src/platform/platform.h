// The interfaces through which programs reach the machine. Two implementations:
// the real terminal (terminal_platform.h) and the in-memory twin for tests
// (memory_platform.h).
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/mouse_model.h"
#include "platform/printer_port.h"

namespace tabulon {

using Millis = std::chrono::milliseconds;

// Thrown out of Keyboard::poll when the user ends the program with Ctrl+C. It ends
// as SIGINT ends it: the terminal given back, the temporary files removed, exit
// status 130.
struct UserInterrupt {};

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // Non-blocking. F1 calls the help handler when one is bound and enabled, and
  // then returns "hilfe"; without a handler F1 is dropped. Of a paste only its digits
  // come, one key each (they may fill a number field); an untypeable character is
  // dropped. Ctrl+C throws UserInterrupt; an interrupt handler, where one is bound,
  // is asked first: true ends the program, false goes on ("hilfe" then, as after
  // the help viewer: the screen is as it was).
  Key poll();
  // The same for a text field: a paste comes whole as one paste key, a character
  // without CP437 form as kUntypeable (keys.h).
  Key pollText();
  // Blocks until a key or a mouse report is waiting or the timeout ran out (no
  // timeout: wait as long as it takes). Returns whether input is waiting.
  bool waitForInput(std::optional<Millis> timeout) { return !pasteDigits_.empty() || waitForEvents(timeout); }
  void clearTypeAhead() {
    pasteDigits_.clear();
    dropTypeAhead();
  }

  void bindHelp(std::function<void()> handler) { helpHandler_ = std::move(handler); }
  // Returns the handler bound before, for the caller to bind again when it is done.
  std::function<bool()> bindInterrupt(std::function<bool()> handler) {
    return std::exchange(interruptHandler_, std::move(handler));
  }
  void enableHelp(bool on) { helpEnabled_ = on; }
  bool helpEnabled() const { return helpEnabled_; }

 protected:
  // Next decoded key, or empty.
  virtual Key take() = 0;
  virtual bool waitForEvents(std::optional<Millis> timeout) = 0;
  // Drops the keys typed ahead, but a Ctrl+C: it is no key to be dropped.
  virtual void dropTypeAhead() = 0;

 private:
  Key next(bool text);

  std::function<void()> helpHandler_;
  std::function<bool()> interruptHandler_;
  bool helpEnabled_ = false;
  std::string pasteDigits_;  // of a paste that poll() hands out digit by digit
};

class MouseDriver {
 public:
  virtual ~MouseDriver() = default;
  // Resets the driver: hides the pointer, forgets presses; returns the button count.
  virtual int reset() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Pixel position, 8 pixels a cell.
  virtual void setPosition(int x, int y) = 0;
  // Presses of `button` (0 left, 1 right, 2 middle) since the last call, with the
  // pixel position of the last of them and the current button state.
  virtual MousePressInfo pressInfo(int button) = 0;
  // Blocks until no button is held any more (other input meanwhile stays queued) and
  // returns the press information of `button` then.
  virtual MousePressInfo waitRelease(int button) = 0;
};

struct Date {
  int day = 1, month = 1, year = 2000;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::steady_clock::time_point now() = 0;
  virtual int secondsSinceMidnight() = 0;
  virtual Date today() = 0;
};

class Tone {
 public:
  virtual ~Tone() = default;
  // A frequency for a number of clock ticks of 1/18.2 s.
  virtual void tone(int hertz, int ticks) = 0;
};

class ProgramSwitch {
 public:
  virtual ~ProgramSwitch() = default;
  // Ends this program and starts `program` from the directory of the running one,
  // handing over `blockBytes` and the console. Returns only by throwing: Error 53
  // when the program cannot be started (this program goes on).
  [[noreturn]] virtual void switchTo(const std::string& program, const std::string& blockBytes,
                                     const Console& console) = 0;
};

struct Platform {
  Console& console;
  Keyboard& keyboard;
  MouseDriver& mouse;
  Clock& clock;
  Tone& tone;
  ProgramSwitch& programSwitch;
  PrinterPort& printer;
};

}  // namespace tabulon
