#include "launcher/startup.h"

#include "framework/files.h"
#include "framework/help_viewer.h"
#include "launcher/title_screen.h"
#include "platform/errors.h"

namespace tabulon {

ConfigFault launcherStartup(Context& ctx) {
  bindHelpKey(ctx);
  ctx.block.mouseButtons = 0;
  ctx.block.mouseButtons = static_cast<std::int16_t>(ctx.p.mouse.reset());
  if (ctx.block.entryCount != 0) return {};
  Console& con = ctx.console();
  con.print(5, 2, ".", con.cell(5, 2).attr);
  ctx.block.startAttribute = con.cell(5, 2).attr;
  titleScreen(ctx);
  ConfigFault fault;
  try {
    fault = readConfig(readFileWhole(ctx.programFile(kConfigFile)), ctx.block);
  } catch (const Error& e) {
    fault = {e.number(), "nicht lesbar oder nicht vorhanden"};
  }
  if (fault.errorNumber != 0) return fault;
  if (!ctx.block.configTexts[4].empty()) {
    // A plain copy; the directory text is only a destination. A failure goes unnoticed.
    try {
      copyFile(ctx.programFile(kHelpFile), ctx.screenFile(kHelpFile));
    } catch (const Error&) {
    }
  }
  return {};
}

}  // namespace tabulon
