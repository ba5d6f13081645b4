// SS's screen: the records of the loaded season, or the position curve of one or two
// teams, with its command bar on row 25.
#pragma once
#include "season_stats/stats_module.h"

namespace tabulon {

// How the screen was left: " Laden " (the season list again) or " Menü " / Esc (back
// to TABULON).
enum class StatsExit { Load, Leave };

// Pre: the season is loaded and complete. Opens on the records.
StatsExit showSeasonStats(StatsModule& m);

}  // namespace tabulon
