// The results module R.
#pragma once
#include <filesystem>

#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"
#include "results/results_module.h"

namespace tabulon {

// The output functions behind the output menu's items 1..5 (Ergebnis-Matrix,
// Mannschaften, SpielTage, Einzel-Paarung, Spielplan).
OutputFunctions outputFunctions();

// R's main loop: season-file selection, output menu, output functions; ends with the
// normal end of the module (background redraw, switch to TABULON). Any Error that no
// step handles itself is R's generic error handler's: its message, then the normal end.
// Returns only when the launcher cannot be started, with the outcome to end R with.
ProgramOutcome runResultsModule(ResultsModule& m);

// Runs R until it ends or switches to another program.
ProgramOutcome runResults(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
