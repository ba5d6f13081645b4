#include "prediction_game/round_file.h"

#include "framework/files.h"
#include "framework/frame.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/file_io.h"

namespace tabulon {

using cp437::operator""_cp;

std::string roundFileName(const TotoModule& m) { return tipFileName(m.competition); }

bool readRoundFile(TotoModule& m) {
  m.roundFile = tipFilePath(m.competition, m.ctx.workDir);
  m.roundAsRead.reset();
  m.round = TipRound{};
  const std::string name = m.competition;
  m.round.competition = name;
  if (m.roundFile.empty()) return false;
  try {
    m.roundAsRead = readFileIfPresent(m.roundFile, kMaxTipFileBytes);
  } catch (const Error& e) {
    m.roundFile.clear();
    static_assert(kMaxTipFileBytes == 1 << 20, "the limit the message names");
    if (refusedForSize(e))
      showUnreadable(m.ctx, "Tipprunde " + roundFileName(m), "gr\x94\xe1" "er als 1 MB");
    else
      showErrorMessage(m.ctx, e.number());
    return false;
  }
  if (!m.roundAsRead) return false;
  std::string why;
  if (!readTipRound(*m.roundAsRead, m.round, why)) {
    // The file stays as it is: nothing of it is shown, so no save can drop a part.
    m.roundFile.clear();
    m.roundAsRead.reset();
    showUnreadable(m.ctx, "Tipprunde " + roundFileName(m), why);
    return false;
  }
  // The file's place names the season it belongs to.
  m.round.competition = name;
  return true;
}

void showUnreadable(Context& ctx, const std::string& what, const std::string& why) {
  showMessage(ctx, {what + " nicht lesbar:", why.substr(0, 70), "Taste ..."}, true);
}

bool saveTotoFile(Context& ctx, const std::filesystem::path& file, std::optional<std::string>& asRead,
                  const std::string& bytes, std::size_t maxBytes) {
  try {
    if (file.empty()) throw Error(errc::kBadFileName, "");
    if (saveFileAsRead(file, asRead, bytes, maxBytes)) return true;
  } catch (const Error& e) {
    // The old file is as it was: what was typed stays for another try.
    showErrorMessage(ctx, e.number());
    return false;
  }
  showMessage(ctx,
              {"Die Datei " + file.filename().string() + " wurde inzwischen", "von einem anderen Programm geändert."_cp,
               "Nicht gespeichert. Taste ..."},
              true);
  return false;
}

bool saveRound(TotoModule& m, const TipRound& updated) {
  if (!saveTotoFile(m.ctx, m.roundFile, m.roundAsRead, tipRoundText(updated), kMaxTipFileBytes)) return false;
  m.round = updated;
  return true;
}

}  // namespace tabulon
