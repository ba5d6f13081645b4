#include "export_season/season_export.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "import_season/club_table.h"
#include "import_season/league_extension.h"
#include "platform/cp437.h"
#include "season/calendar.h"
#include "season/league_table.h"
#include "season/leagues.h"

namespace tabulon::exporting {

namespace {

bool digits(const std::string& s, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i)
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
  return true;
}

bool isFileDate(const std::string& d) {
  return d.size() == 10 && d[2] == '.' && d[5] == '.' && digits(d, 0, 2) && digits(d, 3, 2) && digits(d, 6, 4);
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\xff')) s.pop_back();
  return s;
}

// CP437 to UTF-8, code 255 (the fillers of short labels) as a blank.
std::string utf8(std::string cp437Text) {
  for (char& c : cp437Text)
    if (c == '\xff') c = ' ';
  return cp437::toUtf8(cp437Text);
}

std::string longName(const SeasonData& s, int t) { return utf8(trimmed(s.team(t).longName)); }

std::string padded(std::string s, std::size_t width) { return s + std::string(width - std::min(width, s.size()), ' '); }

// Both ways round each match day, in slot order.
template <typename F>
void forEachMatch(const SeasonData& s, F f) {
  for (int m = 1; m <= s.matchDayCount(); ++m)
    for (int slot = 1; slot < s.teamCount; slot += 2) f(m, s.fixture(m, slot), s.fixture(m, slot + 1));
}

// The name in the data of each club the club table knows, by long name and label.
std::string dataName(const SeasonData& s, int t) {
  static const std::map<std::pair<std::string, std::string>, std::string> names = [] {
    std::map<std::pair<std::string, std::string>, std::string> out;
    for (const auto& [name, club] : import::builtInClubTable()) out.emplace(std::pair{club.longName, club.label}, name);
    return out;
  }();
  std::string label = s.team(t).shortName.substr(0, 5);
  for (char& c : label)
    if (c == '\xff') c = ' ';
  const auto known = names.find({trimmed(s.team(t).longName), trimmed(label)});
  return known != names.end() ? known->second : longName(s, t);
}

}  // namespace

std::string isoDate(const std::string& d) {
  return d.size() == 10 ? d.substr(6, 4) + "-" + d.substr(3, 2) + "-" + d.substr(0, 2) : std::string();
}

std::string csvTextField(const std::string& text, CsvTexts texts) {
  std::string f = text;
  if (texts == CsvTexts::Neutralised && !f.empty() && std::string_view("=+-@\t\r").find(f[0]) != std::string_view::npos)
    f.insert(0, 1, '\'');
  if (f.find_first_of(",\"\r\n") == std::string::npos) return f;
  std::string out = "\"";
  for (char c : f) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

SeasonOrigin seasonOrigin(const std::string& fileName, const SeasonData& season) {
  SeasonOrigin o{fileName, 0, {}};
  std::string upper = fileName;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.size() == 12 && upper.rfind("LIGA", 0) == 0 && digits(upper, 4, 4) && upper[8] == '.') {
    o.startingYear = std::stoi(upper.substr(4, 4));
    o.extension = upper.substr(9);
  } else if (season.matchDayCount() > 0 && isFileDate(season.matchDayDate(1))) {
    o.startingYear = std::stoi(season.matchDayDate(1).substr(6, 4));
  }
  return o;
}

std::optional<std::string> incompleteness(const SeasonData& s) {
  for (int m = 1; m <= s.matchDayCount(); ++m) {
    const std::string& d = s.matchDayDate(m);
    if (!isFileDate(d)) return std::to_string(m) + ". Spieltag ohne Datum";
    // The import reads back only days of the calendar with a year of four digits.
    const int year = std::stoi(d.substr(6, 4));
    if (year < 1000 || !isCalendarDay(std::stoi(d.substr(0, 2)), std::stoi(d.substr(3, 2)), year))
      return std::to_string(m) + ". Spieltag: " + cp437::toUtf8(d) + " ist kein Kalenderdatum";
  }
  for (int m = 1; m < s.teamCount; ++m) {
    for (int slot = 1; slot <= s.teamCount; ++slot) {
      const int t = s.fixture(m, slot);
      if (t < 1 || t > s.teamCount) {
        return std::to_string(m) + ". Spieltag, Paarung " + std::to_string((slot + 1) / 2) + " ohne Mannschaft";
      }
    }
  }
  return std::nullopt;
}

std::string seasonCsv(const SeasonData& s, CsvTexts texts) {
  std::string out = "Spieltag,Datum,Heim,Gast,Tore Heim,Tore Gast\r\n";
  forEachMatch(s, [&](int m, int home, int guest) {
    const std::string& r = s.result(home, guest);
    out += std::to_string(m) + "," + isoDate(s.matchDayDate(m)) + "," + csvTextField(longName(s, home), texts) + "," +
           csvTextField(longName(s, guest), texts) + "," + (r.empty() ? "" : std::to_string(homeGoals(r))) + "," +
           (r.empty() ? "" : std::to_string(guestGoals(r))) + "\r\n";
  });
  return out;
}

