// The launcher TABULON.
#pragma once
#include <filesystem>

#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"

namespace tabulon {

// Reopens the main menu after each Error; a configuration fault ends it before any menu.
ProgramOutcome runLauncher(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
