/*
 * Leads the user from the season list through the match-day chooser to the entry screen and back.
 * Two nested loops carry this: the outer one loads a season, the inner one passes the match day
 * between chooser and entry screen. The chosen season stays in the EntryModule for all steps.
 */
#include "entry/e_program.h"

#include "entry/entry_screen.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "season/season_list.h"

namespace tabulon {

namespace {

bool selectSeason(EntryModule& m) {
  const SeasonListRequest req{.title = " ERGEBNISSE EINGEBEN ",
                               .question = {" Ergebnisse welcher", " Saison eingeben ?", "", ""},
                               .helpTopic = kEntryHelpTopic,
                               .startFlag = m.startFlag,
                               // Back from the chooser: the season just worked on, to load it again.
                               .preselect = m.startFlag ? "" : m.season.seasonFileName,
                               .incompleteLine = "Keine Eingabe möglich, da Spieltage u/o ",
                               .asRead = &m.asRead};
  return selectSeasonFile(m.ctx, req, m.season, m.lineList);
}

}  // namespace

ProgramOutcome runEntryModule(EntryModule& m) {
  m.ctx.block.menuChoice = kEntryMenuChoice;
  return runModule(m.ctx, [&m] {
    while (selectSeason(m)) {
      // The chooser first offers the first match day that still lacks results; after that the
      // entry screen names the next one.
      int md = firstMatchDayWithoutAllResults(m.season);
      for (;;) {
        md = chooseEntryMatchDay(m, md);
        // No match day was chosen: only the inner loop ends, and the season list follows.
        if (md == 0) {
          m.startFlag = false;
          break;
        }
        const EntryOutcome out = enterResults(m, md);
        // Returns from the function given to runModule, which leaves both loops at once.
        if (out.exit == EntryExit::Menu) return;
        md = out.nextMatchDay;
      }
    }
  });
}

ProgramOutcome runEntry(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  EntryModule m(ctx);
  if (!startGuard(ctx)) return {};
  return runEntryModule(m);
}

}  // namespace tabulon
