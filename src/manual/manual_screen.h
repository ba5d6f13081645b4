// HB's window: the chapter list on the left, the chapter's text on the right, the
// keys on row 25. ◄ ► (← →) the previous / next chapter, ↑ ↓ a line, Bild↑ Bild↓ a
// page, Pos1 / End the chapter's start / end, a click on a title that chapter; S asks
// for a word and shows its first place from the text shown on, S again the next;
// Esc or Z leaves.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/context.h"
#include "manual/manual_text.h"

namespace tabulon {

inline constexpr int kManualTextRows = 21;  // rows 3..23

struct ManualView {
  int chapter = 0;  // index
  int top = 0;      // the chapter's line on the window's first text row
  std::string term;  // the word searched last (CP437)
  std::optional<ManualPlace> hit;  // shown highlighted; S goes on from it
};

// The first line shown when the chapter of `lines` lines is scrolled as far down as
// it goes: its last line on the window's last text row.
int lastTop(int lines);

// Runs the window until Esc or Z. Pre: `manual` has at least one chapter.
void showManual(Context& ctx, const std::vector<ManualChapter>& manual, ManualView& view);

}  // namespace tabulon
