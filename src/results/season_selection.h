// R's first screen: the season files of DATEN, sorted, the running season
// preselected by today's date; the chosen one is loaded and checked.
#pragma once
#include "results/results_module.h"

namespace tabulon {

inline constexpr const char* kSeasonDirectory = "DATEN";
inline constexpr const char* kSeasonFilePattern = "LIGA????.???";

// Runs the screen until a season is loaded and complete (true: the output menu
// follows) or the user presses Esc (false: R ends). A missing DATEN directory fails
// with Error 76.
bool selectSeasonFile(ResultsModule& m);

}  // namespace tabulon
