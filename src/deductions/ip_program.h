// IP, point deductions and season notes: EXTRA → " Punktabzug " (moduleCode 51) and
// " Saison-Info " (52) in TABULON start it. Both begin with the season list; then the
// deductions' list or the notes' text window of the chosen season, and the season
// list again when that screen is left. Esc in the list goes back to TABULON.
#pragma once
#include <filesystem>

#include "deductions/ip_module.h"
#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"

namespace tabulon {

// TABULON's main menu entry of EXTRA: IP hands back with it highlighted.
inline constexpr int kExtraMenuChoice = 6;
inline constexpr int kDeductionsModuleCode = 51, kSeasonNotesModuleCode = 52;

// IP's main loop in the module frame; the screen follows moduleCode (anything but 52
// is the deductions'). Returns only when the launcher cannot be started.
ProgramOutcome runIpModule(IpModule& m);

ProgramOutcome runIp(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
