#include "results/r_program.h"

#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "platform/errors.h"
#include "results/output_menu.h"
#include "results/results_matrix.h"
#include "results/season_selection.h"

namespace tabulon {

OutputFunctions outputFunctions() {
  OutputFunctions table{};
  // [2] team results, [3] match days, [4] single pairing, [5] fixture plan: plugged
  // in here as they are written.
  table[1] = resultsMatrix;
  return table;
}

void runResultsModule(ResultsModule& m) {
  try {
    while (selectSeasonFile(m) && showOutputMenu(m) == MenuExit::Selection) {
    }
  } catch (const Error& e) {
    // A print job that failed half-way is dropped: a spooler cancels it.
    m.ctx.printer.channel.reset();
    showErrorMessage(m.ctx, e.number());
  } catch (const LeaveModule&) {
    // The step that ended the module has told the user why.
  }
  moduleNormalEnd(m.ctx);
}

ProgramOutcome runResults(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  ResultsModule m(ctx);
  if (!startGuard(ctx)) return {};
  m.outputs = outputFunctions();
  runResultsModule(m);
  return {};
}

}  // namespace tabulon
