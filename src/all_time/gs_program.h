// The all-time statistics module GS: GESAMTSTATISTIK in TABULON's STATISTIK menu
// (moduleCode 42).
#pragma once
#include <filesystem>

#include "all_time/all_time_module.h"
#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"

namespace tabulon {

// TABULON's main menu entry of STATISTIK: GS hands back with it highlighted.
inline constexpr int kAllTimeMenuChoice = 4;

// GS's main loop: the league (a pop-up when DATEN holds more than one), its all-time
// table, a club's seasons; ends with the normal end of the module. Any Error that no
// step handles itself is GS's generic error handler's: its message, then the normal
// end. Returns only when the launcher cannot be started.
ProgramOutcome runAllTimeModule(AllTimeModule& m);

// Runs GS until it ends or switches to another program.
ProgramOutcome runAllTime(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
