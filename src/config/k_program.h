// The configuration module K: KONFIG in TABULON's main menu starts it. One screen
// with every KONFIG.DAT entry; saving writes the file and hands back to TABULON so
// that it reads the file again.
#pragma once
#include <filesystem>

#include "config/config_module.h"
#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"

namespace tabulon {

// TABULON's main menu entry KONFIG: K hands back with it highlighted.
inline constexpr int kConfigMenuChoice = 5;

// Reads KONFIG.DAT (the block's entries where it cannot be used) and runs the screen.
// Saved: entryCount 0 and moduleCode 299, then the switch to TABULON; left without
// saving: the normal end of the module. An Error no step handles is K's generic
// handler's: its message, then the normal end. Returns only when the launcher cannot
// be started.
ProgramOutcome runConfigModule(ConfigModule& m);

// Runs K until it ends or switches to another program.
ProgramOutcome runConfig(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
