// The dialog " SPIELPLAN AUSGEBEN ": which match days, short or long names, separator
// lines, printer or the PLAN text file; then the output.
#pragma once
#include "results/results_module.h"

namespace tabulon {

// The options are set by a click in their box, or from the keyboard: cursor up and
// down move the terminal's cursor between the boxes, Space ticks the box it stands
// in, and k, h, r, l, t, d tick the rows that begin with that letter. s starts the
// output, m and Esc go back to the output menu; only lower-case letters act. Options
// start from their defaults each time the dialog opens and stay as they are between
// outputs.
OutputExit fixturePlanOutput(ResultsModule& m);

}  // namespace tabulon
