#include "season/tournament_entry_form.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "support/tournament_model.h"

namespace tabulon {
namespace {

using test::addKnockout;
using test::addMatch;

// A two-legged round of 16 and a final, away goals counting (2013): Bayern won the
// first leg at Arsenal 2:0; the second legs still to play; the final still to play.
Tournament cup() {
  Tournament t = test::oneGroup("UEFA-CL 2013", {{"A", "B", "1:0"}});
  const int last16 = addKnockout(t, "Achtelfinale", 2);
  const int final = addKnockout(t, "Finale", 1);
  addMatch(t, last16, "", {"Arsenal", "Bayern", "0:2", "", "", 1});
  addMatch(t, last16, "", {"Bayern", "Arsenal", "", "", "", 2});
  addMatch(t, final, "", {"Bayern", "Dortmund", "", "", "", 1});
  addMatch(t, final, "", {"", "", "", "", "", 1});
  return t;
}

TournamentRound roundOf(const Tournament& t, const std::string& label) {
  for (const TournamentRound& r : tournamentRounds(t))
    if (cp437::toUtf8(r.label) == label) return r;
  ADD_FAILURE() << "no round " << label;
  return {};
}

// Types `keys` into a fresh form of round `label` (each character a key; '\n' Enter).
TournamentEntryForm typed(const Tournament& t, const std::string& label, const std::string& keys) {
  TournamentEntryForm form = tournamentEntryForm(t, roundOf(t, label));
  for (char c : keys) handleEntryKey(t, form, c == '\n' ? keys::kEnter : Key(1, c));
  return form;
}

std::string shown(const Tournament& t, const EntryMatch& m) {
  std::string out;
  for (ScorePart p : shownParts(t, m)) out += p == ScorePart::FullTime ? "F" : p == ScorePart::ExtraTime ? "V" : "E";
  return out;
}

TEST(TournamentEntryForm, ExtraTimeAndPenaltiesShowWhereTheTypedScoreNeedsThem) {
  const Tournament t = cup();
  struct Case {
    const char* round;
    const char* keys;
    const char* parts;  // F 90 minutes, V extra time, E penalties
    ScorePart cursorPart;
  };
  const Case cases[] = {
      // Arsenal win the second leg 2:0 away: level on aggregate and away goals.
      {"Achtelfinale Rück", "0\n2\n", "FV", ScorePart::ExtraTime},
      // 1:3 at Munich: decided in 90 minutes.
      {"Achtelfinale Rück", "1\n3\n", "F", ScorePart::FullTime},
      // No goal in extra time: still level, the shoot-out.
      {"Achtelfinale Rück", "0\n2\n0\n2\n", "FVE", ScorePart::Penalties},
      // 1:3 after extra time: 3:3, Arsenal's three away goals decide.
      {"Achtelfinale Rück", "0\n2\n1\n3\n", "FV", ScorePart::ExtraTime},
      // The final: a draw after 90 minutes, then after 120.
      {"Finale", "1\n1\n2\n2\n", "FVE", ScorePart::Penalties},
      {"Finale", "2\n1", "F", ScorePart::FullTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.round) + " " + c.keys);
    const TournamentEntryForm form = typed(t, c.round, c.keys);
    EXPECT_EQ(shown(t, form.matches[0]), c.parts);
    EXPECT_EQ(form.part, c.cursorPart);
    EXPECT_EQ(form.current, 0);
  }
  // A first leg offers no extra time; V opens it all the same.
  TournamentEntryForm first = typed(t, "Achtelfinale Hin", "1\n1\n");
  EXPECT_EQ(shown(t, first.matches[0]), "F");
  EXPECT_TRUE(openPart(first, ScorePart::ExtraTime));
  EXPECT_EQ(shown(t, first.matches[0]), "FV");
  EXPECT_EQ(first.part, ScorePart::ExtraTime);
}

TEST(TournamentEntryForm, TheRulesRefuseWhatCannotBeAndNothingIsApplied) {
  const Tournament t = cup();
  struct Case {
    const char* round;
    const char* keys;
    ScorePart open;  // FullTime: nothing opened by hand
    const char* refusal;
  };
  const Case cases[] = {
      {"Achtelfinale Rück", "0\n2\n0\n2\n4\n4\n", ScorePart::FullTime, "Ein Elfmeterschießen endet nicht unentschieden"},
      {"Achtelfinale Rück", "1\n3\n", ScorePart::Penalties, "Elfmeterschießen nur bei Gleichstand nach Verlängerung"},
      {"Achtelfinale Hin", "1\n1\n", ScorePart::ExtraTime, "Keine Verlängerung im Hinspiel"},
      {"Finale", "2\n1", ScorePart::ExtraTime, "Verlängerung nur bei Gleichstand nach 90 Minuten"},
      {"Finale", "1\n1\n0\n2", ScorePart::FullTime, "Nach Verlängerung weniger Tore als nach 90 Minuten"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    TournamentEntryForm form = typed(t, c.round, c.keys);
    if (c.open != ScorePart::FullTime) {
      ASSERT_TRUE(openPart(form, c.open));
      for (char k : std::string("4\n2\n")) handleEntryKey(t, form, k == '\n' ? keys::kEnter : Key(1, k));
    }
    ASSERT_FALSE(firstHalfTyped(form));
    const auto refusal = entryRefusal(t, form);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(cp437::toUtf8(refusal->text), c.refusal);
    EXPECT_EQ(refusal->index, 0);
  }
  // Penalties after a level extra time are what the tie needs.
  EXPECT_FALSE(entryRefusal(t, typed(t, "Achtelfinale Rück", "0\n2\n0\n2\n4\n2\n")));
}

TEST(TournamentEntryForm, SavedScoresGoIntoTheTournamentOnlyWhereTheRoundIsAsRead) {
  const Tournament t = cup();
  const TournamentEntryForm form = typed(t, "Achtelfinale Rück", "0\n2\n0\n2\n4\n2\n");
  EXPECT_TRUE(hasChanges(form));
  Tournament saved = t;
  ASSERT_TRUE(applyEntryForm(form, saved));
  const MatchScore score = saved.matches[2].score;
  EXPECT_EQ(score.fullTime, (GoalPair{0, 2}));
  EXPECT_EQ(score.extraTime, (GoalPair{0, 2}));
  EXPECT_EQ(score.penalties, (GoalPair{4, 2}));
  EXPECT_EQ(saved.matches[1], t.matches[1]);

  // Another program entered this leg meanwhile: the form does not go over it.
  Tournament changed = t;
  changed.matches[2].score.fullTime = GoalPair{1, 0};
  Tournament kept = changed;
  EXPECT_FALSE(applyEntryForm(form, kept));
  EXPECT_EQ(kept, changed);
}

TEST(TournamentEntryForm, AMatchWithoutItsTeamsIsLockedAndTheCursorStartsOnTheFirstOpenMatch) {
  const Tournament t = cup();
  TournamentEntryForm form = tournamentEntryForm(t, roundOf(t, "Finale"));
  ASSERT_EQ(form.matches.size(), 2u);
  EXPECT_EQ(form.current, 0);
  form.current = 1;
  EXPECT_EQ(handleEntryKey(t, form, "3"), FormKey::Locked);
  EXPECT_FALSE(openPart(form, ScorePart::ExtraTime));
  // Up and down go by match, Pos1 and End to the first and the last one.
  EXPECT_EQ(handleEntryKey(t, form, keys::kUp), FormKey::Taken);
  EXPECT_EQ(form.current, 0);
  EXPECT_EQ(handleEntryKey(t, form, keys::kUp), FormKey::Refused);
  EXPECT_EQ(handleEntryKey(t, form, keys::kEnd), FormKey::Taken);
  EXPECT_EQ(form.current, 1);
  // L clears a match: its scores go, the cursor to its 90 minutes.
  TournamentEntryForm played = typed(t, "Finale", "1\n1\n2\n1");
  ASSERT_EQ(played.current, 0);
  clearCurrentMatch(played);
  EXPECT_FALSE(hasChanges(played));
  EXPECT_EQ(shown(t, played.matches[0]), "F");
  EXPECT_EQ(played.part, ScorePart::FullTime);
}

// A final with its goals in the file: 2:1 after extra time, a penalty and an own goal.
Tournament finalWithGoals() {
  Tournament t;
  t.ruleSet = "FIFA-WM 2026";
  const int final = addKnockout(t, "Finale", 1);
  TournamentMatch& m = addMatch(t, final, "", {"Spanien", "Argentinien", "1:1", "2:1", "", 1});
  m.scorers = {{true, "Yamal", "30", true, false}, {false, "Messi", "55"}, {true, "Otamendi", "101", false, true}};
  return t;
}

TournamentRound finalRound(const Tournament& t) { return tournamentRounds(t).at(0); }

TEST(TournamentEntryForm, TheGoalsOfTheFileStandBySideAndGoBackByMinute) {
  const Tournament t = finalWithGoals();
  TournamentEntryForm form = tournamentEntryForm(t, finalRound(t));
  ASSERT_EQ(form.matches.size(), 1u);
  EntryMatch& m = form.matches[0];
  EXPECT_EQ(m.scorers[0], (std::vector<ScorerLine>{{"30", "Yamal", GoalKind::Penalty}, {"101", "Otamendi", GoalKind::OwnGoal}}));
  EXPECT_EQ(m.scorers[1], (std::vector<ScorerLine>{{"55", "Messi", GoalKind::Normal}}));
  EXPECT_EQ(sideGoals(m), (std::array<int, 2>{2, 1}));
  EXPECT_FALSE(m.edited());
  // An empty line added on the screen changes nothing.
  m.scorers[1].push_back({});
  EXPECT_FALSE(m.edited());
  // A goal in added time goes between its minute and the next.
  m.scorers[1].back() = {"45+2", "Di Maria", GoalKind::Normal};
  EXPECT_TRUE(m.edited());
  std::string order;
  for (const Scorer& s : enteredScorers(m)) order += s.name + " " + s.minute + (s.forHome ? "" : "*") + "|";
  EXPECT_EQ(order, "Yamal 30|Di Maria 45+2*|Messi 55*|Otamendi 101|");
}

TEST(TournamentEntryForm, LOnACancelledMatchKeepsItsGoals) {
  Tournament t = finalWithGoals();
  t.matches[0].status = MatchStatus::Cancelled;
  TournamentEntryForm form = tournamentEntryForm(t, finalRound(t));
  EXPECT_FALSE(clearCurrentMatch(form));
  EXPECT_FALSE(hasChanges(form));
  EXPECT_EQ(form.matches[0].scorers[0].size(), 2u);
}

TEST(TournamentEntryForm, MinutesOfAMatch) {
  const std::pair<const char*, bool> cases[] = {
      {"1", true},    {"9", true},    {"90", true},  {"90+2", true}, {"120+3", true}, {"130", true},
      {"0", false},   {"131", false}, {"", false},   {"+2", false},  {"45+", false},  {"45+0", false},
      {"45+31", false}, {"4a", false}, {"1000", false}, {"45++2", false},
  };
  for (const auto& [minute, valid] : cases) EXPECT_EQ(validMinute(minute), valid) << minute;
}

TEST(TournamentEntryForm, TheGoalsMustFitTheScoreAndNameTheirPlayer) {
  const Tournament t = finalWithGoals();
  struct Case {
    const char* what;
    std::vector<ScorerLine> guestLines;
    const char* refusal;  // "" for none
  };
  const Case cases[] = {
      {"as many as its goals", {{"55", "Messi"}}, ""},
      {"fewer than its goals", {}, ""},
      {"a goal without its minute", {{"", "Messi"}}, ""},
      {"more than its goals", {{"55", "Messi"}, {"70", "Alvarez"}}, "mehr Torschützen (2) als Tore (1) für die Gastmannschaft"},
      {"a goal without its player", {{"55", ""}}, "beim Tor in der 55. Minute fehlt der Torschütze"},
      {"a minute that is none", {{"55+", "Messi"}}, "\"55+\" ist keine Spielminute"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TournamentEntryForm form = tournamentEntryForm(t, finalRound(t));
    form.matches[0].scorers[1] = c.guestLines;
    const auto refusal = entryRefusal(t, form);
    EXPECT_EQ(refusal ? cp437::toUtf8(refusal->text) : "", c.refusal);
  }
  // Goals typed after extra time count for the line count; a cleared match has none.
  TournamentEntryForm form = tournamentEntryForm(t, finalRound(t));
  clearCurrentMatch(form);
  EXPECT_TRUE(form.matches[0].scorers[0].empty() && form.matches[0].scorers[1].empty());
  EXPECT_EQ(sideGoals(form.matches[0]), (std::array<int, 2>{0, 0}));
}

TEST(TournamentEntryForm, TheSaveWritesChangedGoalsAndRefusesWhereTheFileChangedThem) {
  const Tournament t = finalWithGoals();
  // The score alone typed over: the goals stay as the file has them.
  {
    TournamentEntryForm form = tournamentEntryForm(t, finalRound(t));
    form.matches[0].parts[static_cast<std::size_t>(ScorePart::ExtraTime)].homeGoals = "3";
    Tournament saved = t;
    ASSERT_TRUE(applyEntryForm(form, saved));
    EXPECT_EQ(saved.matches[0].score.extraTime, (GoalPair{3, 1}));
    EXPECT_EQ(saved.matches[0].scorers, t.matches[0].scorers);
  }
  // A goal added: the file gets the goals by minute.
  TournamentEntryForm form = tournamentEntryForm(t, finalRound(t));
  form.matches[0].scorers[0].insert(form.matches[0].scorers[0].begin(), {"3", "Pedri", GoalKind::Normal});
  form.matches[0].parts[static_cast<std::size_t>(ScorePart::ExtraTime)].homeGoals = "3";
  Tournament saved = t;
  ASSERT_TRUE(applyEntryForm(form, saved));
  ASSERT_EQ(saved.matches[0].scorers.size(), 4u);
  EXPECT_EQ(saved.matches[0].scorers[0], (Scorer{true, "Pedri", "3", false, false}));
  EXPECT_EQ(saved.matches[0].scorers[3], (Scorer{true, "Otamendi", "101", false, true}));
  // Another program changed the goals meanwhile: nothing is written.
  Tournament changed = t;
  changed.matches[0].scorers.pop_back();
  const Tournament before = changed;
  EXPECT_FALSE(applyEntryForm(form, changed));
  EXPECT_EQ(changed, before);
}

}  // namespace
}  // namespace tabulon
