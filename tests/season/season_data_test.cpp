#include "season/season_data.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/errors.h"

namespace tabulon {
namespace {

// Four teams, match day 1: 1-2, 3-4; match day 2: 4-1, 2-3; match day 3: 1-3, 4-2.
SeasonData fourTeams() {
  SeasonData s;
  s.teamCount = 4;
  const int plan[3][4] = {{1, 2, 3, 4}, {4, 1, 2, 3}, {1, 3, 4, 2}};
  for (int m = 1; m <= 3; ++m) {
    for (int slot = 1; slot <= 4; ++slot) s.fixture(m, slot) = static_cast<std::int16_t>(plan[m - 1][slot - 1]);
  }
  deriveSecondHalf(s);
  return s;
}

TEST(SeasonData, FindMatchDayLooksAtPairingsOnlyAndGivesZeroWhenAbsent) {
  const SeasonData s = fourTeams();
  EXPECT_EQ(s.findMatchDay(1, 2), 1);
  EXPECT_EQ(s.findMatchDay(2, 1), 4);   // second half
  EXPECT_EQ(s.findMatchDay(2, 4), 6);
  EXPECT_EQ(s.findMatchDay(2, 3), 2);   // slot 3/4, not 2/3 of match day 1
  EXPECT_EQ(s.findMatchDay(1, 1), 0);
  EXPECT_EQ(s.findMatchDay(25, 1), 0);  // a number no slot holds
}

TEST(SeasonData, TheEntryStartsOnTheFirstMatchDayWithAPairingWithoutResult) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> played;  // (home, guest) with a result
    int expected;
  };
  const std::vector<Case> cases = {
      {"nothing played", {}, 1},
      {"match day 1 half played", {{1, 2}}, 1},
      {"match day 1 played", {{1, 2}, {3, 4}}, 2},
      {"a later match day played before an earlier one", {{1, 2}, {3, 4}, {1, 3}, {4, 2}}, 2},
      {"all played: the last match day",
       {{1, 2}, {3, 4}, {4, 1}, {2, 3}, {1, 3}, {4, 2}, {2, 1}, {4, 3}, {1, 4}, {3, 2}, {3, 1}, {2, 4}},
       6},
  };
  for (const auto& c : cases) {
    SeasonData s = fourTeams();
    for (auto [h, g] : c.played) s.result(h, g) = "1:0";
    EXPECT_EQ(firstMatchDayWithoutAllResults(s), c.expected) << c.what;
  }
  EXPECT_EQ(firstMatchDayWithoutAllResults(SeasonData{}), 0);
}

TEST(SeasonData, FindMatchDayTakesTheLowestMatchDay) {
  SeasonData s = fourTeams();
  s.fixture(5, 1) = 1;  // a faulty plan holding 1-2 again later
  s.fixture(5, 2) = 2;
  EXPECT_EQ(s.findMatchDay(1, 2), 1);
}

TEST(SeasonData, EveryIndexBeyondTheSeasonFailsWithError9) {
  SeasonData s = fourTeams();
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"team(0)", [&] { s.team(0); }},
      {"team(5)", [&] { s.team(5); }},
      {"matchDayDate(0)", [&] { s.matchDayDate(0); }},
      {"matchDayDate(7)", [&] { s.matchDayDate(7); }},
      {"fixture(0,1)", [&] { s.fixture(0, 1); }},
      {"fixture(7,1)", [&] { s.fixture(7, 1); }},
      {"fixture(1,0)", [&] { s.fixture(1, 0); }},
      {"fixture(1,5)", [&] { s.fixture(1, 5); }},
      {"result(0,1)", [&] { s.result(0, 1); }},
      {"result(1,5)", [&] { s.result(1, 5); }},
      {"result(-3,1)", [&] { s.result(-3, 1); }},
  };
  for (const auto& [what, access] : cases) {
    try {
      access();
      ADD_FAILURE() << what << " did not fail";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), errc::kIndexOutOfRange) << what;
    }
  }
  EXPECT_NO_THROW(s.result(4, 4));
  EXPECT_NO_THROW(s.matchDayDate(6));
}

TEST(SeasonData, AnEmptyModelHasNoTables) {
  const SeasonData s;
  EXPECT_EQ(s.matchDayCount(), 0);
  EXPECT_EQ(s.findMatchDay(1, 2), 0);
  EXPECT_THROW(s.team(1), Error);
  EXPECT_EQ(s.favouriteIndex, 0);
  EXPECT_EQ(s.favouriteLongName, "xxxxx");
}

TEST(SeasonData, FavouriteColourFromTheNextToLastCharacter) {
  struct Case {
    int code;
    TextColours expected;
  };
  const Case cases[] = {
      {194, {14, 4}},  // yellow on red
      {57, {16, 7}},   // black on grey becomes blinking black
      {120, {7, 0}},
      {207, {15, 7}},
      {49, {14, 4}},   // no colour: fallback
      {58, {14, 4}},   // background 8: fallback
  };
  for (const Case& c : cases) {
    SeasonData s = fourTeams();
    s.team(3).shortName = std::string("Abcde") + static_cast<char>(c.code) + " ";
    s.favouriteIndex = 3;
    EXPECT_EQ(s.favouriteColour(), c.expected) << "code " << c.code;
  }
}

TEST(SeasonData, FavouriteColourWithoutFavouriteDoesNotReachIntoTheTable) {
  SeasonData s = fourTeams();
  EXPECT_EQ(s.favouriteColour(), (TextColours{14, 4}));
  s.favouriteIndex = 9;
  EXPECT_EQ(s.favouriteColour(), (TextColours{14, 4}));
}

TEST(SeasonData, GoalsOfAResultText) {
  struct Case {
    const char* text;
    int home, guest;
  };
  const Case cases[] = {
      {"2:1", 2, 1}, {"10:0", 10, 0}, {"0:12", 0, 12}, {"", 0, 0},
      {"3", 3, 0},   {":4", 0, 4},    {"x:y", 0, 0},   {"99999999:1", 32767, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(homeGoals(c.text), c.home) << '"' << c.text << '"';
    EXPECT_EQ(guestGoals(c.text), c.guest) << '"' << c.text << '"';
  }
}

TEST(LineList, HoldsFiftyLinesFromOne) {
  LineList lines;
  lines[1] = "erste";
  lines[50] = "letzte";
  EXPECT_EQ(lines[1], "erste");
  EXPECT_EQ(lines[50], "letzte");
  lines.clear();
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[50], "");
  for (int bad : {0, 51, -1}) {
    try {
      lines[bad] = "x";
      ADD_FAILURE() << "line " << bad;
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), errc::kIndexOutOfRange);
    }
  }
}

}  // namespace
}  // namespace tabulon
