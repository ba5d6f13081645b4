#include "season_stats/stats_lines.h"

#include <algorithm>
#include <array>

#include "framework/numeric_template.h"
#include "framework/padding.h"
#include "platform/cp437.h"
#include "season/team_balance.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

const char* const kNoResultsYet = " Es liegen noch keine Ergebnisse vor !";
constexpr std::size_t kLabelWidth = 23;
// A line stands from column 3 inside the box: what is wider is cut there.
constexpr std::size_t kMaxLine = 77;
const std::string kMargin(4, ' ');

std::string longName(const SeasonData& s, int team) { return trimmed(s.team(team).longName); }

// The five-character label, its fillers (code 255) as blanks.
std::string shortName(const SeasonData& s, int team) {
  std::string label = s.team(team).shortName.substr(0, 5);
  for (char& c : label)
    if (c == '\xFF') c = ' ';
  return trimmed(label);
}

// " <label, 23 wide><figure, 5 wide><rest>".
std::string recordLine(const std::string& label, const std::string& figure, const std::string& rest) {
  std::string line = " " + label;
  line.resize(1 + kLabelWidth, ' ');
  return line + rightAligned(figure, 5) + rest;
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

// One record line's figure and what follows it, with the teams' long names and with
// their short ones.
struct Entry {
  std::string figure, rest, shortRest;
};

// A record with every entry that holds it; a line of its own (the best teams, the
// shares) is a record of one entry. No entry: "-" after the label, or an empty line
// where the label is empty too.
struct Record {
  std::string label;
  std::vector<Entry> entries;
};

template <typename T, typename MakeEntry>
Record record(const std::string& label, const std::vector<T>& holders, MakeEntry entry) {
  Record r{label, {}};
  for (const T& h : holders) r.entries.push_back(entry(h));
  return r;
}

Record oneLine(const std::string& label, const std::string& figure, const std::string& rest) {
  return {label, {{figure, rest, rest}}};
}

std::vector<Record> records(const SeasonData& s, const SeasonRecords& r) {
  // The text of an entry as `text(name)` makes it, with either form of the names.
  const auto both = [&s](const std::string& figure, const auto& text) {
    return Entry{figure, text([&s](int t) { return longName(s, t); }), text([&s](int t) { return shortName(s, t); })};
  };
  const auto match = [&](const RecordMatch& m) {
    return both(std::to_string(m.homeGoals) + ":" + std::to_string(m.guestGoals), [&](const auto& name) {
      return "  " + matchDayText(m.matchDay) + "  " + name(m.home) + " - " + name(m.guest);
    });
  };
  const auto run = [&](const RecordRun& x) {
    return both(std::to_string(x.length), [&](const auto& name) {
      return " Spiele  " + name(x.team) + "  " + std::to_string(x.from) + ".-" + std::to_string(x.to) + ". SpTg";
    });
  };
  const auto best = [&](const std::string& label, const TableRow& t) {
    std::string points = pointsFigures(t, s.pointsRule);
    points.erase(0, points.find_first_not_of(' '));
    return Record{label, {both(points, [&](const auto& name) {
                    return " Punkte  " + name(t.team) + "  " + std::to_string(t.goalsFor) + ":" +
                           std::to_string(t.goalsAgainst) + " Tore";
                  })}};
  };
  const auto share = [&](const std::string& label, int count) {
    return oneLine(label, std::to_string(count), formatTemplate(" Spiele  ###.# %", {100.0 * count / r.matches}));
  };
  return {
      record("Höchster Heimsieg"_cp, r.biggestHomeWins, match),
      record("Höchster Auswärtssieg"_cp, r.biggestAwayWins, match),
      record("Torreichstes Spiel", r.mostGoalsInAMatch, match),
      record("Torreichster Spieltag", r.mostGoalsMatchDays,
             [&](int md) {
               const std::string rest = " Tore   " + matchDayText(md);
               return Entry{std::to_string(r.mostGoalsOnAMatchDay), rest, rest};
             }),
      record("Serie ohne Niederlage", r.unbeatenRuns, run),
      record("Serie ohne Sieg", r.winlessRuns, run),
      best("Beste Heimmannschaft", r.bestHome),
      best("Bestes Auswärtsteam"_cp, r.bestAway),
      Record{},
      share("Heimsiege", r.homeWins),
      share("Unentschieden", r.draws),
      share("Auswärtssiege"_cp, r.awayWins),
      oneLine("Tore pro Spiel", formatTemplate("#.##", {double(r.goals) / r.matches}),
              "  " + std::to_string(r.goals) + " Tore in " + std::to_string(r.matches) + " Spielen"),
  };
}

// The lines of one record: an entry a line, the label on the first; `shown` entries
// at most, the rest counted as "und N weitere" on the next line. `fits`: the line
// with long names, else with short ones, else cut to the line's width.
std::vector<std::string> recordBlock(const Record& r, std::size_t shown, bool fits) {
  if (r.entries.empty()) return {r.label.empty() ? std::string() : recordLine(r.label, "-", "")};
  std::vector<std::string> out;
  for (std::size_t i = 0; i < r.entries.size() && i < shown; ++i) {
    const std::string label = i == 0 ? r.label : "";
    const Entry& e = r.entries[i];
    std::string line = recordLine(label, e.figure, e.rest);
    if (fits && line.size() > kMaxLine) {
      line = recordLine(label, e.figure, e.shortRest);
      if (line.size() > kMaxLine) line.resize(kMaxLine);
    }
    out.push_back(std::move(line));
  }
  if (shown < r.entries.size())
    out.push_back(recordLine("", "", "  und " + std::to_string(r.entries.size() - shown) + " weitere"));
  return out;
}

}  // namespace

