/*
 * Wires R together: it builds the context and the module state, plugs in the output functions and
 * alternates between season list and output menu until one of them ends the loop.
 */
#include "results/r_program.h"

#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "results/fixture_plan_dialog.h"
#include "results/match_day_results.h"
#include "results/output_menu.h"
#include "results/results_matrix.h"
#include "results/season_selection.h"
#include "results/single_pairing.h"
#include "results/team_results.h"

namespace tabulon {

// The index must match the item's position in the output menu.
OutputFunctions outputFunctions() {
  OutputFunctions table{};
  table[1] = resultsMatrix;
  table[2] = showTeamResults;
  table[3] = showMatchDayResults;
  table[4] = singlePairing;
  table[5] = fixturePlanOutput;
  return table;
}

ProgramOutcome runResultsModule(ResultsModule& m) {
  // Esc in the season list ends the loop, and so does LeaveModule from the menu; Selection brings
  // the season list back.
  return runModule(m.ctx, [&m] {
    while (selectSeasonFile(m) && showOutputMenu(m) == MenuExit::Selection) {
    }
  });
}

ProgramOutcome runResults(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  ResultsModule m(ctx);
  if (!startGuard(ctx)) return {};
  m.outputs = outputFunctions();
  return runResultsModule(m);
}

}  // namespace tabulon
