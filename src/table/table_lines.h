// The league table as text: the heading, the column header over the view's name, and
// one line per team. The screen draws these lines; the printer and the TABL text
// export get them with a margin, between rules.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "framework/menus.h"
#include "framework/output_channel.h"
#include "season/season_data.h"
#include "season/league_table.h"

namespace tabulon {

// The views as the pop-up menu offers them, in the order of TableView.
std::span<const MenuItem> tableViewItems();
// The view's name without the menu's padding, e.g. "Heimspiele".
std::string tableViewLabel(TableView view);

// "1. Fußball - Bundesliga   Saison 1995/1996   Tabelle nach dem ##. Spieltag"; after
// match day 0 (no result yet) "... Tabelle vor dem  1. Spieltag", in the second half
// before match day N "... Tabelle vor dem ##. Spieltag" with N.
std::string tableHeading(const SeasonData& season, int upTo, TableView view = TableView::Whole);

// Where the second half has not begun, the table's place holds this line.
inline constexpr const char* kSecondHalfNotBegun = "Die Rückrunde hat noch nicht begonnen";
bool secondHalfNotBegun(const SeasonData& season, TableView view, int upTo);

// "89:24": goals for right-aligned, the colon, goals against left-aligned, each in
// three columns; a number too wide is written whole with "%" in front.
std::string goalsText(int goalsFor, int goalsAgainst);

// " Pl.  <view, 20 wide> Sp.  gw ue vl    Tore  Diff.  Pkt." (rule 2: "Punkte"), as
// wide as the lines below it.
std::string tableColumnHeader(TableView view, int pointsRule);

// Rank, long name, matches, wins, draws, losses, goals (goalsText), the difference with
// its sign and the points as the team balance shows them.
std::string tableLine(const SeasonData& season, const TableRow& row);

// Heading, an empty line, the column header, a rule, the lines (or the line that the
// second half has not begun) and a rule, each line from column 5.
std::vector<std::string> leagueTableLines(const SeasonData& season, TableView view, int upTo);

// Writes the lines, each with CR LF.
void writeLeagueTable(OutputChannel& out, const SeasonData& season, TableView view, int upTo);

// "TABL" and the season suffix: LIGA1995.BL1 gives TABL1995.BL1.
std::string tableFileName(const SeasonData& season);

}  // namespace tabulon