std::string recordsHeading(const SeasonData& season, const SeasonRecords& r) {
  return seasonTitle(season) + "   " +
         (r.lastMatchDay == 0 ? std::string("Rekorde: noch keine Ergebnisse")
                              : formatTemplate("Rekorde nach dem ##. Spieltag", {double(r.lastMatchDay)}));
}

std::vector<std::string> recordLines(const SeasonData& s, const SeasonRecords& r) {
  if (r.matches == 0) return {kNoResultsYet};
  std::vector<std::string> out;
  for (const Record& record : records(s, r)) {
    const std::vector<std::string> lines = recordBlock(record, record.entries.size(), false);
    out.insert(out.end(), lines.begin(), lines.end());
  }
  return out;
}

std::vector<std::string> recordScreenLines(const SeasonData& s, const SeasonRecords& r, std::size_t rows) {
  if (r.matches == 0) return {kNoResultsYet};
  const std::vector<Record> all = records(s, r);
  std::vector<std::size_t> shown;
  std::size_t lines = 0;
  for (const Record& record : all) {
    shown.push_back(record.entries.size());
    lines += std::max<std::size_t>(record.entries.size(), 1);
  }
  // Where every holder does not fit, the record with the most holders names its first
  // and counts the others, until the lines fit (two lines a record always do).
  while (lines > rows) {
    const auto most = std::max_element(shown.begin(), shown.end());
    if (*most <= 2) break;
    lines -= *most - 2;
    *most = 1;
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::vector<std::string> block = recordBlock(all[i], shown[i], true);
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

CurveChart curveChart(const SeasonData& s, const CurvePlaces& places, int first, int second) {
  CurveChart c;
  const int n = s.teamCount, days = static_cast<int>(places.size());
  c.heading = seasonTitle(s) + "   " +
              (days == 0 ? std::string("Verlauf: noch keine Ergebnisse")
                         : formatTemplate("Verlauf bis zum ##. Spieltag", {double(days)}));
  c.legend = std::string(1, kFirstMark) + " " + longName(s, first);
  if (second != 0)
    c.legend += "   " + std::string(1, kSecondMark) + " " + longName(s, second) + "   " + kBothMark + " beide";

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
