// The first screen of a season: one line per team with its 5-character label (unique
// in the season), long name (20) and the two further characters of its short name;
// the favourite in its colours. " Übernehmen " takes the teams of another season,
// " Favorit " makes the highlighted team the favourite and picks its colours.
#pragma once
#include "season_setup/setup_module.h"

namespace tabulon {

SetupStep teamsScreen(SeasonSetupModule& m);

// The colour chooser of the favourite, for team `team`: foreground from the 16
// colours, background from 0..7, shown as they will look. True when chosen (the
// season then holds the favourite, or none after Entf), false after Esc.
bool chooseFavourite(SeasonSetupModule& m, int team);

}  // namespace tabulon
