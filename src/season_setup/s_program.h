// S, the program that makes and edits the season files (SAISONDATEI in TABULON's
// menu): a new season from the newest one, or a season of DATEN to edit; its screens
// teams -> dates -> fixture plan, " Weiter " and " Zurück " between them.
#pragma once
#include <filesystem>

#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"
#include "season_setup/setup_module.h"

namespace tabulon {

// S's main loop: the pop-up menu " Neue Saison " / " Bearbeiten " / " Zurück " and
// what it opens, until " Zurück " or Esc; then the normal end of the module (back to
// TABULON with SAISONDATEI highlighted). An Error that no step handles is the generic
// handler's. Returns only when the launcher cannot be started.
ProgramOutcome runSeasonSetupModule(SeasonSetupModule& m);

// Runs S until it ends or switches to another program.
ProgramOutcome runSeasonSetup(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
