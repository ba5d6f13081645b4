#include "prediction_game/round_menu.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "framework/background.h"
#include "framework/files.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/padding.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "prediction_game/players_screen.h"
#include "prediction_game/round_file.h"
#include "prediction_game/rule_screen.h"
#include "prediction_game/standings_screen.h"
#include "prediction_game/tips_screen.h"
#include "season/point_deductions.h"
#include "season/season_list.h"
#include "season/tournament_list.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

enum RoundItem { kPlayers = 1, kTips, kStandings, kRule, kLoad, kBack };
// As wide as the title on the frame, "[ TPWM2026.TUR ]", and its corner.
constexpr std::array<MenuItem, 6> kRoundMenu{{
    {" Mitspieler      ", 'M', kTotoHelpTopic},
    {" Tipps           ", 'T', kTotoHelpTopic},
    {" Stand           ", 'S', kTotoHelpTopic},
    {" Punkteregel     ", 'P', kTotoHelpTopic},
    {" Laden           ", 'L', kTotoHelpTopic},
    {" Zurück          ", 'Z', kTotoHelpTopic},
}};

// What a round may be over: a season, or a tournament of a kind.
enum Kind { kSeason = 1, kChampionsLeague, kWorldCup };
constexpr std::array<MenuItem, 3> kKinds{{
    {" Bundesliga-Saison ", 'B', kTotoHelpTopic},
    {" Champions League  ", 'C', kTotoHelpTopic},
    {" Weltmeisterschaft ", 'W', kTotoHelpTopic},
}};

// Whether DATEN holds a tournament file: only then is the kind asked.
bool tournamentFilesThere(const Context& ctx) {
  const std::filesystem::path dir = ctx.workDir / kSeasonDirectory;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return false;
  return !findFiles(dir, kChampionsLeaguePattern).empty() || !findFiles(dir, kWorldCupPattern).empty();
}

// The file of the round: from the season list, or from the list of a tournament kind.
bool selectCompetition(TotoModule& m, int kind) {
  const std::string preselect = m.startFlag ? "" : m.competition;
  if (kind == kSeason) {
    const SeasonListRequest req{.title = " TIPPRUNDE ",
                                 .question = {" Bitte wählen Sie die", " Saison der Tipp-", " runde.", ""},
                                 .helpTopic = kTotoHelpTopic,
                                 .startFlag = m.startFlag,
                                 .preselect = m.overTournament ? "" : preselect,
                                 .incompleteLine = "Keine Tipps möglich, da Spieltage u/o   ",
                                 .asRead = nullptr};
    if (!selectSeasonFile(m.ctx, req, m.season, m.lineList)) return false;
    m.competition = trimmed(m.season.seasonFileName);
    m.overTournament = false;
    m.schedule = tipScheduleOf(m.season, loadDeductions(m.season, m.ctx.workDir));
    return true;
  }
  const TournamentListRequest req{
      .kind = kind == kWorldCup ? TournamentKind::WorldCup : TournamentKind::ChampionsLeague,
      .title = " TIPPRUNDE ",
      .question = {" Bitte wählen Sie das", " Turnier der Tipp-", " runde.", ""},
      .helpTopic = kTotoHelpTopic,
      .startFlag = m.startFlag,
      .preselect = m.overTournament ? preselect : "",
      .asRead = nullptr};
  if (!selectTournamentFile(m.ctx, req, m.tournament, m.lineList)) return false;
  m.competition = m.tournament.fileName;
  m.overTournament = true;
  m.schedule = tipScheduleOf(m.tournament);
  return true;
}

// Below TOTO's first menu; 0 after Esc.
int chooseKind(Context& ctx, int selection) {
  ctx.block.helpTopic = kTotoHelpTopic;
  return popupChoice(ctx, kKinds, {6, 58, "", false}, selection);
}

// There is no round for the season yet: made on request, and saved at once.
bool makeRound(TotoModule& m) {
  Context& ctx = m.ctx;
  const std::string name = roundFileName(m);
  const std::array<MenuItem, 2> items{{{" Neue Tipprunde anlegen ", 'N', kTotoHelpTopic},
                                       {" Zurück                 ", 'Z', kTotoHelpTopic}}};
  if (popupChoice(ctx, items, {9, 28, "[ Keine Tipprunde ]", false}, 1) != 1) return false;
  if (!saveRound(m, m.round)) return false;
  showMessage(ctx, {std::string(m.overTournament ? "Die Tipprunde zum Turnier " : "Die Tipprunde zur Saison ") +
                        m.round.competition,
                    "ist in DATEN/" + name + " angelegt.",
                    "Taste ..."},
              false);
  return true;
}

int roundMenu(TotoModule& m, int selection) {
  Context& ctx = m.ctx;
  ctx.block.helpTopic = kTotoHelpTopic;
  backgroundRedraw(ctx);
  // The menu's saved area goes to slot 1, whatever was left on the stack.
  ctx.block.windowDepth = 0;
  return popupChoice(ctx, kRoundMenu, {7, 39, "[ " + roundFileName(m) + " ]", true}, selection);
}

}  // namespace

void runPredictionRounds(TotoModule& m) {
  const bool askKind = tournamentFilesThere(m.ctx);
  int kind = m.overTournament ? (m.tournament.fileName.rfind("WM", 0) == 0 ? kWorldCup : kChampionsLeague) : kSeason;
  for (;;) {
    if (askKind) {
      kind = chooseKind(m.ctx, kind);
      if (kind == 0) return;
    }
    while (selectCompetition(m, kind)) {
      const bool there = readRoundFile(m);
      if (!there && (m.roundFile.empty() || !makeRound(m))) continue;
      int selection = there ? kTips : kPlayers;
      for (bool open = true; open;) {
        selection = roundMenu(m, selection);
        switch (selection) {
          case kPlayers: editPlayers(m); break;
          case kTips: enterTips(m); break;
          case kStandings: showStandings(m); break;
          case kRule: editRule(m); break;
          case kLoad:
            m.startFlag = false;
            open = false;
            break;
          case kBack:
            m.startFlag = false;
            return;
          default:  // Esc
            open = false;
            break;
        }
      }
    }
    if (!askKind) return;
    // Esc in the list: the kinds again, over TOTO's first menu.
    backgroundRedraw(m.ctx);
  }
}

}  // namespace tabulon
