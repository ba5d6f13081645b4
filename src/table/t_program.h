// The league table module T, our addition to the launcher's menu: TABELLE and Alt+T
// start it.
#pragma once
#include <filesystem>

#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"
#include "table/table_module.h"

namespace tabulon {

// TABULON's main menu entry of TABELLE: T hands back with it highlighted, also when
// Alt+T started it from another entry.
inline constexpr int kTableMenuChoice = 3;

// T's main loop: season list, table, and the season list again after " Laden "; ends
// with the normal end of the module (background redraw, switch to TABULON). Any
// Error that no step handles itself is T's generic error handler's: its message, then
// the normal end. Returns only when the launcher cannot be started.
ProgramOutcome runTableModule(TableModule& m);

// Runs T until it ends or switches to another program.
ProgramOutcome runTable(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
