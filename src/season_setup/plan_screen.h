// The third screen of a season: the fixture plan of the first half, one match day at
// a time (the second half is the first with home and guest exchanged). " Erzeugen "
// makes the whole first half anew (roundRobinFirstHalf); Enter on a slot picks its
// team from the list, " Tauschen " exchanges home and guest of the highlighted
// pairing. A pairing with a result stays as it is.
#pragma once
#include "season_setup/setup_module.h"

namespace tabulon {

SetupStep planScreen(SeasonSetupModule& m);

}  // namespace tabulon
