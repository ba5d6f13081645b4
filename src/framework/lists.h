// The selection list (a drawing routine for up to three columns of 15 entries whose
// keys the caller handles) and the pick list (a framed 14-line scrolling list with its
// own keys).
#pragma once
#include <string>
#include <vector>

#include "framework/context.h"

namespace tabulon {

struct SelectionListRequest {
  std::vector<std::string> entries;  // entry e is entries[e - 1]; all as long as entry 1
  int selected = 1;                  // entry number, from 1
};

// Draws the entries 15 a column from row 5, the first column at 32 and each further
// one (length of entry 1) + 1 to the right; the selected entry highlighted, and the
// pointer target on it. Hides the pointer; reads no keys.
void drawSelectionList(Context& ctx, const SelectionListRequest& req);

inline constexpr int kPickListRows = 14;

struct PickListRequest {
  // Entry e is entries[e - 1]; characters 9 to 28 are shown, the first 8 are the
  // caller's own.
  std::vector<std::string> entries;
  int firstVisible = 0, lastVisible = 0;  // 0 on the first call
  int selected = 0;                       // entry number; the chosen one on return
  bool cancelled = false;
};

// Box from (4, 7) to (19, 30) with its key line on row 20; returns on Enter (or a click
// on an entry) with cancelled clear, on Esc with cancelled set. The visible range and
// the selection stay in the request, so calling again shows the same view.
void pickList(Context& ctx, PickListRequest& req);

}  // namespace tabulon
