#include "framework/lists.h"

#include <algorithm>

#include "framework/input.h"
#include "framework/screen.h"

namespace tabulon {

void drawSelectionList(Context& ctx, const SelectionListRequest& req) {
  int row = 4, col = 32;
  pointerHide(ctx);
  const int step = req.entries.empty() ? 0 : static_cast<int>(req.entries.front().size()) + 1;
  for (int i = 1; i <= static_cast<int>(req.entries.size()); ++i) {
    if (++row == 20) {
      row = 5;
      col += step;
    }
    const bool selected = i == req.selected;
    ctx.console().print(row, col, req.entries[static_cast<std::size_t>(i - 1)],
                        selected ? highlightAttr(ctx) : normalAttr(ctx));
    if (selected) setPointerTarget(ctx, row, col + 1);
  }
}

namespace {

// Brings the view and the selection into the list: a window of 14 entries (fewer when
// the list is shorter) that holds the selection.
void normalise(PickListRequest& req) {
  const int count = static_cast<int>(req.entries.size());
  const int rows = std::min(kPickListRows, count);
  // The first view holds the entry the caller preselects (a tip already given).
  if (req.firstVisible == 0) req.firstVisible = std::max(1, req.selected - rows + 1);
  req.firstVisible = std::clamp(req.firstVisible, 1, std::max(1, count - rows + 1));
  req.lastVisible = req.firstVisible + rows - 1;
  if (count == 0) {
    req.selected = 0;
    return;
  }
  if (req.selected == 0) req.selected = 1;
  if (req.selected < req.firstVisible) req.selected = req.firstVisible;
  if (req.selected > req.lastVisible) req.selected = req.lastVisible;
}

void drawPickEntries(Context& ctx, const PickListRequest& req) {
  for (int e = req.firstVisible; e <= req.lastVisible; ++e) {
    const std::string& entry = req.entries[static_cast<std::size_t>(e - 1)];
    // Padded, so that a short entry does not leave the end of a longer one behind.
    std::string shown = entry.size() > 8 ? entry.substr(8, 20) : std::string();
    shown.resize(20, ' ');
    ctx.console().print(5 + e - req.firstVisible, 9, shown,
                        e == req.selected ? highlightAttr(ctx) : normalAttr(ctx));
  }
}

// A click on the key line: groups of five columns from column 8 stand for the keys.
Key keyLineKey(int col) {
  static const Key keysOfLine[] = {keys::kHome, keys::kUp, keys::kDown, keys::kEnd};
  const std::size_t k = static_cast<std::size_t>((col - 7) / 5);
  return k < std::size(keysOfLine) ? keysOfLine[k] : Key();
}

}  // namespace

void pickList(Context& ctx, PickListRequest& req) {
  Console& con = ctx.console();
  plainBox(ctx, 4, 7, 19, 30);
  con.print(20, 8, "POs1 " + std::string(4, '\x18') + " " + std::string(4, '\x19') + " Ende", makeAttr(0, 7));
  normalise(req);
  drawPickEntries(ctx, req);
  const int count = static_cast<int>(req.entries.size());
  for (;;) {
    if (!ctx.mouse.visible) pointerOn(ctx);
    Key key = pollKeyAndMouse(ctx);
    if (ctx.mouse.clicked) {
      const int r = ctx.mouse.row, c = ctx.mouse.col;
      if (r >= 5 && r <= 18 && c >= 11 && c <= 28) {
        const int e = req.firstVisible + r - 5;
        if (e <= req.lastVisible) {
          req.selected = e;
          key = keys::kEnter;
        }
      } else if (r == 20 && c >= 8 && c <= 27) {
        key = keyLineKey(c);
      }
      pointerHide(ctx);
    }
    if (isNoKey(key)) {
      waitForAnyInput(ctx);
      continue;
    }
    if (key == keys::kEsc || key == keys::kEnter) {
      pointerHide(ctx);
      req.cancelled = key == keys::kEsc;
      return;
    }
    if (key == keys::kDown) {
      if (req.selected >= count) {
        warningBeep(ctx);
        continue;
      }
      if (++req.selected > req.lastVisible) ++req.firstVisible, ++req.lastVisible;
    } else if (key == keys::kUp) {
      if (req.selected <= 1) {
        warningBeep(ctx);
        continue;
      }
      if (--req.selected < req.firstVisible) --req.firstVisible, --req.lastVisible;
    } else if (key == keys::kHome) {
      req.selected = std::min(1, count);
      req.firstVisible = 1;
      req.lastVisible = std::min(kPickListRows, count);
    } else if (key == keys::kEnd) {
      req.selected = count;
      req.firstVisible = std::max(1, count - kPickListRows + 1);
      req.lastVisible = count;
    } else {
      continue;
    }
    drawPickEntries(ctx, req);
  }
}

}  // namespace tabulon
