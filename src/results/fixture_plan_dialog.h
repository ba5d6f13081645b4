// The dialog " SPIELPLAN AUSGEBEN ": which match days, short or long names, separator
// lines, printer or the PLAN text file; then the output.
#pragma once
#include "results/results_module.h"

namespace tabulon {

// The options are set with the mouse only; the keys are s (start), m and Esc (back to
// the output menu). Options start from their defaults each time the dialog opens and
// stay as they are between outputs.
OutputExit fixturePlanOutput(ResultsModule& m);

}  // namespace tabulon
