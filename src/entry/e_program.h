// The results entry E: ERGEBNISSE, EINGABE and Alt+E start it. A season from the
// season list, a match day from the chooser, its results typed and saved into the
// season file.
#pragma once
#include <filesystem>

#include "entry/entry_module.h"
#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"

namespace tabulon {

// TABULON's main menu entry of ERGEBNISSE: E hands back with it highlighted, also
// when Alt+E started it from another entry.
inline constexpr int kEntryMenuChoice = 2;
inline constexpr const char* kEntryHelpTopic = "ergeing";

// E's main loop: season list, match-day chooser, entry screen; Esc in the chooser
// goes back to the season list, Esc there (or " Menü " on the entry screen) ends E
// through the normal end of the module. Any Error that no step handles itself is
// E's generic error handler's: its message, then the normal end. Returns only when
// the launcher cannot be started.
ProgramOutcome runEntryModule(EntryModule& m);

// Runs E until it ends or switches to another program.
ProgramOutcome runEntry(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
