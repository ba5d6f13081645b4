// What the team and the match-day screens, and T's table, share: their chooser, the
// frame of the display, the command bar, the line colours and the overprinted names.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/context.h"
#include "framework/menus.h"
#include "framework/text_field.h"

namespace tabulon {

// Desktop, row 25 black, the chooser window with the four rows of the question
// (UTF-8) and the key hints, entry `selected` highlighted. Returns the confirmed entry,
// or 0 after Esc.
int chooseOutputEntry(Context& ctx, const std::array<const char*, 4>& question, std::vector<std::string> entries,
                      int selected = 1);

// Rows 2-24 grey inside the raised box (2, 1)-(24, 80), row 25 black.
void drawOutputFrame(Context& ctx);

// A pop-up menu at (topRow, itemColumn) that puts back what it covered; starts on
// item `selection`. Returns the chosen item, 0 after Esc.
int popupChoice(Context& ctx, std::span<const MenuItem> items, int topRow, int itemColumn, int selection);

// The same with a title on its frame (at most as wide as the items) and, with
// helpFollowsSelection, F1 on the highlighted item's help.
struct PopupPlace {
  int topRow = 1, itemColumn = 2;
  std::string title;
  bool helpFollowsSelection = false;
};
int popupChoice(Context& ctx, std::span<const MenuItem> items, const PopupPlace& place, int selection);

// A box of one text field over the screen (rows 10-13, 42 wide): `title` on its
// frame, `label` with the field two blanks after it, `hint` under them; all in code
// page 437. `check` as in TextEntryRequest. The text typed, nullopt after Esc.
struct FieldBox {
  std::string title, label, hint;
  TextField field;
  std::function<std::string(const std::string& text)> check;
};
std::optional<std::string> fieldBox(Context& ctx, FieldBox box);

// Where the command bar stands and where it starts when the program remembers no
// item; sideArrowKeys as in MenuRequest.
struct CommandBarPlace {
  int row = 23;
  int firstItem = 2;
  bool sideArrowKeys = false;
};

// The command bar, item i at columns[i - 1], item `toggleItem` labelled for the colour
// mode. It starts on the item the program remembers, else on place.firstItem.
// Returns the chosen item, 0 after Esc.
int outputCommandBar(Context& ctx, std::span<const MenuItem> items, std::span<const int> columns, int toggleItem,
                     int colourMode, const CommandBarPlace& place = {});

// A command bar on row 25 whose items follow one another from `firstColumn`, a blank
// between two; an item whose hotkey its text does not hold shows it in the column
// before it, which must not be that blank. Item `disabled` (0 for none) cannot be
// chosen. It starts on the item the program remembers, else on `start`. Returns the
// chosen item, 0 after Esc.
int flowingCommandBar(Context& ctx, std::span<const MenuItem> items, int firstColumn, int start, int disabled = 0);

// A command bar that only shows its items, item i at columns[i - 1] with its hotkey in
// the hotkey colour (the letter, else its lower case, else a vowel's umlaut), for a
// screen whose keys go to its fields first and that reads them itself.
void drawHotkeyBar(Context& ctx, int row, std::span<const MenuItem> items, std::span<const int> columns);
// The hotkey of the item that a left click on row `row` hit (ctx.mouse), "" for none.
Key hotkeyBarClick(const Context& ctx, int row, std::span<const MenuItem> items, std::span<const int> columns);
// The letter such a screen's key stands for, as a capital ('s' and 'S' are 'S'); 0
// for a key that is no single character.
char hotkeyLetter(const Key& key);

// The list colour mode of the configuration: 2 = alternating, else 1.
int configuredColourMode(const Context& ctx);
int toggledColourMode(int mode);

// Prints `name` again where it first occurs in `line`, which stands at (row, col);
// with `blankBefore` the cell before the name too. Nothing when it does not occur.
void overprintName(Context& ctx, int row, int col, const std::string& line, const std::string& name,
                   std::uint8_t attr, bool blankBefore = false);

}  // namespace tabulon
