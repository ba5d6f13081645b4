#include "season_stats/stats_lines.h"

#include <algorithm>
#include <array>

#include "framework/numeric_template.h"
#include "platform/cp437.h"
#include "season/team_balance.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr std::size_t kLabelWidth = 23;
// A line stands from column 3 inside the box: what is wider is cut there.
constexpr std::size_t kMaxLine = 77;
const std::string kMargin(4, ' ');

std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::string name(const SeasonData& s, int team) { return trimmed(s.team(team).longName); }

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// " <label, 23 wide><figure, 5 wide><rest>", cut to the line width.
std::string recordLine(const std::string& label, const std::string& figure, const std::string& rest) {
  std::string line = " " + label;
  line.resize(1 + kLabelWidth, ' ');
  line += rightAligned(figure, 5) + rest;
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  return line;
}

// Box-drawing lines by the sides they reach, so that two teams' lines in one cell join.
enum Side { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };
constexpr std::array<std::pair<char, int>, 11> kLineGlyphs{{
    {'\xC4', kLeft | kRight},                 // ─
    {'\xB3', kUp | kDown},                    // │
    {'\xBF', kLeft | kDown},                  // ┐
    {'\xC0', kUp | kRight},                   // └
    {'\xD9', kLeft | kUp},                    // ┘
    {'\xDA', kDown | kRight},                 // ┌
    {'\xC5', kLeft | kRight | kUp | kDown},   // ┼
    {'\xB4', kLeft | kUp | kDown},            // ┤
    {'\xC3', kRight | kUp | kDown},           // ├
    {'\xC2', kLeft | kRight | kDown},         // ┬
    {'\xC1', kLeft | kRight | kUp},           // ┴
}};

int sides(char glyph) {
  for (const auto& [g, s] : kLineGlyphs)
    if (g == glyph) return s;
  return 0;
}

char joined(char a, char b) {
  const int s = sides(a) | sides(b);
  for (const auto& [g, gs] : kLineGlyphs)
    if (gs == s) return g;
  return b;
}

std::string matchDayText(int md) { return formatTemplate("##. SpTg", {double(md)}); }

// The first entry on the label's line; a second entry, or "und N weitere" for more.
template <typename T, typename Line>
void addEntries(std::vector<std::string>& out, const std::string& label, const std::vector<T>& entries, Line line) {
  if (entries.empty()) {
    out.push_back(recordLine(label, "-", ""));
    return;
  }
  const auto [figure, rest] = line(entries[0]);
  out.push_back(recordLine(label, figure, rest));
  if (entries.size() == 2) {
    const auto [figure2, rest2] = line(entries[1]);
    out.push_back(recordLine("", figure2, rest2));
  } else if (entries.size() > 2) {
    out.push_back(recordLine("", "", "  und " + std::to_string(entries.size() - 1) + " weitere"));
  }
}

std::pair<std::string, std::string> matchEntry(const SeasonData& s, const RecordMatch& m) {
  return {std::to_string(m.homeGoals) + ":" + std::to_string(m.guestGoals),
          "  " + matchDayText(m.matchDay) + "  " + name(s, m.home) + " - " + name(s, m.guest)};
}

std::pair<std::string, std::string> runEntry(const SeasonData& s, const RecordRun& r) {
  return {std::to_string(r.length),
          " Spiele  " + name(s, r.team) + "  " + std::to_string(r.from) + ".-" + std::to_string(r.to) + ". SpTg"};
}

std::string bestTeam(const std::string& label, const SeasonData& s, const TableRow& r) {
  std::string points = pointsFigures(r, s.pointsRule);
  points.erase(0, points.find_first_not_of(' '));
  return recordLine(label, points,
                    " Punkte  " + name(s, r.team) + "  " + std::to_string(r.goalsFor) + ":" + std::to_string(r.goalsAgainst) +
                        " Tore");
}

std::string share(const std::string& label, int count, int matches) {
  return recordLine(label, std::to_string(count), formatTemplate(" Spiele  ###.# %", {100.0 * count / matches}));
}

}  // namespace

std::string recordsHeading(const SeasonData& season, const SeasonRecords& r) {
  return seasonTitle(season) + "   " +
         (r.lastMatchDay == 0 ? std::string("Rekorde: noch keine Ergebnisse")
                              : formatTemplate("Rekorde nach dem ##. Spieltag", {double(r.lastMatchDay)}));
}

std::vector<std::string> recordLines(const SeasonData& s, const SeasonRecords& r) {
  if (r.matches == 0) return {" Es liegen noch keine Ergebnisse vor !"};
  std::vector<std::string> out;
  const auto match = [&](const RecordMatch& m) { return matchEntry(s, m); };
  addEntries(out, "Höchster Heimsieg"_cp, r.biggestHomeWins, match);
  addEntries(out, "Höchster Auswärtssieg"_cp, r.biggestAwayWins, match);
  addEntries(out, "Torreichstes Spiel", r.mostGoalsInAMatch, match);
  addEntries(out, "Torreichster Spieltag", r.mostGoalsMatchDays, [&](int md) {
    return std::make_pair(std::to_string(r.mostGoalsOnAMatchDay), " Tore   " + matchDayText(md));
  });
  const auto run = [&](const RecordRun& x) { return runEntry(s, x); };
  addEntries(out, "Serie ohne Niederlage", r.unbeatenRuns, run);
  addEntries(out, "Serie ohne Sieg", r.winlessRuns, run);
  out.push_back(bestTeam("Beste Heimmannschaft", s, r.bestHome));
  out.push_back(bestTeam("Bestes Auswärtsteam"_cp, s, r.bestAway));
  out.push_back("");
  out.push_back(share("Heimsiege", r.homeWins, r.matches));
  out.push_back(share("Unentschieden", r.draws, r.matches));
  out.push_back(share("Auswärtssiege"_cp, r.awayWins, r.matches));
  out.push_back(recordLine("Tore pro Spiel", formatTemplate("#.##", {double(r.goals) / r.matches}),
                           "  " + std::to_string(r.goals) + " Tore in " + std::to_string(r.matches) + " Spielen"));
  return out;
}

