// GS's screens: the all-time table of one league, and one club's seasons, with the
// command bar on row 25.
#pragma once
#include "all_time/all_time_module.h"

namespace tabulon {

// The league first (BL1 preselected; no question when DATEN holds one league only),
// then its table, until the user leaves with " Menü " or Esc. With no season file in
// DATEN a message says so. A missing DATEN fails with Error 76.
void showAllTime(AllTimeModule& m);

}  // namespace tabulon
