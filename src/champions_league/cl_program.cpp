#include "champions_league/cl_program.h"

#include "champions_league/season_menu.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "season/tournament_list.h"

namespace tabulon {

namespace {

bool selectSeason(ClModule& m) {
  TournamentListRequest req;
  req.kind = TournamentKind::ChampionsLeague;
  req.title = " CHAMPIONS LEAGUE ";
  req.question = {" Bitte wählen Sie die", " Saison der Champions", " League.", ""};
  req.helpTopic = kChampionsLeagueHelpTopic;
  return selectSessionTournament(m.session, req);
}

}  // namespace

ProgramOutcome runClModule(ClModule& m) {
  m.ctx.block.menuChoice = kClMenuChoice;
  return runModule(m.ctx, [&m] {
    while (selectSeason(m)) {
      const SeasonMenuExit exit = runSeasonMenu(m);
      if (exit == SeasonMenuExit::Leave) return;
      if (exit == SeasonMenuExit::Load) m.session.startFlag = false;
    }
  });
}

ProgramOutcome runChampionsLeague(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  ClModule m(ctx);
  if (!startGuard(ctx)) return {};
  return runClModule(m);
}

}  // namespace tabulon
