// The output menu, R's hub, and the completeness check that guards it.
#pragma once
#include <span>

#include "framework/menus.h"
#include "results/results_module.h"

namespace tabulon {

// True when every match day has a 10-character date and every slot of the first half
// a team; otherwise shows the alert message, waits for a key and returns false.
bool checkSeasonComplete(ResultsModule& m);

// The menu's items (for checks of the help topics they name).
std::span<const MenuItem> outputMenuItems();

enum class MenuExit { Selection, LeaveModule };

// Shows the menu, runs the chosen output functions and comes back to the menu after
// each. Returns Selection after Esc or " Laden " (which clears the start flag),
// LeaveModule after " Beenden " or an output function that leaves R.
MenuExit showOutputMenu(ResultsModule& m);

}  // namespace tabulon
