#include "results/r_program.h"

#include "framework/background.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"

namespace tabulon {

ProgramOutcome runResults(Platform& platform, HandoverBlock block, const std::filesystem::path& programDir) {
  Context ctx(platform, std::move(block), programDir);
  bindHelpKey(ctx);
  if (!startGuard(ctx)) return {};
  ctx.block.helpTopic = "ergausg";
  backgroundRedraw(ctx);
  moduleNormalEnd(ctx);
  return {};
}

}  // namespace tabulon
