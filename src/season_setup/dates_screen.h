// The second screen of a season: the date of every match day, dd.mm.yyyy, first half
// on the left and second half on the right, each with its weekday. A date is checked
// as a day of the calendar when its field is left; " Ab hier wöchentlich " sets the
// dates after the highlighted one a week apart from it.
#pragma once
#include "season_setup/setup_module.h"

namespace tabulon {

SetupStep datesScreen(SeasonSetupModule& m);

}  // namespace tabulon
