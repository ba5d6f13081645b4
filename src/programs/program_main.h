// What both programs do around their own work: command line, terminal checks, the
// real platform, the hand-over block from the previous program, a clean way out.
#pragma once
#include <filesystem>
#include <functional>

#include "framework/handover_block.h"
#include "platform/platform.h"
#include "framework/outcome.h"

namespace tabulon {

using ProgramEntry = std::function<ProgramOutcome(Platform&, HandoverBlock, const std::filesystem::path&)>;

// `startsTheSystem`: the launcher, which makes the working directory's lock file
// where it is missing.
int programMain(int argc, char** argv, const char* name, const char* purpose, const ProgramEntry& entry,
                bool startsTheSystem = false);

}  // namespace tabulon
