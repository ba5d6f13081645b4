/*
 * Runs the output menu in a loop: each round resets the shared state, shows the menu and either
 * leaves or calls the output function stored under the chosen number. The season check stands
 * apart from the loop and only reads the season before it reports.
 */
#include "results/output_menu.h"

#include "framework/input.h"
#include "framework/menus.h"
#include "framework/screen.h"
#include "platform/cp437.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

// Item numbers count from 1 in the order of kOutputMenuItems; moving an entry there means changing
// these and the function table too.
constexpr int kLoadItem = 6;
constexpr int kLeaveItem = 7;

constexpr std::array<MenuItem, 7> kOutputMenuItems{{
    {" Ergebnis-Matrix ", 'E', "ergausmtrx"},
    {" Mannschaften    ", 'M', "ergausmann"},
    {" SpielTage       ", 'T', "ergausspt"},
    {" Einzel-Paarung  ", 'P', "ergausep"},
    {" Spielplan       ", 'S', "ergausspl"},
    {" Laden           ", 'L', "ergauslad"},
    {" Beenden         ", 'B', "ergausg"},
}};

void prepareOutputMenu(MenuRequest& req) {
  setMenuItems(req, kOutputMenuItems);
  req.topRow = 7;
  req.itemColumn = 39;
  req.selection = 1;
  req.saveUnder = true;
  req.restoreOnEsc = true;
  req.helpFollowsSelection = true;
}

}  // namespace

std::span<const MenuItem> outputMenuItems() { return kOutputMenuItems; }

// Looks at both conditions before it reports, as one message covers them. The dates are checked
// for the whole season, the slots only for match days 1 to teamCount - 1: with 18 teams that is 17
// days of 18 slots.
bool checkSeasonComplete(ResultsModule& m) {
  const SeasonData& s = m.season;
  bool datesComplete = true, fixturesComplete = true;
  for (int d = 1; d <= s.matchDayCount() && datesComplete; ++d) datesComplete = s.matchDayDate(d).size() == 10;
  for (int d = 1; d <= s.teamCount - 1; ++d)
    for (int slot = 1; slot <= s.teamCount; ++slot)
      if (s.fixture(d, slot) == 0) fixturesComplete = false;
  if (datesComplete && fixturesComplete) return true;

  MessageBoxRequest req;
  req.lines = {"Keine Ausgabe möglich, da Spieltage u/o "_cp, "Spielpaarungen noch nicht komplett sind!",
               "Ergänzen unter SAISONDATEI. Taste ... "_cp};
  req.alert = true;
  messageBox(m.ctx, req);
  return false;
}

MenuExit showOutputMenu(ResultsModule& m) {
  Context& ctx = m.ctx;
  for (;;) {
    // The output functions share this list, so each round starts with an empty one.
    m.lineList.clear();
    // The menu's saved area goes to slot 1, whatever was left on the stack.
    ctx.block.windowDepth = 0;
    MenuRequest req;
    prepareOutputMenu(req);
    popupMenu(ctx, req);
    // The matrix lines went with the list above; a mode still remembered here would make the
    // matrix skip its build and draw from an empty list.
    m.matrixMode = 0;

    const int choice = req.selection;
    if (choice == kLeaveItem) return MenuExit::LeaveModule;
    if (choice == 0) return MenuExit::Selection;  // Esc: the menu already restored its area
    if (choice == kLoadItem) {
      pointerHide(ctx);
      restoreArea(ctx);
      // From now on the season list no longer loads the preselected season without asking.
      m.startFlag = false;
      return MenuExit::Selection;
    }
    if (choice < 1 || choice > kOutputFunctionCount) continue;
    // The choice is the index itself, since slot 0 of the table stays unused.
    const OutputFunction& output = m.outputs[static_cast<std::size_t>(choice)];
    if (!output) {
      // Not plugged in: take the menu off the screen and show it again.
      restoreArea(ctx);
      continue;
    }
    if (output(m) == OutputExit::LeaveModule) return MenuExit::LeaveModule;
  }
}

}  // namespace tabulon
