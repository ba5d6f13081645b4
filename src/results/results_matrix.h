// The output function " Ergebnis-Matrix ": the mode choice, the matrix on screen
// with its command bar (scrolling, stripes, " DRuck ", " Neu ", " Menü "), the
// printed matrix and the text file "MATR" + the season's suffix.
#pragma once
#include "results/results_module.h"

namespace tabulon {

// Pre: as for every output function. Comes back to the output menu. The lines live
// in lineList and the mode in m.matrixMode while the user stays in the matrix, so
// " Neu " with the same mode shows the matrix as it was.
OutputExit resultsMatrix(ResultsModule& m);

}  // namespace tabulon
