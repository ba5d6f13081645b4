#include "table/table_lines.h"

#include <array>

#include "framework/numeric_template.h"
#include "platform/cp437.h"
#include "season/leagues.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr std::array<MenuItem, 5> kViews{{
    {" Gesamte Saison ", 'G', ""},
    {" Heimspiele     ", 'H', ""},
    {" Auswärtsspiele ", 'A', ""},
    {" Vorrunde       ", 'V', ""},
    {" Rückrunde      ", 'R', ""},
}};

constexpr int kNameWidth = 20;
const std::string kMargin(4, ' ');

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// "+65", "-3", "0", right-aligned in four columns.
std::string difference(int d) {
  const std::string text = d > 0 ? "+" + std::to_string(d) : std::to_string(d);
  return text.size() < 4 ? std::string(4 - text.size(), ' ') + text : text;
}

}  // namespace

std::span<const MenuItem> tableViewItems() { return kViews; }

std::string tableViewLabel(TableView view) {
  std::string label = cp437::fromUtf8(kViews[static_cast<std::size_t>(view) - 1].text);
  label.erase(0, 1);
  label.erase(label.find_last_not_of(' ') + 1);
  return label;
}

bool secondHalfNotBegun(const SeasonData& season, TableView view, int upTo) {
  return view == TableView::SecondHalf && upTo < season.teamCount;
}

std::string goalsText(int goalsFor, int goalsAgainst) {
  std::string against = std::to_string(goalsAgainst);
  if (against.size() > 3) against = "%" + against;
  return formatTemplate("###:", {double(goalsFor)}) + padded(against, 3);
}

std::string tableHeading(const SeasonData& season, int upTo, TableView view) {
  const std::string when =
      secondHalfNotBegun(season, view, upTo) ? formatTemplate("Tabelle vor dem ##. Spieltag", {double(season.teamCount)})
      : upTo == 0                            ? "Tabelle vor dem  1. Spieltag"
                                             : formatTemplate("Tabelle nach dem ##. Spieltag", {double(upTo)});
  return seasonTitle(season) + "   " + when;
}

std::string tableColumnHeader(TableView view, int pointsRule) {
  return " Pl.  " + padded(tableViewLabel(view), kNameWidth) + " Sp.  gw ue vl    Tore  Diff." +
         (pointsRule == 2 ? " Punkte" : "  Pkt.");
}

std::string tableLine(const SeasonData& season, const TableRow& row) {
  return formatTemplate(" ##.  &  ##  ## ## ##  &  ",
                        {double(row.rank), padded(season.team(row.team).longName, kNameWidth), double(row.matches()),
                         double(row.wins), double(row.draws), double(row.losses),
                         goalsText(row.goalsFor, row.goalsAgainst)}) +
         difference(row.goalDifference()) + "  " + pointsFigures(row, season.pointsRule);
}

std::vector<std::string> leagueTableLines(const SeasonData& season, TableView view, int upTo) {
  const std::string header = tableColumnHeader(view, season.pointsRule);
  const std::string rule = kMargin + std::string(header.size(), '\xC4');
  std::vector<std::string> lines{kMargin + tableHeading(season, upTo, view), "", kMargin + header, rule};
  if (secondHalfNotBegun(season, view, upTo))
    lines.push_back(kMargin + "      " + cp437::fromUtf8(kSecondHalfNotBegun));
  else
    for (const TableRow& row : leagueTable(season, view, upTo)) lines.push_back(kMargin + tableLine(season, row));
  lines.push_back(rule);
  return lines;
}

void writeLeagueTable(OutputChannel& out, const SeasonData& season, TableView view, int upTo) {
  for (const std::string& line : leagueTableLines(season, view, upTo)) out.line(line);
}

std::string tableFileName(const SeasonData& season) { return "TABL" + seasonSuffix(season); }

}  // namespace tabulon
