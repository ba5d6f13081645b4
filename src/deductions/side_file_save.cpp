#include "deductions/side_file_save.h"

#include "framework/frame.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "platform/errors.h"

namespace tabulon {

using cp437::operator""_cp;

bool saveBesideSeason(Context& ctx, SideFile& file, const std::string& bytes) {
  try {
    if (saveSideFile(file, bytes)) return true;
  } catch (const Error& e) {
    showSaveFailure(ctx, "DATEN/" + file.path.filename().string(), e);
    return false;
  }
  warningBeep(ctx);
  showMessage(ctx,
              {"Die Datei " + file.path.filename().string() + " wurde inzwischen ",
               "von einem anderen Programm geändert."_cp, "Nicht gespeichert. Taste ...      "},
              true);
  return false;
}

std::optional<SideFile> readBesideSeason(Context& ctx, const std::string& prefix, const std::string& seasonFileName) {
  try {
    return readSideFile(prefix, seasonFileName, ctx.workDir);
  } catch (const Error& e) {
    showErrorMessage(ctx, e.number());
    return std::nullopt;
  }
}

}  // namespace tabulon
