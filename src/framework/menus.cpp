#include "framework/menus.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "framework/background.h"
#include "framework/context.h"
#include "framework/input.h"
#include "framework/screen.h"
#include "platform/cp437.h"

namespace tabulon {

namespace {

int itemCount(const MenuRequest& req) { return std::clamp(req.count, 0, kMaxMenuItems); }

std::uint8_t firstCode(const Key& k) { return k.empty() ? 0 : static_cast<std::uint8_t>(k[0]); }

std::uint8_t upperAscii(std::uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 32) : c; }

// 1-based position of the hotkey in its item, 0 when it does not occur (the hotkey is
// then drawn one column left of the item).
int hotkeyPosition(const MenuRequest& req, int i) {
  const auto p = req.items[static_cast<std::size_t>(i)].find(static_cast<char>(req.hotkeys[static_cast<std::size_t>(i)]));
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// A hotkey of 0 is an unset one; it must not catch every extended key (character 0).
// The hotkey Ä (" Ändern ") answers to A too, for keyboards without it, where no item
// has A itself. (Not so Ö and Ü: the command bar turns Pos1 and Bild auf into O and U.)
int hotkeyMatch(const MenuRequest& req, int n, const Key& key) {
  const std::uint8_t code = upperAscii(firstCode(key));
  for (int i = 1; i <= n; ++i)
    if (req.hotkeys[static_cast<std::size_t>(i)] != 0 && req.hotkeys[static_cast<std::size_t>(i)] == code) return i;
  for (int i = 1; i <= n && code == 'A'; ++i)
    if (req.hotkeys[static_cast<std::size_t>(i)] == 0x8e) return i;
  return 0;
}

int wrapped(int selection, int step, int n) {
  selection += step;
  if (selection > n) return 1;
  if (selection < 1) return n;
  return selection;
}

void followHelp(Context& ctx, const MenuRequest& req) {
  if (req.helpFollowsSelection && req.selection >= 1 && req.selection <= itemCount(req))
    ctx.block.helpTopic = req.helpKeys[static_cast<std::size_t>(req.selection)];
}

// Every return: the help topic follows the choice once more, then the request is done
// with it. After Esc (selection 0) the topic of the last highlighted item stays.
void finish(Context& ctx, MenuRequest& req) {
  followHelp(ctx, req);
  req.helpFollowsSelection = false;
  ctx.menuMemory.selection = req.selection;
}

// The key loop shared by both menus. `itemAt` turns a left click into the hotkey of the
// item under it. Returns nullopt when an outside click closes the menu.
std::optional<Key> readMenuKey(Context& ctx, MenuRequest& req,
                               const std::function<std::optional<Key>(int row, int col)>& itemAt,
                               bool dropMultiClicks) {
  for (;;) {
    // Before the poll, so that an F1 met by this very poll opens the right topic.
    followHelp(ctx, req);
    Key key = pollKeyAndMouse(ctx);
    if (ctx.mouse.clicked) {
      if (auto hit = itemAt(ctx.mouse.row, ctx.mouse.col)) {
        key = *hit;
      } else if (req.outsideClickCloses) {
        req.outsideClick = true;
        pointerHide(ctx);
        return std::nullopt;
      }
    }
    if (dropMultiClicks && ctx.mouse.presses > 2) key.clear();
    if (key == keys::kAltH) {
      storeBackgroundPicture(ctx);
      key.clear();
    }
    if (isNoKey(key)) {
      waitForAnyInput(ctx);
      continue;
    }
    if (afterHelpDiscards(ctx, key)) continue;
    ctx.currentKey = key;
    return key;
  }
}

Key hotkeyKey(const MenuRequest& req, int i) { return Key(1, static_cast<char>(req.hotkeys[static_cast<std::size_t>(i)])); }

// ---- pop-up menu

void drawPopupItem(Context& ctx, const MenuRequest& req, int i, bool selected) {
  const std::uint8_t attr = selected ? highlightAttr(ctx) : normalAttr(ctx);
  const int bg = selected ? ctx.scheme.highlightBg : ctx.scheme.normalBg;
  const int row = req.topRow + i;
  ctx.console().print(row, req.itemColumn, req.items[static_cast<std::size_t>(i)], attr);
  ctx.console().setCell(row, req.itemColumn + hotkeyPosition(req, i) - 1,
                        {req.hotkeys[static_cast<std::size_t>(i)], makeAttr(ctx.scheme.hotkeyFg, bg)});
}

void drawPopupItems(Context& ctx, const MenuRequest& req, int n) {
  for (int i = 1; i <= n; ++i) drawPopupItem(ctx, req, i, false);
  drawPopupItem(ctx, req, req.selection, true);
  pointerOn(ctx);
}

// ---- command bar

Key barTranslation(const Key& key) {
  if (key == "\x84") return "\x8e";  // ä -> Ä
  if (key == "\x94") return "\x99";  // ö -> Ö
  if (key == "\x81") return "\x9a";  // ü -> Ü
  if (key == keys::kPgUp) return "U";
  if (key == keys::kPgDn) return "D";
  if (key == keys::kUp) return "\x18";
  if (key == keys::kDown) return "\x19";
  if (key == keys::kHome) return "O";
  if (key == keys::kEnd) return "E";
  return key;
}

void drawBarItem(Context& ctx, const MenuRequest& req, int i, bool selected) {
  const std::string& item = req.items[static_cast<std::size_t>(i)];
  const int col = req.itemColumns[static_cast<std::size_t>(i)];
  std::string text = item;
  if (selected) text = "[" + (item.size() >= 2 ? item.substr(1, item.size() - 2) : std::string()) + "]";
  const int bg = selected ? ctx.scheme.highlightBg : ctx.scheme.normalBg;
  ctx.console().print(req.barRow, col, text, selected ? highlightAttr(ctx) : normalAttr(ctx));
  ctx.console().setCell(req.barRow, col + hotkeyPosition(req, i) - 1,
                        {req.hotkeys[static_cast<std::size_t>(i)], makeAttr(ctx.scheme.hotkeyFg, bg)});
}

void drawBar(Context& ctx, const MenuRequest& req, int n) {
  for (int i = 1; i <= n; ++i) drawBarItem(ctx, req, i, i == req.selection);
  // Once more, so that the highlight lies on top where items touch.
  drawBarItem(ctx, req, req.selection, true);
}

}  // namespace

void setMenuItems(MenuRequest& req, std::span<const MenuItem> items) {
  req.count = static_cast<int>(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    req.items[i + 1] = cp437::fromUtf8(items[i].text);
    req.hotkeys[i + 1] = static_cast<std::uint8_t>(items[i].hotkey);
    req.helpKeys[i + 1] = items[i].help;
  }
}

void popupMenu(Context& ctx, MenuRequest& req) {
  req.leftExit = req.rightExit = req.outsideClick = req.altW = false;
  const int n = itemCount(req);
  if (n == 0) {
    req.selection = 0;
    req.helpFollowsSelection = false;
    return;
  }
  const int top = req.topRow, col = req.itemColumn;
  const int w = static_cast<int>(req.items[1].size());
  if (req.saveUnder) saveArea(ctx, top, col - 1, w + 2, n + 2);
  windowFrame(ctx, top, col - 1, w, n, normalAttr(ctx));
  // The title leaves the frame's right corner standing.
  if (!req.title.empty()) ctx.console().print(top, col + 1, req.title.substr(0, static_cast<std::size_t>(w - 1)), makeAttr(12, 1));
  shadow(ctx, top, col - 1, w, n);
  if (req.selection < 1 || req.selection > n) req.selection = 1;
  setPointerTarget(ctx, top + req.selection, col + 1);
  drawPopupItems(ctx, req, n);

  auto itemAt = [&](int row, int c) -> std::optional<Key> {
    for (int i = 1; i <= n; ++i)
      if (row == top + i && c >= col && c <= col + w - 1) return hotkeyKey(req, i);
    return std::nullopt;
  };
  for (;;) {
    std::optional<Key> read = readMenuKey(ctx, req, itemAt, false);
    if (!read) {
      finish(ctx, req);
      return;
    }
    const Key& key = *read;
    pointerOff(ctx);
    if (req.altWExits && key == keys::kAltW) {
      req.altW = true;
      finish(ctx, req);
      return;
    }
    if (int i = hotkeyMatch(req, n, key)) {
      drawPopupItem(ctx, req, req.selection, false);
      drawPopupItem(ctx, req, i, true);
      req.selection = i;
      req.title.clear();
      finish(ctx, req);
      return;
    }
    int step = 0;
    if (key == keys::kSpace || key == keys::kDown) step = 1;
    if (key == keys::kUp) step = -1;
    if (req.arrowExits && (key == keys::kLeft || key == keys::kRight)) {
      (key == keys::kLeft ? req.leftExit : req.rightExit) = true;
      finish(ctx, req);
      return;
    }
    if (step != 0) {
      req.selection = wrapped(req.selection, step, n);
      drawPopupItems(ctx, req, n);
      continue;
    }
    if (key == keys::kEnter) {
      req.title.clear();
      finish(ctx, req);
      return;
    }
    if (key == keys::kEsc) {
      if (req.restoreOnEsc) restoreArea(ctx);
      req.lastSelection = req.selection;
      req.selection = 0;
      req.helpFollowsSelection = false;
      req.title.clear();
      ctx.menuMemory = {0, req.lastSelection};
      return;
    }
    warningBeep(ctx);
    pointerOn(ctx);
  }
}

void commandBar(Context& ctx, MenuRequest& req) {
  req.confirmed = req.outsideClick = req.altW = false;
  const int n = itemCount(req);
  if (n == 0) {
    req.selection = 0;
    req.helpFollowsSelection = false;
    return;
  }
  const int row = req.barRow;
  if (ctx.mouse.clicked && ctx.mouse.row == row && req.selection != 99) {
    const int s = req.selection < 1 || req.selection > n ? 1 : req.selection;
    setPointerTarget(ctx, row, req.itemColumns[static_cast<std::size_t>(s)] + 1);
  }

  auto itemAt = [&](int r, int c) -> std::optional<Key> {
    if (r != row) return std::nullopt;
    for (int i = 1; i <= n; ++i) {
      const int s = req.itemColumns[static_cast<std::size_t>(i)];
      if (s <= c && c < s + static_cast<int>(req.items[static_cast<std::size_t>(i)].size())) return hotkeyKey(req, i);
    }
    return std::nullopt;
  };
  bool done = false;
  for (;;) {
    if (req.selection < 1 || req.selection > n) req.selection = 1;
    drawBar(ctx, req, n);
    pointerOff(ctx);
    if (done) {
      finish(ctx, req);
      ctx.menuMemory.lastSelection = req.selection;
      return;
    }
    pointerOn(ctx);
    for (;;) {
      std::optional<Key> read = readMenuKey(ctx, req, itemAt, true);
      if (!read) {
        finish(ctx, req);
        return;
      }
      pointerOff(ctx);
      Key key = req.sideArrowKeys && *read == keys::kPgUp   ? Key("\x11")
                : req.sideArrowKeys && *read == keys::kPgDn ? Key("\x10")
                                                            : barTranslation(*read);
      if (req.sideArrowKeys && key == keys::kLeft) key = "\x11";
      if (req.sideArrowKeys && key == keys::kRight) key = "\x10";
      auto refused = [&] {
        if (!req.disabled[static_cast<std::size_t>(req.selection)]) return false;
        drawBar(ctx, req, n);
        warningBeep(ctx);
        pointerOn(ctx);
        return true;
      };
      if (int i = hotkeyMatch(req, n, key)) {
        req.selection = i;
        if (refused()) continue;
        done = req.confirmed = true;
        break;
      }
      // The bar's rule looks at the key's last character only, so a typed capital K
      // or M moves the highlight like cursor left or right.
      if (key.back() == 'K' || key.back() == 'M') {
        req.selection = wrapped(req.selection, key.back() == 'K' ? -1 : 1, n);
        break;
      }
      if (req.altWExits && key == keys::kAltW) {
        req.altW = true;
        finish(ctx, req);
        return;
      }
      if (req.altExits) {
        bool* flag = key == keys::kAltX   ? &req.altX
                     : key == keys::kAltG ? &req.altG
                     : key == keys::kAltE ? &req.altE
                     : key == keys::kAltA ? &req.altA
                     : key == keys::kAltT ? &req.altT
                                          : nullptr;
        if (flag) {
          *flag = true;
          finish(ctx, req);
          return;
        }
      }
      if (key == keys::kEnter) {
        if (refused()) continue;
        done = req.confirmed = true;
        break;
      }
      if (key == keys::kEsc) {
        req.selection = 0;
        finish(ctx, req);
        return;
      }
      warningBeep(ctx);
      pointerOn(ctx);
    }
  }
}

}  // namespace tabulon
