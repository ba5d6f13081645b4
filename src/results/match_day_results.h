// R's match-day results: the pairings and results of one match day under a heading,
// stepping through the season, printed as a boxed table, and its statistics.
#pragma once
#include "results/results_module.h"

namespace tabulon {

// The output menu's " SpielTage ". Ends with OutputExit::Menu (Esc in the choice of
// the selection mode, Esc or " Menü " in the command bar) or OutputExit::LeaveModule
// (Esc in the match-day chooser).
OutputExit showMatchDayResults(ResultsModule& m);

}  // namespace tabulon
