#include "entry/entry_form.h"

#include <gtest/gtest.h>

#include "support/season_model.h"

namespace tabulon {
namespace {

namespace k = keys;

// Match day 1 of four teams: 1-2 played 2:2, 3-4 open.
SeasonData season() {
  test::SeasonText text = test::fourTeams();
  text.results[0][1] = "2:2";
  return test::seasonModel(text);
}

// Gives fields and cursor in one string: "2:2 : @2h" is a played first pairing, an empty second
// one and the cursor in its home field.
std::string shown(const EntryForm& f) {
  std::string out;
  for (std::size_t i = 0; i < f.pairings.size(); ++i) {
    const EntryPairing& p = f.pairings[i];
    out += (i ? " " : "") + p.homeGoals + ":" + p.guestGoals;
  }
  return out + " @" + std::to_string(f.current + 1) + (f.field == GoalField::Home ? "h" : "g");
}

TEST(EntryForm, KeysTypeGoalsAndMoveTheCursor) {
  struct Case {
    std::vector<Key> keys;
    std::string expected;  // the goal fields and the cursor after them
    std::vector<FormKey> answers;
  };
  // Backspace in an empty guest field steps back to the home field, but in an empty home field it
  // is refused. Enter and Tab in the last guest field are taken without moving, whereas a colon
  // there is refused. Shift+Tab walks back through the fields: 2h, 1g, 1h, then refusal.
  const std::vector<Case> cases = {
      {{}, "2:2 : @2h", {}},
      {{"1", ":", "0"}, "2:2 1:0 @2g", {FormKey::Taken, FormKey::Taken, FormKey::Taken}},
      {{"9", "9", "9"}, "2:2 99: @2h", {FormKey::Taken, FormKey::Taken, FormKey::Refused}},
      {{k::kUp, "3", k::kEnter, "1"}, "3:1 : @1g", {FormKey::Taken, FormKey::Taken, FormKey::Taken, FormKey::Taken}},
      {{k::kUp, k::kUp}, "2:2 : @1h", {FormKey::Taken, FormKey::Refused}},
      {{k::kEnter, k::kEnter, "\t", ":"}, "2:2 : @2g", {FormKey::Taken, FormKey::Taken, FormKey::Taken, FormKey::Refused}},
      {{k::kBackspace}, "2:2 : @2h", {FormKey::Refused}},
      {{extendedKey(15), extendedKey(15), extendedKey(15)}, "2:2 : @1h",
       {FormKey::Taken, FormKey::Taken, FormKey::Refused}},  // Shift+Tab
      {{k::kHome, k::kRight, k::kEnd}, "2:2 : @2h", {FormKey::Taken, FormKey::Taken, FormKey::Taken}},
      {{"1", "2", k::kBackspace, k::kRight, k::kBackspace, k::kBackspace},
       "2:2 : @2h",
       {FormKey::Taken, FormKey::Taken, FormKey::Taken, FormKey::Taken, FormKey::Taken, FormKey::Taken}},
      {{"s", k::kEsc, "l"}, "2:2 : @2h", {FormKey::NotMine, FormKey::NotMine, FormKey::NotMine}},
  };
  for (const auto& c : cases) {
    EntryForm f = entryForm(season(), 1);
    std::vector<FormKey> answers;
    for (const Key& key : c.keys) answers.push_back(handleFormKey(f, key));
    EXPECT_EQ(shown(f), c.expected) << ::testing::PrintToString(c.keys);
    EXPECT_EQ(answers, c.answers) << ::testing::PrintToString(c.keys);
  }
}

TEST(EntryForm, OnlyEditedPairingsChangeTheSeason) {
  struct Case {
    const char* what;
    std::string startResult;  // of 1-2
    std::vector<Key> keys;    // the cursor starts on 3-4
    std::string result12, result34;
    bool changes;
  };
  // An untouched pairing keeps its text even if the fields cannot show it, as with 10:100.
  // Clearing a stored result counts as a change, and typing the same result again does not undo
  // that, while clearing an empty match changes nothing.
  const std::vector<Case> cases = {
      {"nothing typed", "2:2", {}, "2:2", "", false},
      {"typed and taken back", "2:2", {"1", k::kBackspace}, "2:2", "", false},
      {"leading zeros dropped", "2:2", {"0", "7", k::kEnter, "0", "0"}, "2:2", "7:0", true},
      {"typed over", "2:2", {k::kUp, "1", k::kEnter, "0"}, "1:0", "", true},
      {"a result the fields cannot show stays", "10:100", {}, "10:100", "", false},
      {"... unless cleared", "abc", {k::kUp, "L"}, "", "", true},
      {"a match without result cleared", "2:2", {"L"}, "2:2", "", false},
      {"... and then typed", "2:2", {"L", "1", k::kEnter, "1"}, "2:2", "1:1", true},
      {"a result cleared and typed again as it was", "2:2", {k::kUp, "L", "2", k::kEnter, "2"}, "2:2", "", true},
  };
  for (const auto& c : cases) {
    SeasonData s = season();
    s.result(1, 2) = c.startResult;
    EntryForm f = entryForm(s, 1);
    // L stands for the clear command here, because the form answers NotMine to that letter and
    // leaves it to its caller.
    for (const Key& key : c.keys)
      if (key == "L") clearCurrentPairing(f);
      else handleFormKey(f, key);
    EXPECT_EQ(hasChanges(f), c.changes) << c.what;
    EXPECT_FALSE(firstHalfTyped(f)) << c.what;
    SeasonData after = s;
    applyForm(f, after);
    EXPECT_EQ(after.result(1, 2), c.result12) << c.what;
    EXPECT_EQ(after.result(3, 4), c.result34) << c.what;
    // The return match shares both teams, so this catches a write with home and guest exchanged.
    EXPECT_EQ(after.result(2, 1), s.result(2, 1)) << c.what;
  }
}

// "-" and a blank separate the goals as ":" does, also over a result already there:
// typed as "2-1" it must never read 21:2.
TEST(EntryForm, AResultTypedWithColonDashOrBlankIsTwoToOne) {
  for (const char* separator : {":", "-", " "}) {
    for (const char* before : {"2:2", ""}) {
      SeasonData s = season();
      s.result(1, 2) = before;
      EntryForm f = entryForm(s, 1);
      f.current = 0;
      for (const Key& key : std::vector<Key>{"2", separator, "1"})
        EXPECT_EQ(handleFormKey(f, key), FormKey::Taken) << "'" << separator << "' over '" << before << "'";
      applyForm(f, s);
      EXPECT_EQ(s.result(1, 2), "2:1") << "'" << separator << "' over '" << before << "'";
      // In the guest field a separator has nowhere to go.
      EXPECT_EQ(handleFormKey(f, separator), FormKey::Refused) << separator;
    }
  }
}

// A result the two fields cannot show (a hand-edited file) is marked, not shown as a
// match without result; the cursor starts on it; digits or " Löschen " replace it.
TEST(EntryForm, AResultTheFieldsCannotShowIsMarkedUntilReplacedOrCleared) {
  struct Case {
    const char* result;
    bool marked;
  };
  for (const Case c : {Case{"100:0", true}, Case{"-1:2", true}, Case{"1:1:1", true}, Case{"2:x", true},
                       Case{"10:10", false}, Case{"2:1", false}, Case{"", false}}) {
    SCOPED_TRACE(c.result);
    test::SeasonText text = test::fourTeams();
    text.results[0][1] = "2:2";
    text.results[2][3] = c.result;
    EntryForm f = entryForm(test::seasonModel(text), 1);
    EXPECT_EQ(f.pairings[1].marked(), c.marked);
    EXPECT_EQ(f.current, std::string(c.result).empty() || c.marked ? 1 : 0);
    if (!c.marked) continue;
    EXPECT_FALSE(hasChanges(f));
    EntryForm typed = f;
    for (const char* key : {"3", ":", "1"}) handleFormKey(typed, key);
    EXPECT_FALSE(typed.pairings[1].marked());
    EXPECT_EQ(goalResultText(typed.pairings[1]), "3:1");
    clearCurrentPairing(f);
    EXPECT_FALSE(f.pairings[1].marked());
    EXPECT_TRUE(hasChanges(f));
    SeasonData after = test::seasonModel(text);
    applyForm(f, after);
    EXPECT_EQ(after.result(3, 4), "");
  }
}

TEST(EntryForm, AHalfTypedPairingIsFound) {
  EntryForm f = entryForm(season(), 1);
  handleFormKey(f, "1");
  EXPECT_EQ(firstHalfTyped(f), 1);
  handleFormKey(f, k::kUp);
  handleFormKey(f, k::kRight);
  handleFormKey(f, k::kBackspace);  // 1-2 now 2: with no guest goals
  // Both pairings are half typed now, and the answer is the lowest index, counted from 0.
  EXPECT_EQ(firstHalfTyped(f), 0);
}

// Home goals are set to the right and guest goals to the left, so single digits meet at the colon.
// The cursor mark needs a free cell: 10 is shown without it.
TEST(EntryForm, GoalFieldsReadAsAResult) {
  EXPECT_EQ(goalFieldText("2", GoalField::Home, false) + ":" + goalFieldText("1", GoalField::Guest, false), " 2:1 ");
  EXPECT_EQ(goalFieldText("", GoalField::Home, true), "_ ");
  EXPECT_EQ(goalFieldText("1", GoalField::Guest, true), "1_");
  EXPECT_EQ(goalFieldText("10", GoalField::Home, true), "10");
}

}  // namespace
}  // namespace tabulon
