/*
 * Runs K's one screen in the module frame and, after a save, fills the handover block so that
 * TABULON reads the configuration again. runConfig builds the context and the module state, then
 * runConfigModule does the work; leaving without a save returns before the reread fields are set.
 */
#include "config/k_program.h"

#include "config/config_screen.h"
#include "framework/config_file.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "framework/screen.h"

namespace tabulon {

ProgramOutcome runConfigModule(ConfigModule& m) {
  Context& ctx = m.ctx;
  ctx.block.menuChoice = kConfigMenuChoice;
  return runModule(ctx, [&m, &ctx] {
    decodeColourScheme(ctx);
    loadConfig(m);
    if (showConfigScreen(m) != ConfigExit::Saved) return;
    // TABULON reads the file again, with its short title screen.
    ctx.block.entryCount = 0;
    ctx.block.moduleCode = kRereadModuleCode;
    // A difference in one of these two texts is enough; other changed entries leave
    // printerInitialised as it was.
    if (m.edited.configTexts[2] != ctx.block.configTexts[2] || m.edited.configTexts[3] != ctx.block.configTexts[3])
      ctx.block.printerInitialised = 0;  // a new printer gets its start sequence
  });
}

ProgramOutcome runConfig(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  ConfigModule m(ctx);
  if (!startGuard(ctx)) return {};
  ctx.block.helpTopic = "konfig";
  return runConfigModule(m);
}

}  // namespace tabulon
