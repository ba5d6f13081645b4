#include "framework/list_chooser.h"

#include <algorithm>

#include "framework/input.h"
#include "framework/lists.h"
#include "framework/screen.h"

namespace tabulon {

namespace {

constexpr int kEntriesPerColumn = 15;
constexpr int kFirstListColumn = 32;

int entryCount(const ListChooserRequest& req) { return static_cast<int>(req.entries.size()); }

int columnPitch(const ListChooserRequest& req) {
  return req.entries.empty() ? 1 : static_cast<int>(req.entries.front().size()) + 1;
}

void drawList(Context& ctx, const ListChooserRequest& req) {
  SelectionListRequest list;
  list.entries = req.entries;
  list.selected = req.selected;
  drawSelectionList(ctx, list);
}

// The entry under a left click, or 0. A click on the gap column counts for the
// column to its right.
int entryAt(const ListChooserRequest& req, int row, int col) {
  if (row < 5 || row > 19 || col < kFirstListColumn || col > 71) return 0;
  const int e = (col - (kFirstListColumn - 1)) / columnPitch(req) * kEntriesPerColumn + (row - 4);
  return e >= 1 && e <= entryCount(req) ? e : 0;
}

}  // namespace

void listChooserFrame(Context& ctx) {
  raisedBox(ctx, 3, 6, 21, 75);
  shadow(ctx, 3, 6, 68, 17);
}

void drawListChooser(Context& ctx, const ListChooserRequest& req) {
  for (const auto& [row, text] : req.texts) ctx.console().print(row, 8, text, makeAttr(0, 7));
  plainBox(ctx, 4, 30, 20, 73);
  drawList(ctx, req);
}

int chooseFromList(Context& ctx, ListChooserRequest& req) {
  const int count = entryCount(req);
  bool pointerWanted = true;
  for (;;) {
    // So that the pointer stands on the selected entry.
    if (pointerWanted) pointerOn(ctx);
    pointerWanted = false;
    Key key = pollKeyAndMouse(ctx);
    if (ctx.mouse.clicked) {
      // A click on an entry selects it and confirms it like Enter.
      if (const int e = entryAt(req, ctx.mouse.row, ctx.mouse.col)) {
        req.selected = e;
        key = keys::kEnter;
      }
    }
    if (isNoKey(key)) {
      waitForAnyInput(ctx);
      continue;
    }
    if (afterHelpDiscards(ctx, key)) continue;
    if (key == keys::kEsc) return 0;
    if (key == keys::kEnter) {
      pointerHide(ctx);
      drawList(ctx, req);
      return req.selected;
    }
    int target = req.selected;
    if (key == keys::kDown) target = req.selected + 1;
    else if (key == keys::kUp) target = req.selected - 1;
    else if (key == keys::kRight) target = req.selected + kEntriesPerColumn;
    else if (key == keys::kLeft) target = req.selected - kEntriesPerColumn;
    else if (key == keys::kHome) target = 1;
    // An empty list keeps entry 1: entry 0 does not exist.
    else if (key == keys::kEnd) target = std::max(1, count);
    else continue;
    const bool jump = key == keys::kHome || key == keys::kEnd;
    if (!jump && (target < 1 || target > count)) {
      warningBeep(ctx);
      continue;
    }
    req.selected = target;
    drawList(ctx, req);
    pointerWanted = true;
  }
}

}  // namespace tabulon
