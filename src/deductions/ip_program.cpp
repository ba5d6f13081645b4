/*
 * Runs the program behind both the point deductions and the season notes: it lets the user choose
 * a season, opens the screen that moduleCode asks for, and returns to the season list until that
 * is left. Both screens share the season in IpModule.
 */
#include "deductions/ip_program.h"

#include "deductions/deduction_screen.h"
#include "deductions/notes_screen.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "season/season_list.h"

namespace tabulon {

namespace {

bool notes(const IpModule& m) { return m.ctx.block.moduleCode == kSeasonNotesModuleCode; }

bool selectSeason(IpModule& m) {
  // The first list gets no preselected name. Later ones get the file name of the season just
  // worked on, which is still in m.season from the last pass.
  const SeasonListRequest req{
      .title = notes(m) ? " SAISON-INFO " : " PUNKTABZUG ",
      .question = notes(m) ? std::array<const char*, 4>{" Bitte wählen Sie die", " Saison, deren Info", " bearbeitet werden", " soll."}
                           : std::array<const char*, 4>{" Bitte wählen Sie die", " Saison, deren Punkt-", " abzüge bearbeitet", " werden sollen."},
      .helpTopic = notes(m) ? "saisinfo" : "pktabzg",
      .startFlag = m.startFlag,
      .preselect = m.startFlag ? std::string() : m.season.seasonFileName,
      .incompleteLine = "Keine Änderung möglich, da Spieltage u/o",
      .asRead = nullptr};
  return selectSeasonFile(m.ctx, req, m.season, m.lineList);
}

}  // namespace

ProgramOutcome runIpModule(IpModule& m) {
  m.ctx.block.menuChoice = kExtraMenuChoice;
  return runModule(m.ctx, [&m] {
    while (selectSeason(m)) {
      if (notes(m)) editSeasonNotes(m);
      else editDeductions(m);
      // Cleared only after a screen was left, so the next list counts as a return and not as a
      // start.
      m.startFlag = false;
    }
  });
}

ProgramOutcome runIp(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  IpModule m(ctx);
  if (!startGuard(ctx)) return {};
  return runIpModule(m);
}

}  // namespace tabulon
