// The season statistics module SS: SAISONSTATISTIK in TABULON's STATISTIK menu
// (moduleCode 41).
#pragma once
#include <filesystem>

#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"
#include "season_stats/stats_module.h"

namespace tabulon {

// TABULON's main menu entry of STATISTIK: SS hands back with it highlighted.
inline constexpr int kStatisticsMenuChoice = 4;

// SS's main loop: season list, statistics, and the season list again after " Laden ";
// ends with the normal end of the module (background redraw, switch to TABULON). Any
// Error that no step handles itself is SS's generic error handler's: its message,
// then the normal end. Returns only when the launcher cannot be started.
ProgramOutcome runSeasonStatsModule(StatsModule& m);

// Runs SS until it ends or switches to another program.
ProgramOutcome runSeasonStats(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
