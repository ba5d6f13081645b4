#include "framework/help_viewer.h"

namespace tabulon {

void bindHelpKey(Context& ctx) {
  ctx.p.keyboard.bindHelp([&ctx] { showHelp(ctx); });
  ctx.p.keyboard.enableHelp(true);
}

void showHelp(Context& ctx) { ctx.currentKey = kHilfe; }

}  // namespace tabulon
