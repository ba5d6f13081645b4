#include "launcher/title_screen.h"

#include "framework/input.h"
#include "framework/screen.h"
#include "platform/cp437.h"

namespace tabulon {
namespace {

// TABULON 2.5 in lower-half blocks, seven rows of 75 cells.
constexpr const char* kLogo[7] = {
#include "launcher/logo.inc"
};

}  // namespace

void titleScreen(Context& ctx) {
  if (ctx.block.entryCount > 1) return;
  Console& con = ctx.console();
  con.setCursor(1, 1);
  const bool shortForm = ctx.block.moduleCode == 299;
  windowFrame(ctx, shortForm ? 4 : 2, 2, 76, shortForm ? 18 : 22, makeAttr(4, 0));
  for (int i = 0; i < 7; ++i) con.print(3 + i, 4, kLogo[i], makeAttr(11, 0));
  con.print(12, 21, cp437::fromUtf8("Die Verwaltung der 1. Fußball - Bundesliga"), makeAttr(14, 0));
  if (shortForm) {
    // No pause follows: the frame goes to the terminal before the menu is drawn over it.
    con.flush();
    return;
  }
  pauseForKey(ctx, std::chrono::seconds(5));
}

}  // namespace tabulon
