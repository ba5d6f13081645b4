// T's screen: the league table of the loaded season after a match day, in one of
// five views, with its command bar on row 25.
#pragma once
#include "table/table_module.h"

namespace tabulon {

// How the screen was left: " Laden " (the season list again) or " Menü " / Esc (back
// to TABULON).
enum class TableExit { Load, Leave };

// Pre: the season is loaded and complete. Starts on the whole season after the last
// match day with a result.
TableExit showLeagueTable(TableModule& m);

}  // namespace tabulon
