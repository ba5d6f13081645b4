// R's first screen: the season list with R's title and question.
#pragma once
#include "results/results_module.h"
#include "season/season_list.h"

namespace tabulon {

// The season list until a season is loaded and complete (true: the output menu
// follows) or the user presses Esc (false: R ends).
bool selectSeasonFile(ResultsModule& m);

}  // namespace tabulon
