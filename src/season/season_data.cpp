#include "season/season_data.h"

#include <algorithm>

#include "framework/errors.h"

namespace tabulon {

int SeasonData::checked(int index, int bound, int capacity) {
  if (index < 1 || index > bound || index > capacity) {
    throw Error(errc::kIndexOutOfRange, "index " + std::to_string(index));
  }
  return index;
}

int SeasonData::matchDayCount() const { return teamCount > 1 ? 2 * teamCount - 2 : 0; }

TeamEntry& SeasonData::team(int t) { return teams_[checked(t, teamCount, kTeamCapacity)]; }
const TeamEntry& SeasonData::team(int t) const { return teams_[checked(t, teamCount, kTeamCapacity)]; }

std::string& SeasonData::matchDayDate(int m) {
  return matchDayDates_[checked(m, matchDayCount(), kDateCapacity)];
}
const std::string& SeasonData::matchDayDate(int m) const {
  return matchDayDates_[checked(m, matchDayCount(), kDateCapacity)];
}

std::int16_t& SeasonData::fixture(int m, int s) {
  return fixtures_[checked(m, matchDayCount(), kFixtureMatchDayCapacity)]
                  [checked(s, teamCount, kFixtureSlotCapacity)];
}
std::int16_t SeasonData::fixture(int m, int s) const {
  return fixtures_[checked(m, matchDayCount(), kFixtureMatchDayCapacity)]
                  [checked(s, teamCount, kFixtureSlotCapacity)];
}

std::string& SeasonData::result(int h, int g) {
  return results_[checked(h, teamCount, kResultCapacity)][checked(g, teamCount, kResultCapacity)];
}
const std::string& SeasonData::result(int h, int g) const {
  return results_[checked(h, teamCount, kResultCapacity)][checked(g, teamCount, kResultCapacity)];
}

int SeasonData::findMatchDay(int home, int guest) const {
  for (int m = 1; m <= matchDayCount(); ++m) {
    for (int s = 1; s + 1 <= teamCount; s += 2) {
      if (fixture(m, s) == home && fixture(m, s + 1) == guest) return m;
    }
  }
  return 0;
}

TextColours SeasonData::favouriteColour() const {
  constexpr TextColours kFallback{14, 4};
  if (favouriteIndex < 1 || favouriteIndex > teamCount) return kFallback;
  const std::string& name = team(favouriteIndex).shortName;
  if (name.size() < 2) return kFallback;
  const int c = static_cast<unsigned char>(name[name.size() - 2]);
  TextColours colours{c / 10 - 5, c % 10};
  if (colours.foreground == 0 && colours.background == 7) colours.foreground = c / 10 + 11;
  // Codes below 50 or ending in 8 or 9 name no colour a screen can show.
  if (colours.foreground < 0 || colours.foreground > 31 || colours.background > 7) return kFallback;
  return colours;
}

int leadingNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && s[i] == '-') {
    negative = true;
    ++i;
  }
  int value = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    value = std::min(value * 10 + (s[i] - '0'), 32767);
  }
  return negative ? -value : value;
}

int homeGoals(std::string_view result) { return leadingNumber(result.substr(0, result.find(':'))); }

int guestGoals(std::string_view result) {
  const std::size_t colon = result.find(':');
  return colon == std::string_view::npos ? 0 : leadingNumber(result.substr(colon + 1));
}

int lastDatedMatchDay(const SeasonData& season) {
  for (int m = season.matchDayCount(); m >= 1; --m)
    if (!season.matchDayDate(m).empty()) return m;
  return 0;
}

int firstMatchDayWithoutAllResults(const SeasonData& season) {
  const int n = season.teamCount;
  for (int m = 1; m <= season.matchDayCount(); ++m)
    for (int s = 1; s + 1 <= n; s += 2) {
      const int home = season.fixture(m, s), guest = season.fixture(m, s + 1);
      // A slot not filled yet is no pairing that could take a result.
      if (home < 1 || home > n || guest < 1 || guest > n) continue;
      if (season.result(home, guest).empty()) return m;
    }
  return season.matchDayCount();
}

void deriveSecondHalf(SeasonData& season) {
  const int n = season.teamCount;
  for (int k = 1; k <= n - 1; ++k) {
    for (int s = 1; s + 1 <= n; s += 2) {
      season.fixture(n - 1 + k, s) = season.fixture(k, s + 1);
      season.fixture(n - 1 + k, s + 1) = season.fixture(k, s);
    }
  }
}

void completeSeason(SeasonData& season) {
  for (int t = 1; t <= season.teamCount; ++t) {
    std::string& name = season.team(t).shortName;
    for (std::size_t i = 0; i < 5 && i < name.size(); ++i) {
      if (name[i] == ' ') name[i] = '\xFF';
    }
  }
  const std::string year = season.seasonFileName.size() > 4 ? season.seasonFileName.substr(4, 4) : "";
  season.seasonLabel = year + "/" + std::to_string(leadingNumber(year) + 1);
}

std::string seasonSuffix(const SeasonData& season) {
  std::string suffix = season.seasonFileName.size() > 4 ? season.seasonFileName.substr(4) : "";
  while (!suffix.empty() && suffix.back() == ' ') suffix.pop_back();
  return suffix;
}

std::string& LineList::operator[](int i) {
  if (i < 1 || i > kCapacity) throw Error(errc::kIndexOutOfRange, "line " + std::to_string(i));
  return lines_[i];
}

const std::string& LineList::operator[](int i) const {
  if (i < 1 || i > kCapacity) throw Error(errc::kIndexOutOfRange, "line " + std::to_string(i));
  return lines_[i];
}

void LineList::clear() {
  for (std::string& line : lines_) line.clear();
}

}  // namespace tabulon
