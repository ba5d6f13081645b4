// The list of tournament files of one competition, the first screen of CL and of WM:
// the files CL????.TUR or WM????.TUR of DATEN, sorted, the running Champions League
// season or the newest World Cup preselected; the chosen one is loaded.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "framework/context.h"
#include "platform/platform.h"
#include "season/season_data.h"
#include "season/tournament.h"
#include "season/tournament_session.h"

namespace tabulon {

enum class TournamentKind { ChampionsLeague, WorldCup };

// "CL????.TUR" or "WM????.TUR".
const char* tournamentFilePattern(TournamentKind kind);

struct TournamentFiles {
  std::vector<std::string> names;  // the names of `kind`, in byte order
  int preselected = 0;             // index into names; 0 where there is none
};

// Of the names in DATEN (as a directory search gives them, any order), those of
// `kind`, sorted. Preselected: for the Champions League the season running `today`
// (it begins in July: before July the one that began last year), else the latest
// before it, else the first; for the World Cup the newest.
TournamentFiles tournamentFiles(const std::vector<std::string>& namesInDaten, TournamentKind kind, Date today);

struct TournamentListRequest {
  TournamentKind kind = TournamentKind::ChampionsLeague;
  const char* title = "";                 // row 5 (UTF-8), e.g. " CHAMPIONS LEAGUE "
  std::array<const char*, 4> question{};  // rows 7-10 (UTF-8)
  const char* helpTopic = "";
  // While it is set, configNumbers[8] = 1 loads the preselected file at once.
  bool startFlag = true;
  // A file name to preselect instead, where it is listed (coming back to the one shown).
  std::string preselect;
  // Receives the loaded file's bytes, for a module that writes it back.
  std::string* asRead = nullptr;
};

// Runs the list until a tournament is loaded into `tournament` (true) or the user
// presses Esc (false). A file that does not load brings the alert message with the
// reader's reason and the list again. `files` holds the listed names, 1..count. A
// missing DATEN fails with Error 76.
bool selectTournamentFile(Context& ctx, const TournamentListRequest& req, Tournament& tournament, LineList& files);

// The list for a module's session: its start flag, its bytes as read, its list of
// names; back from " Laden " the tournament just shown is preselected.
bool selectSessionTournament(TournamentSession& s, TournamentListRequest req);

}  // namespace tabulon
