// One pairing: the user picks the home and then the guest team; the match day on
// which they meet, its date and the result show.
#pragma once
#include "results/results_module.h"

namespace tabulon {

// Ends with Esc in the home-team choice, or " Beenden " / Esc after a pairing.
OutputExit singlePairing(ResultsModule& m);

}  // namespace tabulon
