#include "season/season_setup.h"

#include <algorithm>

#include "platform/cp437.h"
#include "season/calendar.h"
#include "season/round_robin.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

std::string padded(std::string s, std::size_t width) {
  if (s.size() > width) s.resize(width);
  s.resize(width, ' ');
  return s;
}

std::string trimmedRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\xff')) s.pop_back();
  return s;
}

int yearOf(const std::string& fileName) { return leadingNumber(fileName.substr(4, 4)); }

}  // namespace

std::optional<std::string> newestSeasonFile(const std::vector<std::string>& fileNames) {
  std::optional<std::string> newest;
  for (const std::string& name : fileNames) {
    if (name.size() < 12) continue;
    if (!newest || yearOf(name) > yearOf(*newest) || (yearOf(name) == yearOf(*newest) && name > *newest))
      newest = name;
  }
  return newest;
}

NewSeasonValues newSeasonDefaults(const std::optional<NewestSeason>& newest, const Date& today) {
  NewSeasonValues v;
  v.year = today.month < 8 ? today.year : today.year + 1;
  v.extension = "BL1";
  if (!newest || newest->fileName.size() < 12) return v;
  v.year = yearOf(newest->fileName) + 1;
  if (auto ext = typedExtension(trimmedRight(newest->fileName.substr(9, 3)))) v.extension = *ext;
  if (validTeamCount(newest->teamCount)) v.teamCount = newest->teamCount;
  if (newest->pointsRule == 2 || newest->pointsRule == 3) v.pointsRule = newest->pointsRule;
  return v;
}

std::string seasonFileNameOf(int year, const std::string& extension) {
  return "LIGA" + std::to_string(year) + "." + extension;
}

std::optional<std::string> typedExtension(const std::string& typed) {
  if (typed.size() != 3) return std::nullopt;
  std::string out = typed;
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return std::nullopt;
  }
  return out;
}

bool validTeamCount(int teams) { return teams >= kMinTeams && teams <= SeasonData::kMaxTeams && teams % 2 == 0; }

SeasonData emptySeason(const NewSeasonValues& v) {
  SeasonData s;
  s.seasonFileName = seasonFileNameOf(v.year, v.extension);
  s.teamCount = static_cast<std::int16_t>(v.teamCount);
  s.pointsRule = static_cast<std::int16_t>(v.pointsRule);
  s.favouriteKey = kNoFavouriteKey;
  for (int t = 1; t <= v.teamCount; ++t) {
    s.team(t).shortName = std::string(kShortNameWidth, ' ');
    s.team(t).longName = std::string(kLongNameWidth, ' ');
  }
  const std::vector<std::string> dates = weeklyDates(firstMatchDay(v.year), s.matchDayCount());
  for (int m = 1; m <= s.matchDayCount(); ++m) s.matchDayDate(m) = dates[static_cast<std::size_t>(m - 1)];
  completeSeason(s);
  return s;
}

void takeOverTeams(SeasonData& to, const SeasonData& from) {
  to.favouriteKey = kNoFavouriteKey;
  to.favouriteIndex = 0;
  to.favouriteLongName = "xxxxx";
  for (int t = 1; t <= to.teamCount; ++t) {
    TeamEntry& team = to.team(t);
    if (t <= from.teamCount) {
      team = from.team(t);
      if (t == from.favouriteIndex) {
        to.favouriteKey = from.favouriteKey;
        to.favouriteIndex = static_cast<std::int16_t>(t);
        to.favouriteLongName = team.longName;
      }
    } else {
      team = TeamEntry{std::string(kShortNameWidth, ' '), std::string(kLongNameWidth, ' '), 0, ""};
    }
  }
}

std::string teamLabel(const TeamEntry& team) {
  std::string label = padded(team.shortName, kLabelWidth);
  std::replace(label.begin(), label.end(), '\xff', ' ');
  return label;
}

std::string teamExtra(const TeamEntry& team) {
  return padded(team.shortName.size() > kLabelWidth ? team.shortName.substr(kLabelWidth) : "", 2);
}

