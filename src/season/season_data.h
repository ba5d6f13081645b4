// The season that R and T hold: teams, match-day dates, fixtures, results and the
// values derived when it is loaded; and a module's shared list of text lines.
//
// Every table counts from 1. Access goes through checked accessors: an index outside
// the current season (team 0 or > teamCount, a match day outside 1..2N-2) fails with
// error 9, so a damaged fixture number can never reach past a table.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulon {

struct TeamEntry {
  std::string shortName;  // 7 wide: 5-character label, then two more; see favouriteColour
  std::string longName;   // printed as is; the layouts assume 20 characters
  std::int16_t extraNumber = 0;  // kept, never interpreted
  std::string extraText;         // kept, never interpreted
};

// Foreground 0-15 (+16 blinking), background 0-7.
struct TextColours {
  int foreground = 0;
  int background = 0;
  bool operator==(const TextColours&) const = default;
};

class SeasonData {
 public:
  // Storage sizes; with 2N-2 match days in the fixture table N can be at most 20.
  static constexpr int kMaxTeams = 20;
  static constexpr int kTeamCapacity = 50;
  static constexpr int kResultCapacity = 30;
  static constexpr int kDateCapacity = 50;
  static constexpr int kFixtureMatchDayCapacity = 40;
  static constexpr int kFixtureSlotCapacity = 40;

  std::string seasonFileName;  // 12 characters as listed, e.g. "LIGA1995.BL1"
  std::int16_t teamCount = 0;
  std::int16_t pointsRule = 0;  // 2 or 3, as read
  std::int16_t thirdHeaderValue = 0;
  std::string favouriteKey;
  std::string seasonLabel;  // "1995/1996"
  std::int16_t favouriteIndex = 0;  // 0 = no favourite
  std::string favouriteLongName = "xxxxx";

  // 2N - 2 (0 for an empty model).
  int matchDayCount() const;

  // t in 1..teamCount.
  TeamEntry& team(int t);
  const TeamEntry& team(int t) const;
  // m in 1..2N-2; "" = no date, else dd.mm.yyyy.
  std::string& matchDayDate(int m);
  const std::string& matchDayDate(int m) const;
  // m in 1..2N-2, s in 1..N; slot 2k-1 home, 2k guest of pairing k; 0 = not set.
  // The value is a team number as read, not checked: pass it to team()/result().
  std::int16_t& fixture(int m, int s);
  std::int16_t fixture(int m, int s) const;
  // h, g in 1..teamCount; "" = no result, else e.g. "2:1".
  std::string& result(int h, int g);
  const std::string& result(int h, int g) const;

  // Lowest match day whose fixture has `home` in an odd slot and `guest` in the slot
  // after it; 0 when no match day holds the pairing (only a faulty plan).
  int findMatchDay(int home, int guest) const;

  // Colours of the favourite's name, from the code c of the next-to-last character of
  // its shortName: foreground c div 10 - 5 on background c mod 10; 0 on 7 becomes
  // c div 10 + 11 (16, blinking black) on 7. Where there is no favourite or the code
  // gives no valid colours, yellow on red (14 on 4), the colours of code 194.
  TextColours favouriteColour() const;

 private:
  static int checked(int index, int bound, int capacity);

  std::array<TeamEntry, kTeamCapacity + 1> teams_{};
  std::array<std::string, kDateCapacity + 1> matchDayDates_{};
  std::array<std::array<std::int16_t, kFixtureSlotCapacity + 1>, kFixtureMatchDayCapacity + 1> fixtures_{};
  std::array<std::array<std::string, kResultCapacity + 1>, kResultCapacity + 1> results_{};
};

// The decimal number at the front of `s` after leading blanks (a "-" may lead); 0
// where there is none. Capped at 32767, so that a run of digits cannot overflow.
int leadingNumber(std::string_view s);

// Goals of a result text such as "2:1": the number before the colon and the number
// after it. Leading blanks are skipped; where there is no number the value is 0.
int homeGoals(std::string_view result);
int guestGoals(std::string_view result);

// The highest match day that has a date, 0 when none has: the lists of match days and
// a team's matches end there.
int lastDatedMatchDay(const SeasonData& season);

// The first match day, in order, with a pairing that has no result yet: where the
// results entry starts. The last match day when every pairing has one; 0 for an empty
// model.
int firstMatchDayWithoutAllResults(const SeasonData& season);

// Match day N-1+k = match day k with home and guest exchanged, slot by slot.
void deriveSecondHalf(SeasonData& season);

// After seasonFileName is set: blanks among characters 1-5 of every shortName become
// code 255 (shown as a blank), and seasonLabel = characters 5-8 of the name, "/",
// the starting year + 1.
void completeSeason(SeasonData& season);

// The season file's name from its fifth character on, trailing blanks dropped
// ("1995.BL1"): shown in headings and naming the text exports.
std::string seasonSuffix(const SeasonData& season);

// A module's scratch list of text lines, 1..50 (file names, matrix lines, list
// entries).
class LineList {
 public:
  static constexpr int kCapacity = 50;
  std::string& operator[](int i);
  const std::string& operator[](int i) const;
  void clear();

 private:
  std::array<std::string, kCapacity + 1> lines_{};
};

}  // namespace tabulon
