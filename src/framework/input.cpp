#include "framework/input.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "framework/background.h"
#include "framework/help_viewer.h"
#include "framework/screen.h"
#include "platform/errors.h"

namespace tabulon {

namespace {
bool mousePresent(const Context& ctx) { return ctx.block.mouseButtons != 0; }

void placeFromPress(Context& ctx, const MousePressInfo& info) {
  // Nearest cell; the reports are whole cells of 8 pixels already.
  ctx.mouse.col = (info.x + 4) / 8 + 1;
  ctx.mouse.row = (info.y + 4) / 8 + 1;
  ctx.mouse.targetX = 8 * (ctx.mouse.col - 1);
  ctx.mouse.targetY = 8 * (ctx.mouse.row - 1);
  // Row and column in one number: row 5, column 12 gives 512.
  ctx.mouse.cellCode = ctx.mouse.row * 100 + ctx.mouse.col;
}
}  // namespace

void pointerOff(Context& ctx) {
  if (!mousePresent(ctx)) return;
  ctx.p.mouse.reset();
  ctx.mouse.visible = false;
}

void pointerOn(Context& ctx) {
  if (!mousePresent(ctx)) return;
  pointerOff(ctx);
  ctx.p.mouse.setPosition(ctx.mouse.targetX, ctx.mouse.targetY);
  ctx.p.mouse.show();
  ctx.mouse.visible = true;
}

void pointerHide(Context& ctx) {
  if (!mousePresent(ctx)) return;
  ctx.p.mouse.hide();
  ctx.mouse.visible = false;
}

// Only stores the place; the pointer moves there at the next pointerOn. Row 25, column 28 becomes
// x 216, y 192.
void setPointerTarget(Context& ctx, int row, int col) {
  ctx.mouse.targetX = 8 * (col - 1);
  ctx.mouse.targetY = 8 * (row - 1);
}

void mousePoll(Context& ctx) {
  for (;;) {
    ctx.mouse.clicked = ctx.mouse.rightEsc = false;
    ctx.mouse.row = ctx.mouse.col = ctx.mouse.cellCode = 0;
    if (!mousePresent(ctx)) {
      // The terminal reports the mouse all the same: take the reports, or every wait
      // for input would wake for them at once and the key loop would spin.
      ctx.p.mouse.pressInfo(0);
      return;
    }
    MousePressInfo info = ctx.p.mouse.pressInfo(ctx.mouse.lastButton);
    ctx.mouse.presses = info.presses;
    if (info.buttonState == 0) return;
    const int mode = ctx.block.configNumbers[6];
    if (info.buttonState == 1) {
      ctx.mouse.clicked = true;
      ctx.mouse.lastButton = 0;
      // The click counts where the button is let go, not where it went down.
      const MousePressInfo released = ctx.p.mouse.waitRelease(0);
      ctx.mouse.presses += released.presses;
      placeFromPress(ctx, released);
      return;
    }
    if (mode == 11) {
      ctx.mouse.rightEsc = true;
      ctx.currentKey = keys::kEsc;
      ctx.mouse.lastButton = 1;
      placeFromPress(ctx, ctx.p.mouse.waitRelease(1));
      return;
    }
    if (mode == 12 || mode == 10) {
      // The driver would be asked again while the button is held; wait for the
      // release instead of asking in a loop.
      ctx.p.mouse.waitRelease(ctx.mouse.lastButton);
      // The viewer's own reads come back through mousePoll, with mode 11 set while it is open; the
      // next pass here reads the mode afresh.
      if (mode == 12) showHelp(ctx);
      continue;
    }
    // In other modes the position is recorded, but clicked stays false and the release is not
    // awaited.
    placeFromPress(ctx, info);
    return;
  }
}

Key pollKeyAndMouse(Context& ctx, bool text) {
  Key key = text ? ctx.p.keyboard.pollText() : ctx.p.keyboard.poll();
  ctx.currentKey = key;
  mousePoll(ctx);
  return ctx.mouse.rightEsc ? keys::kEsc : key;
}

bool afterHelpDiscards(Context& ctx, const Key& key) {
  if (ctx.afterHelp.marker != kHilfe) return false;
  if (key != keys::kEsc) ctx.afterHelp.marker.clear();
  // Closed at second 86399 and asked at second 1, this gives -86398, corrected below to 2, which
  // still keeps the marker for an Esc.
  int passed = ctx.p.clock.secondsSinceMidnight() - ctx.afterHelp.stamp;
  if (passed < 0) passed += 24 * 3600;  // the help viewer closed before midnight
  if (passed > 2) ctx.afterHelp.marker.clear();
  return key.find('\x1b') != Key::npos;
}

void waitForAnyInput(Context& ctx) {
  ctx.console().flush();
  ctx.p.keyboard.waitForInput(std::nullopt);
}

Key standardKeyRead(Context& ctx, const std::function<Key(Context&)>& mapClick, bool clearHilfe, bool text) {
  for (;;) {
    if (clearHilfe && ctx.currentKey == kHilfe) ctx.currentKey.clear();
    Key key = pollKeyAndMouse(ctx, text);
    // A mapped click replaces a key polled in the same pass; an empty result makes the loop wait
    // again.
    if (ctx.mouse.clicked && mapClick) key = mapClick(ctx);
    if (key == keys::kAltH) {
      storeBackgroundPicture(ctx);
      key.clear();
    }
    if (key.empty()) {
      waitForAnyInput(ctx);
      continue;
    }
    if (key == kHilfe) continue;
    if (afterHelpDiscards(ctx, key)) continue;
    ctx.currentKey = key;
    return key;
  }
}

Key waitForKey(Context& ctx) {
  pointerOff(ctx);
  Key key = standardKeyRead(ctx, [](Context&) { return keys::kEnter; }, true);
  // Every byte is lowered, so the scan code of an extended key changes too: 'H' comes back as 'h'.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

Key waitForKeyRefusingFailures(Context& ctx, const std::function<void()>& redraw) {
  for (;;) {
    try {
      return waitForKey(ctx);
    } catch (const Error&) {
      warningBeep(ctx);
      // An Error thrown by redraw itself is not caught here and reaches the caller.
      redraw();
    }
  }
}

bool pauseForKey(Context& ctx, std::chrono::milliseconds d) {
  ctx.console().flush();
  auto deadline = ctx.p.clock.now() + d;
  for (;;) {
    auto now = ctx.p.clock.now();
    if (now >= deadline) return false;
    // The remainder is worked out anew each round, so a wait that ends early without input does
    // not shorten the pause.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    if (ctx.p.keyboard.waitForInput(left)) return true;
  }
}

void discardPendingInput(Context& ctx) {
  ctx.p.keyboard.clearTypeAhead();
  if (!mousePresent(ctx)) return;
  for (int b = 0; b < 3; ++b) ctx.p.mouse.pressInfo(b);
}

std::optional<std::int32_t> numberInBox(Context& ctx, const std::array<std::string, 3>& lines, int length) {
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  const int width = static_cast<int>(longest) + 1, top = 10, left = (80 - width) / 2;
  saveArea(ctx, top, left, width + 2, 5);
  windowFrame(ctx, top, left, width, 3, makeAttr(14, 1));
  shadow(ctx, top, left, width, 3);
  for (int i = 0; i < 3; ++i) ctx.console().print(top + 1 + i, left + 1, lines[static_cast<std::size_t>(i)], makeAttr(14, 1));
  NumericEntryRequest req;
  req.row = top + 1;
  req.col = left + 1 + static_cast<int>(lines[0].size()) - length - 1;
  req.length = length;
  numericEntry(ctx, req);
  restoreArea(ctx);
  if (req.cancelled) return std::nullopt;
  return req.value;
}

void numericEntry(Context& ctx, NumericEntryRequest& req) {
  Console& con = ctx.console();
  std::string text;
  req.value = 0;
  req.cancelled = false;
  const std::uint8_t remembered = con.cell(req.row, req.col).attr;
  const int bg = (remembered >> 4) & 7;
  con.fill(req.row, req.col, req.length - 1, ' ', makeAttr(14, bg));
  // The length is one more than the digits allowed: with 4, p runs from 1 to 4, three digits fit,
  // and at 4 the cursor is gone and a further digit only beeps.
  const int L = req.length;
  int p = 1;
  // However the entry ends, its cursor goes with it.
  const auto blankRest = [&] {
    if (p < L) con.setCell(req.row, req.col + p - 1, {' ', remembered});
  };
  for (;;) {
    if (p < L) con.setCell(req.row, req.col + p - 1, {'_', makeAttr(31, 1)});
    Key key = pollKeyAndMouse(ctx);
    if (ctx.mouse.clicked) key = keys::kEnter;
    if (isNoKey(key)) {
      waitForAnyInput(ctx);
      continue;
    }
    const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    if (key == keys::kEsc) {
      blankRest();
      req.value = 0;
      req.cancelled = true;
      return;
    }
    if (digit && p == L) {
      warningBeep(ctx);
      continue;
    }
    if (key == keys::kEnter) {
      // Enter on an empty field gives 0 with cancelled false, which is how the caller tells it
      // from Esc.
      std::int64_t v = 0;
      for (char c : text.substr(0, static_cast<std::size_t>(L - 1))) {
        v = v * 10 + (c - '0');
        if (v > INT32_MAX) throw Error(errc::kOverflow, "numeric entry");
      }
      req.value = static_cast<std::int32_t>(v);
      blankRest();
      return;
    }
    if (key == keys::kBackspace) {
      // Two back, because the shared step at the end adds one: after "12" p is 3, drops to 1, the
      // text is cut to "1" and p ends at 2.
      p -= 2;
      if (p < 0) {
        p = 0;
        warningBeep(ctx);
      }
    } else if (!digit) {
      warningBeep(ctx);
      continue;
    } else {
      text += key;
    }
    if (text.size() > static_cast<std::size_t>(p)) text.resize(static_cast<std::size_t>(p));
    con.print(req.row, req.col, text, makeAttr(15, 1));
    // Two cells, because a backspace leaves both the removed digit and the old cursor behind the
    // text.
    con.fill(req.row, req.col + static_cast<int>(text.size()), 2, ' ', remembered);
    ++p;
  }
}

}  // namespace tabulon