void setShortName(TeamEntry& team, const std::string& label, const std::string& extra) {
  team.shortName = padded(label, kLabelWidth) + padded(extra, 2);
}

int favouriteColourCode(int fg, int bg) { return (fg + 5) * 10 + bg; }

void setFavourite(SeasonData& season, int team, int code) {
  if (season.favouriteIndex >= 1 && season.favouriteIndex <= season.teamCount) {
    TeamEntry& old = season.team(season.favouriteIndex);
    setShortName(old, teamLabel(old), " " + teamExtra(old).substr(1));
  }
  season.favouriteIndex = 0;
  season.favouriteKey = kNoFavouriteKey;
  season.favouriteLongName = "xxxxx";
  if (team < 1 || team > season.teamCount) return;
  TeamEntry& fav = season.team(team);
  setShortName(fav, teamLabel(fav), std::string(1, static_cast<char>(code)) + teamExtra(fav).substr(1));
  season.favouriteIndex = static_cast<std::int16_t>(team);
  season.favouriteKey = fav.shortName;
  season.favouriteLongName = fav.longName;
}

void resizeSeason(SeasonData& s, int teams) {
  const int old = s.teamCount;
  const int oldDays = s.matchDayCount();
  if (s.favouriteIndex > teams) setFavourite(s, 0, 0);
  s.teamCount = static_cast<std::int16_t>(teams);
  for (int t = old + 1; t <= teams; ++t)
    s.team(t) = TeamEntry{std::string(kShortNameWidth, ' '), std::string(kLongNameWidth, ' '), 0, ""};
  const int days = s.matchDayCount();
  std::optional<Date> last;
  int lastDay = 0;
  for (int m = 1; m <= std::min(oldDays, days); ++m)
    if (auto d = parseMatchDayDate(s.matchDayDate(m))) last = d, lastDay = m;
  if (!last) {
    // No date to go on from: the weekly run of a new season of the file's year.
    const int year = s.seasonFileName.size() >= 8 ? leadingNumber(s.seasonFileName.substr(4, 4)) : 2000;
    last = addDays(firstMatchDay(year), -7);
  }
  for (int m = lastDay + 1; m <= days; ++m) s.matchDayDate(m) = matchDayDateText(addDays(*last, 7 * (m - lastDay)));
  for (int m = 1; m <= days; ++m)
    for (int slot = 1; slot <= teams; ++slot) s.fixture(m, slot) = 0;
}

bool hasResults(const SeasonData& season) {
  for (int h = 1; h <= season.teamCount; ++h)
    for (int g = 1; g <= season.teamCount; ++g)
      if (!season.result(h, g).empty()) return true;
  return false;
}

std::optional<std::string> seasonProblem(const SeasonData& s) {
  const int n = s.teamCount;
  for (int t = 1; t <= n; ++t) {
    const std::string label = trimmedRight(teamLabel(s.team(t)));
    if (label.find_first_not_of(' ') == std::string::npos)
      return "Mannschaft " + std::to_string(t) + " hat kein Kürzel"_cp;
    if (trimmedRight(s.team(t).longName).empty()) return "Mannschaft " + std::to_string(t) + " hat keinen Namen";
    for (int u = 1; u < t; ++u)
      if (teamLabel(s.team(u)) == teamLabel(s.team(t)))
        return "Kürzel "_cp + label + " doppelt: Mannschaft " + std::to_string(u) + " und " + std::to_string(t);
  }
  std::optional<Date> before;
  for (int m = 1; m <= s.matchDayCount(); ++m) {
    const auto d = parseMatchDayDate(s.matchDayDate(m));
    if (!d) return std::to_string(m) + ". Spieltag: kein gültiges Datum"_cp;
    if (before && dayNumber(*d) <= dayNumber(*before))
      return std::to_string(m) + ". Spieltag: Datum nicht nach dem " + std::to_string(m - 1) + ".";
    before = d;
  }
  if (auto p = checkFirstHalf(s)) return planProblemText(s, *p);
  return std::nullopt;
}

}  // namespace tabulon
