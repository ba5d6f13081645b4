// The manual HB: EXTRA → " Handbuch " in TABULON starts it at once, over the EXTRA
// pop-up menu, which is on the screen again when HB hands back.
#pragma once
#include <filesystem>

#include "framework/handover_block.h"
#include "framework/outcome.h"
#include "platform/platform.h"

namespace tabulon {

struct Context;

// Reads HANDBUCH.DOK from the working directory and shows it; then puts the screen
// back as HB found it and switches to TABULON. A manual that cannot be read is the
// generic handler's (error 53 when it is missing); returns only when the launcher
// cannot be started.
ProgramOutcome runManualModule(Context& ctx);

ProgramOutcome runManual(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir);

}  // namespace tabulon
