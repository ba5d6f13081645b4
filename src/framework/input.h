// Keyboard and mouse input: the mouse layer, the standard key read, the after-help
// filter, the wait for a key and the numeric entry field.
#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "framework/context.h"

namespace tabulon {

// Mouse operations; all do nothing when mouseButtons is 0.
void pointerOff(Context& ctx);
void pointerOn(Context& ctx);
void pointerHide(Context& ctx);
void setPointerTarget(Context& ctx, int row, int col);
// Fills ctx.mouse (clicked, rightEsc, row, col, cellCode). In right-button mode 11 the
// right button also sets ctx.currentKey to Esc.
void mousePoll(Context& ctx);

// The step every key loop starts its pass with: the key typed (empty when none waits)
// in ctx.currentKey, then the mouse into ctx.mouse. Returns the key, or Esc for a
// right click that stands for Esc. What a left click means is the loop's own rule.
// With `text` (a text field's loop) pastes and untypeable characters come as keys
// of their own (Keyboard::pollText).
Key pollKeyAndMouse(Context& ctx, bool text = false);

// True when the loop must discard `key` (an Esc that closed the help viewer).
bool afterHelpDiscards(Context& ctx, const Key& key);

// Standard key read. `mapClick` turns a left click (ctx.mouse holds where) into a key,
// or leaves it empty for "no key". Alt+H stores the background picture on the way.
// Blocks until there is a key; never spins.
Key standardKeyRead(Context& ctx, const std::function<Key(Context&)>& mapClick, bool clearHilfe = false,
                    bool text = false);

// Next real key in lower case; a left click is Enter.
Key waitForKey(Context& ctx);
// The wait for a key of a message that only a key may end (the error handler's):
// F1 or Alt+H that fails in it is refused with the warning beep, `redraw` puts the
// message back over whatever the failed attempt left, and the wait goes on.
Key waitForKeyRefusingFailures(Context& ctx, const std::function<void()>& redraw);

// Waits up to `d`; a key or click ends the wait early (returns true). The key stays
// waiting.
bool pauseForKey(Context& ctx, std::chrono::milliseconds d);
// Drops typed keys and reported presses.
void discardPendingInput(Context& ctx);

// Blocks until a key or a mouse report waits (flushes the screen first).
void waitForAnyInput(Context& ctx);

struct NumericEntryRequest {
  int row = 1, col = 1;
  int length = 2;  // digits allowed plus 1
  std::int32_t value = 0;
  bool cancelled = false;
};
void numericEntry(Context& ctx, NumericEntryRequest& req);

// A number asked for in a box of three lines, centred from row 10, yellow on blue:
// the field of `length` - 1 digits stands at the end of the first line, before its
// last blank. What was typed (0 for nothing); nullopt after Esc.
std::optional<std::int32_t> numberInBox(Context& ctx, const std::array<std::string, 3>& lines, int length);

}  // namespace tabulon