CurveChart curveChart(const SeasonData& s, const CurvePlaces& places, int first, int second) {
  CurveChart c;
  const int n = s.teamCount, days = static_cast<int>(places.size());
  c.heading = seasonTitle(s) + "   " +
              (days == 0 ? std::string("Verlauf: noch keine Ergebnisse")
                         : formatTemplate("Verlauf bis zum ##. Spieltag", {double(days)}));
  c.legend = std::string(1, kFirstMark) + " " + name(s, first);
  if (second != 0) c.legend += "   " + std::string(1, kSecondMark) + " " + name(s, second) + "   " + kBothMark + " beide";

  const std::size_t width = days == 0 ? 4 : static_cast<std::size_t>(curveColumn(days)) + 1;
  c.axis.assign(width, ' ');
  int lastEnd = -2;
  for (int md = 1; md <= days; ++md) {
    if (md != 1 && md % 5 != 0 && md != days) continue;
    const std::string label = std::to_string(md);
    const int end = curveColumn(md), start = end - static_cast<int>(label.size()) + 1;
    if (start <= lastEnd + 1) continue;
    c.axis.replace(static_cast<std::size_t>(start), label.size(), label);
    lastEnd = end;
  }

  c.zones = tableZones(s);
  c.zoneKey = zoneKey(c.zones);
  for (int p = 1; p <= n; ++p) {
    std::string row = rightAligned(std::to_string(p), 3) + " ";
    row.resize(width, ' ');
    if (zoneAt(c.zones, p))
      for (int md = 1; md <= days; ++md) row[static_cast<std::size_t>(curveColumn(md))] = kZoneFill;
    c.rows.push_back(row);
    c.owners.emplace_back(width, CurveOwner::None);
  }

  const auto put = [&](int place, int col, char ch, CurveOwner who) {
    if (place < 1 || place > n) return;
    const auto r = static_cast<std::size_t>(place - 1), k = static_cast<std::size_t>(col);
    CurveOwner& owner = c.owners[r][k];
    if (owner != CurveOwner::None && owner != who && sides(ch) != 0 && sides(c.rows[r][k]) != 0) {
      c.rows[r][k] = joined(c.rows[r][k], ch);
      owner = CurveOwner::Both;
      return;
    }
    c.rows[r][k] = ch;
    owner = who;
  };
  const auto draw = [&](int team, char mark, CurveOwner who) {
    for (int md = 1; md <= days; ++md) {
      const int a = places[static_cast<std::size_t>(md - 1)][static_cast<std::size_t>(team)];
      const int col = curveColumn(md);
      const auto r = static_cast<std::size_t>(a - 1), k = static_cast<std::size_t>(col);
      if (a >= 1 && a <= n && c.owners[r][k] != CurveOwner::None && c.owners[r][k] != who) put(a, col, kBothMark, CurveOwner::Both);
      else put(a, col, mark, who);
      if (md == days) break;
      const int b = places[static_cast<std::size_t>(md)][static_cast<std::size_t>(team)];
      const int line = col + 1;
      if (a == b) {
        put(a, line, '\xC4', who);  // ─
        continue;
      }
      // Down the table: ┐ then │ then └; up: ┘ then │ then ┌.
      put(a, line, b > a ? '\xBF' : '\xD9', who);
      for (int p = std::min(a, b) + 1; p < std::max(a, b); ++p) put(p, line, '\xB3', who);
      put(b, line, b > a ? '\xC0' : '\xDA', who);
    }
  };
  if (second != 0 && second != first) draw(second, kSecondMark, CurveOwner::Second);
  draw(first, kFirstMark, CurveOwner::First);
  return c;
}

std::vector<std::string> recordsFileLines(const SeasonData& season, const SeasonRecords& records) {
  std::vector<std::string> out{kMargin + recordsHeading(season, records), ""};
  for (const std::string& line : recordLines(season, records)) out.push_back(line.empty() ? "" : kMargin + line);
  return out;
}

std::vector<std::string> curveFileLines(const CurveChart& c) {
  std::vector<std::string> out{kMargin + c.heading, "", kMargin + c.legend, "", trimmed(kMargin + c.axis)};
  for (const std::string& row : c.rows) out.push_back(trimmed(kMargin + row));
  if (!c.zoneKey.empty()) {
    out.push_back("");
    out.push_back(kMargin + c.zoneKey);
  }
  return out;
}

std::string statsFileName(const SeasonData& season) { return "STAT" + seasonSuffix(season); }

}  // namespace tabulon
