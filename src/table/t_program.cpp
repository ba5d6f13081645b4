#include "table/t_program.h"

#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "season/season_list.h"
#include "table/table_screen.h"

namespace tabulon {

namespace {

bool selectSeason(TableModule& m) {
  const SeasonListRequest req{" TABELLE AUSGEBEN ",
                               {" Bitte wählen Sie die", " Datei, deren Tabelle", " ausgegeben werden", " soll."},
                               "tab",
                               m.startFlag,
                               m.startFlag ? "" : m.season.seasonFileName};
  return selectSeasonFile(m.ctx, req, m.season, m.lineList);
}

}  // namespace

ProgramOutcome runTableModule(TableModule& m) {
  m.ctx.block.menuChoice = kTableMenuChoice;
  return runModule(m.ctx, [&m] {
    while (selectSeason(m) && showLeagueTable(m) == TableExit::Load) {
    }
  });
}

ProgramOutcome runTable(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  TableModule m(ctx);
  if (!startGuard(ctx)) return {};
  return runTableModule(m);
}

}  // namespace tabulon
