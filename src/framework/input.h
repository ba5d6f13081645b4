// Keyboard and mouse input: the mouse layer, the standard key read, the after-help
// filter, the wait for a key and the numeric entry field.
#pragma once
#include <chrono>
#include <functional>
#include <optional>

#include "framework/context.h"

namespace tabulon {

// Key constants (character 0 + PC scan code).
namespace keys {
inline const Key kEnter = "\r";
inline const Key kEsc = "\x1b";
inline const Key kBackspace = "\b";
inline const Key kUp = extendedKey('H');
inline const Key kDown = extendedKey('P');
inline const Key kLeft = extendedKey('K');
inline const Key kRight = extendedKey('M');
inline const Key kPgUp = extendedKey('I');
inline const Key kPgDn = extendedKey('Q');
inline const Key kHome = extendedKey('G');
inline const Key kEnd = extendedKey('O');
inline const Key kAltH = extendedKey('#');
inline const Key kAltX = extendedKey('-');
inline const Key kAltG = extendedKey(34);
inline const Key kAltE = extendedKey(18);
inline const Key kAltA = extendedKey(30);
inline const Key kAltT = extendedKey(20);
}  // namespace keys

inline bool isExtended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
inline bool isNoKey(const Key& k) { return k.empty() || k == kHilfe; }

// Mouse operations; all do nothing when mouseButtons is 0.
void pointerOff(Context& ctx);
void pointerOn(Context& ctx);
void pointerHide(Context& ctx);
void setPointerTarget(Context& ctx, int row, int col);
// Fills ctx.mouse (clicked, rightEsc, row, col, cellCode). In right-button mode 11 the
// right button also sets ctx.currentKey to Esc.
void mousePoll(Context& ctx);

// True when the loop must discard `key` (an Esc that closed the help viewer).
bool afterHelpDiscards(Context& ctx, const Key& key);

// Standard key read. `mapClick` turns a left click (ctx.mouse holds where) into a key,
// or leaves it empty for "no key". Alt+H stores the background picture on the way.
// Blocks until there is a key; never spins.
Key standardKeyRead(Context& ctx, const std::function<Key(Context&)>& mapClick, bool clearHilfe = false);

// Next real key in lower case; a left click is Enter.
Key waitForKey(Context& ctx);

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

}  // namespace tabulon
