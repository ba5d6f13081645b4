// The results module R.
#pragma once
#include <filesystem>

#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"

namespace tabulon {

// Runs R until it ends or switches to another program.
ProgramOutcome runResults(Platform& platform, HandoverBlock block, const std::filesystem::path& programDir);

}  // namespace tabulon
