// The output menu, R's hub.
#pragma once
#include <span>

#include "framework/menus.h"
#include "results/results_module.h"

namespace tabulon {

// The menu's items (for checks of the help topics they name).
std::span<const MenuItem> outputMenuItems();

enum class MenuExit { Selection, LeaveModule };

// Shows the menu, runs the chosen output functions and comes back to the menu after
// each. Returns Selection after Esc or " Laden " (which clears the start flag),
// LeaveModule after " Beenden " or an output function that leaves R.
MenuExit showOutputMenu(ResultsModule& m);

}  // namespace tabulon
