// The chooser screen that R's lists share (season files, teams, match days): texts
// on the left, up to three columns of 15 entries in a plain box on the right, the
// keys and the mouse to move and to confirm. Nothing here knows what the entries are.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/context.h"

namespace tabulon {

struct ListChooserRequest {
  // Rows of text at column 8 in black on grey: the question and the key hints.
  std::vector<std::pair<int, std::string>> texts;
  // Entry e is entries[e - 1]. All are as long as entry 1, whose length + 1 is the
  // column pitch (13 for file names and dates, 21 for 20-character team names).
  std::vector<std::string> entries;
  int selected = 1;  // entry number; the confirmed one on return
};

// The chooser's window: the raised box (3, 6)-(21, 75) with its shadow.
void listChooserFrame(Context& ctx);

// The texts, the plain box (4, 30)-(20, 73) and the list.
void drawListChooser(Context& ctx, const ListChooserRequest& req);

// Reads keys until an entry is confirmed and returns it (Enter, or a left click on
// an entry; the list is drawn with it selected and the pointer hidden), or 0 after
// Esc or the right button in its Esc mode. Cursor up and down move by one entry,
// left and right by a column of 15, with a beep and no move at the ends; Pos1 and
// End jump to the first and the last entry. The Esc that closed the help viewer,
// and further ones within two seconds, do not cancel. With no entries Enter
// confirms entry 1.
int chooseFromList(Context& ctx, ListChooserRequest& req);

}  // namespace tabulon
