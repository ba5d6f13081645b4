#include "launcher/dispatch.h"

#include <system_error>

#include "framework/background.h"
#include "framework/files.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "framework/screen.h"
#include "launcher/startup.h"
#include "launcher/title_screen.h"
#include "platform/errors.h"

namespace tabulon {

const DispatchEntry& dispatchEntry(Function f) {
  static const DispatchEntry table[] = {
      {" SAISONDATEI ", false, 11, "S"},
      {" ERGEBNISSE EINGEBEN ", false, 21, "E"},
      {" ERGEBNISSE AUSGEBEN ", false, 22, "R"},
      {" TABELLE AUSGEBEN ", false, 3100, "T"},
      {" SAISONSTATISTIK ", false, 41, "SS"},
      {" GESAMTSTATISTIK ", false, 42, "GS"},
      {" KONFIGURIEREN ", false, 45, "K"},
      {" PUNKTABZUG ", true, 51, "IP"},
      {" SAISON-INFO-DATEI ", true, 52, "IP"},
      {nullptr, false, kManualModuleCode, "HB"},
      {" CHAMPIONS LEAGUE ", true, 54, "CL"},
      {" TOTO - SPIEL ", true, 55, "TOTO"},
      {nullptr, false, std::nullopt, "WM"},
  };
  return table[static_cast<int>(f)];
}

void writeModuleTitle(Context& ctx, const std::string& title) {
  ctx.console().fill(1, 15, 66, ' ', normalAttr(ctx));
  ctx.console().print(1, 19, title, normalAttr(ctx));
}

void dispatch(Context& ctx, Function f) {
  const DispatchEntry& e = dispatchEntry(f);
  if (e.title) writeModuleTitle(ctx, e.title);
  if (e.background) backgroundRedraw(ctx);
  if (e.code) ctx.block.moduleCode = *e.code;
  switchProgram(ctx, e.program);
}

namespace {

// Only the names this system writes go, as it writes them: the screen images, and the
// help file while it is still the copy of the working directory's that start-up made.
// When the copy is not there the directory is not ours to clean; the working directory
// never is.
void cleanScreenFileDirectory(Context& ctx) {
  // Any failure ends the cleanup; the shutdown goes on.
  try {
    const auto copy = ctx.screenFile(kHelpFile);
    const std::string copied = readFileWhole(copy, kMaxHelpFileBytes);
    std::error_code ec;
    for (const auto& image : {messageBoxImage(ctx, 0), messageBoxImage(ctx, 1), ctx.screenFile(kHelpScreenImage)})
      std::filesystem::remove(image, ec);
    if (copied == readFileWhole(ctx.workFile(kHelpFile), kMaxHelpFileBytes)) std::filesystem::remove(copy, ec);
  } catch (const Error&) {
  }
}

}  // namespace

void shutdown(Context& ctx) {
  if (separateScreenFileDirectory(ctx)) cleanScreenFileDirectory(ctx);
  titleScreen(ctx);
  const int attr = ctx.block.startAttribute;
  ctx.console().clear(makeAttr(attr % 16, attr / 16));
  ctx.console().setCursor(1, 1);
}

}  // namespace tabulon
