#include "launcher/launcher.h"

#include "framework/context.h"

namespace tabulon {

ProgramOutcome runLauncher(Platform& platform, HandoverBlock block, const std::filesystem::path& programDir) {
  Context ctx(platform, std::move(block), programDir);
  return {};
}

}  // namespace tabulon
