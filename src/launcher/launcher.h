// The launcher TABULON.
#pragma once
#include <filesystem>

#include "framework/handover_block.h"
#include "platform/platform.h"

namespace tabulon {

void runLauncher(Platform& platform, HandoverBlock block, const std::filesystem::path& programDir);

}  // namespace tabulon
