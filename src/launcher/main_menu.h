// The launcher's main menu: command bar on row 1, the pop-up menus ERGEBNISSE,
// STATISTIK and EXTRA, the about box and the corner clicks.
#pragma once
#include <array>
#include <span>

#include "framework/context.h"
#include "framework/menus.h"

namespace tabulon {

// Menu start: colours, help key, empty saved-window stack and type-ahead.
void menuStart(Context& ctx);
// Row 1 with the product mark, the desktop, row 25, the pointer.
void menuRedraw(Context& ctx);
// Runs until the user ends the launcher (returns) or a module is started (throws
// through the program switch; Error 53 when it is not there). `extraItem` not 0: the
// loop starts in the EXTRA pop-up menu on that item, as the manual HB left it (it
// was opened from there and its pop-up stayed on the screen).
void menuLoop(Context& ctx, int extraItem = 0);

// The menu tables: the bar's titles and the pop-ups ERGEBNISSE, STATISTIK and EXTRA
// (for checks of the help topics their items name).
std::span<const MenuItem> mainMenuTitles();
std::array<std::span<const MenuItem>, 3> mainMenuPopups();

// Column of row 1 -> menu 0..6 while a pop-up menu is open; -1 where no menu lies.
int menuForBarColumn(int column);

}  // namespace tabulon
