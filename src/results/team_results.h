// R's team results: one team's matches (all, home or away) in a scrolling window of
// 17 lines, printed whole on request, and the team's balance.
#pragma once
#include "results/results_module.h"

namespace tabulon {

// The output menu's " Mannschaften ". Ends with OutputExit::Menu (Esc in the team
// chooser, Esc or " Menü " in the command bar).
OutputExit showTeamResults(ResultsModule& m);

}  // namespace tabulon
