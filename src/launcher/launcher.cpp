#include "launcher/launcher.h"

#include "framework/context.h"
#include "framework/frame.h"
#include "framework/screen.h"
#include "launcher/dispatch.h"
#include "launcher/main_menu.h"
#include "launcher/startup.h"
#include "platform/errors.h"

namespace tabulon {

ProgramOutcome runLauncher(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  if (ConfigFault fault = launcherStartup(ctx); fault.errorNumber != 0) {
    // Without a usable configuration there is no menu to go to: end in the colours
    // the launcher found (startup has shown the message).
    const int attr = ctx.block.startAttribute;
    ctx.console().clear(makeAttr(attr % 16, attr / 16));
    return {1, std::string(kConfigFile) + ": " + fault.what};
  }
  for (;;) {
    try {
      menuStart(ctx);
      menuRedraw(ctx);
      menuLoop(ctx);
      shutdown(ctx);
      return {};
    } catch (const Error& e) {
      // The generic error handler: the message, then the menu start again.
      showErrorMessage(ctx, e.number());
    }
  }
}

}  // namespace tabulon
