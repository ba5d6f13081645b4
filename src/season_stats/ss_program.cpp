#include "season_stats/ss_program.h"

#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "season/season_list.h"
#include "season_stats/stats_screen.h"

namespace tabulon {

namespace {

bool selectSeason(StatsModule& m) {
  SeasonListRequest req;
  req.title = " SAISONSTATISTIK ";
  req.question = {" Bitte wählen Sie die", " Datei, deren Stati-", " stik ausgegeben", " werden soll."};
  req.helpTopic = "saisstat";
  req.startFlag = m.startFlag;
  // " Laden " comes back to the season just shown, as in T.
  if (!m.startFlag) req.preselect = m.season.seasonFileName;
  return selectSeasonFile(m.ctx, req, m.season, m.lineList);
}

}  // namespace

ProgramOutcome runSeasonStatsModule(StatsModule& m) {
  m.ctx.block.menuChoice = kStatisticsMenuChoice;
  return runModule(m.ctx, [&m] {
    while (selectSeason(m) && showSeasonStats(m) == StatsExit::Load) {
    }
  });
}

ProgramOutcome runSeasonStats(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  StatsModule m(ctx);
  if (!startGuard(ctx)) return {};
  return runSeasonStatsModule(m);
}

}  // namespace tabulon