std::string seasonJson(const SeasonData& s, const SeasonOrigin& origin) {
  using nlohmann::ordered_json;
  ordered_json doc;
  std::string name = import::leagueNameInData(origin.extension, origin.startingYear);
  if (name.empty()) name = origin.fileName;
  doc["name"] = name;
  ordered_json matches = ordered_json::array();
  forEachMatch(s, [&](int m, int home, int guest) {
    ordered_json match;
    match["round"] = "Matchday " + std::to_string(m);
    match["date"] = isoDate(s.matchDayDate(m));
    match["team1"] = dataName(s, home);
    match["team2"] = dataName(s, guest);
    if (const std::string& r = s.result(home, guest); !r.empty())
      match["score"]["ft"] = ordered_json::array({homeGoals(r), guestGoals(r)});
    matches.push_back(std::move(match));
  });
  doc["matches"] = std::move(matches);
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string seasonText(const SeasonData& s, const SeasonOrigin& origin, const std::vector<PointDeduction>& deductions) {
  std::vector<std::string> lines;  // CP437, made UTF-8 at the end
  char buf[160];
  const int upTo = lastPlayedMatchDay(s);
  const League* league = nullptr;
  for (const League& l : knownLeagues())
    if (l.extension == origin.extension) league = &l;
  std::snprintf(buf, sizeof buf, "%s   Saison %d/%d", league ? league->name.c_str() : origin.fileName.c_str(),
                origin.startingYear, origin.startingYear + 1);
  lines.push_back(buf);
  lines.push_back(upTo ? "Tabelle nach dem " + std::to_string(upTo) + ". Spieltag" : "Tabelle (noch kein Ergebnis)");
  lines.push_back("");
  lines.push_back(" Pl.  Mannschaft            Sp.   S   U   N    Tore  Diff.   Pkt.");
  int rankAbove = 0;
  for (const TableRow& r : leagueTable(s, TableView::Whole, upTo, deductions)) {
    const std::string points = s.pointsRule == 2 ? std::to_string(r.plusPoints) + ":" + std::to_string(r.minusPoints)
                                                 : std::to_string(r.plusPoints);
    const std::string difference = (r.goalDifference() > 0 ? "+" : "") + std::to_string(r.goalDifference());
    // A shared place shows its number once.
    char rank[16] = "    ";
    if (r.rank != rankAbove) std::snprintf(rank, sizeof rank, "%3d.", r.rank);
    rankAbove = r.rank;
    std::snprintf(buf, sizeof buf, "%s  %s %3d %3d %3d %3d %4d:%-3d %5s %6s%s", rank,
                  padded(trimmed(s.team(r.team).longName), 20).c_str(), r.matches(), r.wins, r.draws, r.losses,
                  r.goalsFor, r.goalsAgainst, difference.c_str(), points.c_str(), r.deducted ? "*" : "");
    lines.push_back(buf);
  }
  const std::vector<std::string> notes = deductionNotes(s, deductions, upTo);
  if (!notes.empty()) lines.push_back("");
  lines.insert(lines.end(), notes.begin(), notes.end());
  for (int m = 1; m <= s.matchDayCount(); ++m) {
    lines.push_back("");
    lines.push_back(std::to_string(m) + ". Spieltag   " + s.matchDayDate(m));
    for (int slot = 1; slot < s.teamCount; slot += 2) {
      const int home = s.fixture(m, slot), guest = s.fixture(m, slot + 1);
      const std::string& r = s.result(home, guest);
      lines.push_back("  " + padded(trimmed(s.team(home).longName), 20) + " - " +
                      padded(trimmed(s.team(guest).longName), 20) + "  " +
                      (r.empty() ? "-:-" : std::to_string(homeGoals(r)) + ":" + std::to_string(guestGoals(r))));
    }
  }
  std::string out;
  for (const std::string& l : lines) out += utf8(l) + "\n";
  return out;
}

}  // namespace tabulon::exporting

namespace tabulon::exporting {

std::string tipRoundCsv(const TipRound& round, const TipSchedule& schedule, CsvTexts texts) {
  std::string out = "Spieltag,Datum,Heim,Gast,Mitspieler,Tipp Heim,Tipp Gast,Tore Heim,Tore Gast,Punkte\r\n";
  for (int d = 1; d <= schedule.dayCount(); ++d) {
    const TipMatchDay& day = schedule.days[static_cast<std::size_t>(d - 1)];
    const std::string date = isFileDate(day.date) ? isoDate(day.date) : "";
    for (const TipMatch& m : day.matches) {
      const std::string match = std::to_string(d) + "," + date + "," + csvTextField(utf8(trimmed(m.home)), texts) + "," +
                                csvTextField(utf8(trimmed(m.guest)), texts) + ",";
      const auto result = m.countsAgainst(round.rule);
      const std::string goals = result ? std::to_string(result->home) + "," + std::to_string(result->guest) : ",";
      for (std::size_t p = 0; p < round.players.size(); ++p) {
        const GoalPair* tip = round.tip(static_cast<int>(p) + 1, m.key);
        const std::string tipped = tip ? std::to_string(tip->home) + "," + std::to_string(tip->guest) : ",";
        const std::string points = tip && result ? std::to_string(scoreTip(round.rule, *tip, *result).points) : "";
        out += match + csvTextField(utf8(round.players[p].name), texts) + "," + tipped + "," + goals + "," + points + "\r\n";
      }
    }
  }
  return out;
}

}  // namespace tabulon::exporting
