// The round's file as the screens read and save it: whole, and never over a file that
// another program changed since it was read.
#pragma once
#include "prediction_game/toto_module.h"

namespace tabulon {

// Writes `bytes` whole into `file` as saveFileAsRead does (a file made where there was
// none; `asRead` then `bytes`). True when written; false after telling the user why
// not: the file changed on disk meanwhile, or the write failed (its numbered message;
// an empty path as a bad file name). The file and `asRead` then stay as they were.
bool saveTotoFile(Context& ctx, const std::filesystem::path& file, std::optional<std::string>& asRead,
                  const std::string& bytes, std::size_t maxBytes);

// The alert that a file of TOTO's is not read: `what` ("Tipprunde TIPP2025.BL1")
// "nicht lesbar:" over `why`, its first 70 characters.
void showUnreadable(Context& ctx, const std::string& what, const std::string& why);

// Reads the round of m.competition from its file into m (m.round, m.roundFile,
// m.roundAsRead). True when there is a round; false when there is none yet
// (m.roundAsRead nullopt) or the file cannot be read or is no round (after its
// message, the line at fault named; m.roundFile is then empty and the file untouched).
bool readRoundFile(TotoModule& m);

// Writes `updated` whole into the round's file (made where there is none yet). True
// when written, and m.round is `updated`; false after telling the user why not: the
// file changed on disk meanwhile, or the write failed (its numbered message). The
// caller keeps what was typed.
bool saveRound(TotoModule& m, const TipRound& updated);

// The round's file name, "TIPP2025.BL1".
std::string roundFileName(const TotoModule& m);

}  // namespace tabulon
