#include "manual/hb_program.h"

#include "framework/files.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "framework/screen.h"
#include "manual/manual_screen.h"
#include "platform/errors.h"

namespace tabulon {

namespace {

// The screen as HB found it (the EXTRA pop-up over TABULON's desktop), back before
// the switch.
class ScreenKept {
 public:
  explicit ScreenKept(Context& ctx) : ctx_(ctx), cells_(ctx.console().cells()) {}
  void putBack() { ctx_.console().setCells(cells_); }

 private:
  Context& ctx_;
  CellGrid cells_;
};

}  // namespace

ProgramOutcome runManualModule(Context& ctx) {
  ScreenKept found(ctx);
  decodeColourScheme(ctx);
  try {
    const auto manual = parseManual(readFileWhole(ctx.workFile(kManualFile), kMaxManualBytes));
    if (manual.empty()) throw Error(errc::kFileNotFound, kManualFile);
    ManualView view;
    showManual(ctx, manual, view);
  } catch (const Error& e) {
    showErrorMessage(ctx, e.number());
  }
  found.putBack();
  try {
    switchProgram(ctx, "TABULON");
  } catch (const Error& e) {
    showErrorMessage(ctx, e.number());
    return {1, "kann nicht zu TABULON zur\xc3\xbc" "ckkehren (FEHLER NR. " + std::to_string(e.number()) + ")"};
  }
}

ProgramOutcome runManual(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  if (!startGuard(ctx)) return {};
  ctx.block.helpTopic = "handbuch";
  return runManualModule(ctx);
}

}  // namespace tabulon
