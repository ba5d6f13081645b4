#include "all_time/gs_program.h"

#include "all_time/all_time_screen.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"

namespace tabulon {

ProgramOutcome runAllTimeModule(AllTimeModule& m) {
  m.ctx.block.menuChoice = kAllTimeMenuChoice;
  return runModule(m.ctx, [&m] { showAllTime(m); });
}

ProgramOutcome runAllTime(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  AllTimeModule m(ctx);
  if (!startGuard(ctx)) return {};
  return runAllTimeModule(m);
}

}  // namespace tabulon
