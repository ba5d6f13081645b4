#include "launcher/dispatch.h"

#include <system_error>

#include "framework/background.h"
#include "framework/files.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "framework/screen.h"
#include "launcher/startup.h"
#include "launcher/title_screen.h"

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
      {nullptr, false, 53, "HB"},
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

void shutdown(Context& ctx) {
  if (separateScreenFileDirectory(ctx)) {
    // Only our own files go: the help-file copy and the screen images. When the copy
    // is not there the directory is not ours to clean; the working directory never is.
    const auto help = ctx.screenFile(kHelpFile);
    std::error_code ec;
    if (std::filesystem::is_regular_file(help, ec) && std::filesystem::remove(help, ec) && !ec) {
      const auto dir = help.parent_path();
      for (const auto& name : findFiles(dir, "*.SCR")) std::filesystem::remove(dir / name, ec);
    }
  }
  titleScreen(ctx);
  const int attr = ctx.block.startAttribute;
  ctx.console().clear(makeAttr(attr % 16, attr / 16));
  ctx.console().setCursor(1, 1);
}

}  // namespace tabulon
