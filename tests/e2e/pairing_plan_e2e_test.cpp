// R's single pairing and fixture plan on a real terminal with the demo seasons: the
// pairing both ways round and without a result; the plan into the demo's printer
// file DRUCKER.PRN and into PLAN2023.BL1, set by mouse clicks, and the range entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "demo_dir.h"
#include "pty_terminal.h"
#include "r_session.h"

namespace tabulon::e2e {
namespace {

// R's output menu on 15 March 2024, the 2023-24 season loaded. Whatever a demo run
// printed or exported before is not this test's.
void toOutputMenu2023(PtyTerminal& t, const DemoDir& dir) {
  // Later checks compare DRUCKER.PRN from its first byte and expect PLAN2023.BL1 to be absent, so
  // both must go before R starts. std::filesystem::remove accepts a file that isn't there.
  std::filesystem::remove(dir.path / "DRUCKER.PRN");
  std::filesystem::remove(dir.path / "PLAN2023.BL1");
  toSeasonList(t, dir, "2024-03-15");
  // A failed ASSERT in a helper returns only from that helper. Without this check the next keys
  // would go to whatever screen happens to be up.
  if (::testing::Test::HasFatalFailure()) return;
  enterOutputMenu(t);
}

// ... and " Spielplan ": the dialog SPIELPLAN AUSGEBEN.
void toPlanDialog(PtyTerminal& t, const DemoDir& dir) {
  toOutputMenu2023(t, dir);
  if (::testing::Test::HasFatalFailure()) return;
  t.send("s");
  ASSERT_TRUE(t.waitForText(4, 31, " SPIELPLAN AUSGEBEN ")) << t.screenDump();
}

// " Start " in the dialog with the printer chosen: near letter quality, no page feed.
void printPlan(PtyTerminal& t) {
  t.send("s");
  ASSERT_TRUE(t.waitForText(9, 28, "Schriftqualität Near Letter")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(13, 28, "Seitenvorschub")) << t.screenDump();
  // Returns straight after the key, without waiting for the pop-up to close. A caller must see the
  // dialog uncovered before it reads the printer file.
  t.send("k");
}

// Joins whole key sequences, so one send carries several key presses. A count of zero or less
// gives an empty string.
std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(E2ePairing, HomeThenGuestShowsMatchDayDateAndResultBothWaysRound) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  toOutputMenu2023(t, dir);
  t.send("p");
  ASSERT_TRUE(t.waitForText(5, 9, "1. FC Heidenheim    ")) << t.screenDump();
  EXPECT_EQ(t.text(8, 33, 15), "SAISON 2023.BL1");
  // Team 3 at home against team 6, then team 6 against team 3.
  t.send(repeat(keys::Down, 2) + std::string(keys::Enter));
  ASSERT_TRUE(t.waitForText(11, 33, "1. FC Union Berlin   -")) << t.screenDump();
  // The guest choice starts on the home team, so three steps down from team 3 reach team 6.
  t.send(repeat(keys::Down, 3) + std::string(keys::Enter));
  ASSERT_TRUE(t.waitForText(8, 48, "■ 14. Spieltag am 08.12.2023")) << t.screenDump();
  EXPECT_EQ(t.text(11, 56, 20), "Bor. Mönchengladbach");
  // Widths count screen cells, not UTF-8 bytes: the box characters are one cell each, which makes
  // 13 here.
  EXPECT_EQ(t.text(14, 48, 13), "  3 │ : │  1 ");
  EXPECT_EQ(t.text(18, 46, 15), "Weitere Ausgabe");
  t.send("w");
  // The 28 blanks are exactly as long as the old match day label. Waiting for them shows that the
  // first pairing has been cleared before new keys are sent.
  ASSERT_TRUE(t.waitForText(8, 48, "                            ")) << t.screenDump();
  // The home choice is back at team 1, so five steps lead to team 6. The guest choice then starts
  // at 6, and three steps up give team 3.
  t.send(repeat(keys::Down, 5) + std::string(keys::Enter));
  ASSERT_TRUE(t.waitForText(11, 33, "Bor. Mönchengladbach -")) << t.screenDump();
  t.send(repeat(keys::Up, 3) + std::string(keys::Enter));
  ASSERT_TRUE(t.waitForText(8, 48, "■ 31. Spieltag am 26.04.2024")) << t.screenDump();
  EXPECT_EQ(t.text(14, 48, 13), "  0 │ : │  0 ");
  t.send("b");
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  leaveFromOutputMenu(t);
}

TEST(E2ePairing, APairingWithoutAResultShowsTheMessageAndStillTheMatchDay) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  toSeasonList(t, dir, "2026-01-10");  // 2025-26 preselected
  enterOutputMenu(t);
  t.send("p");
  ASSERT_TRUE(t.waitForText(5, 9, "1. FC Heidenheim    ")) << t.screenDump();
  t.send(keys::Enter);  // 1. FC Heidenheim at home ...
  // The home name fills 20 columns from 33 and a blank follows, so the hyphen in column 54 means
  // that the home team is set and the guest is being asked for.
  ASSERT_TRUE(t.waitForText(11, 54, "-")) << t.screenDump();
  t.send(repeat(keys::Down, 2) + std::string(keys::Enter));  // ... against 1. FC Union Berlin
  // The lower line of the message is awaited first, then the line above it is compared.
  ASSERT_TRUE(t.waitForText(15, 32, "(noch) nicht vor !")) << t.screenDump();
  EXPECT_EQ(t.text(14, 32, 18), "Das Ergebnis liegt");
  EXPECT_EQ(t.text(8, 48, 28), "■ 29. Spieltag am 10.04.2026");
  EXPECT_EQ(t.cellColours(14, 32), (CellColours{14, 1}));
  t.send(" ");
  ASSERT_TRUE(t.waitForText(18, 46, "Weitere Ausgabe")) << t.screenDump();
  // Eighteen blanks cover the first message line, so this proves that the key erased it.
  EXPECT_EQ(t.text(14, 32, 18), "                  ");
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  leaveFromOutputMenu(t);
}

TEST(E2ePlan, SAtOncePrintsTheFirstHalfWithLongNamesIntoThePrinterFile) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  toPlanDialog(t, dir);
  EXPECT_EQ(t.text(5, 31, 20), "  SAISON 2023/2024  ");
  EXPECT_EQ(t.text(17, 27, 23), "[ ] Datei: PLAN2023.BL1");
  t.send("S");  // upper case does nothing
  printPlan(t);
  // The page feed pop-up covers this row. Its text coming back shows that the pop-up has closed,
  // and only then is the file read.
  ASSERT_TRUE(t.waitForText(13, 27, "[X] Lange Mannschaftsnamen")) << t.screenDump();

  const std::string printed = slurp(dir.path / "DRUCKER.PRN");
  // The start sequence, near letter quality, then the plan from column 8.
  const std::string head = "\x1b@\x1b\x32\x1bx1\r\n       1. FU\xE1" "BALL-BUNDESLIGA\r\n       SAISON 2023/2024\r\n\r\n";
  EXPECT_EQ(printed.substr(0, head.size()), head);
  // Half of the 34 match days is 17, with one double rule for each.
  EXPECT_EQ(occurrences(printed, std::string(50, '\xCD')), 17);
  EXPECT_EQ(occurrences(printed, ". Spieltag am "), 17);
  EXPECT_NE(printed.find("\r\n       17. Spieltag am "), std::string::npos);
  EXPECT_EQ(printed.find("18. Spieltag"), std::string::npos);
  // One-digit numbers get a leading blank, so the heading is 26 characters long and the rule below
  // it has the same length.
  EXPECT_NE(printed.find("\r\n        1. Spieltag am 18.08.2023\r\n       " + std::string(26, '\xC4') +
                         "\r\n       SV Werder Bremen     - FC Bayern M\x81nchen     0:4\r\n"),
            std::string::npos);
  // Heading rules use the same character but are shorter, so only a run of 50 would be a separator
  // line.
  EXPECT_EQ(printed.find(std::string(50, '\xC4')), std::string::npos);  // no separator lines
  EXPECT_FALSE(std::filesystem::exists(dir.path / "PLAN2023.BL1"));
  t.send("m");
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  leaveFromOutputMenu(t);
}

TEST(E2ePlan, ClicksChooseTheWholeSeasonShortNamesSeparatorLinesAndThePlanFile) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  toPlanDialog(t, dir);
  // Column 28 is the mark between the brackets. The rows pick the whole season, short names,
  // separator lines and the plan file.
  for (int r : {7, 12, 14, 17}) t.send(keys::mouseClick(r, 28));
  ASSERT_TRUE(t.waitForText(17, 27, "[X] Datei")) << t.screenDump();
  // Rows 8, 13 and 16 must be empty: choosing rows 7, 12 and 17 leaves the alternatives unmarked.
  EXPECT_EQ(t.text(7, 27, 3) + t.text(8, 27, 3) + t.text(12, 27, 3) + t.text(13, 27, 3) + t.text(14, 27, 3) +
                t.text(16, 27, 3),
            "[X][ ][X][ ][X][ ]");
  t.send(keys::mouseClick(20, 33));  // " Start "
  ASSERT_TRUE(t.waitForText(14, 28, "Textdatei PLAN2023.BL1 ")) << t.screenDump();
  EXPECT_EQ(t.text(13, 28, 26), "Der Spielplan wurde in der");
  EXPECT_EQ(t.text(15, 28, 22), "gespeichert. Taste ...");

  const std::string plan = slurp(dir.path / "PLAN2023.BL1");
  // The plan file starts with the title, without printer sequences. The literal is split after
  // \xE1 because B and A are hex digits and would be read as part of the escape.
  const std::string head = "       1. FU\xE1" "BALL-BUNDESLIGA\r\n       SAISON 2023/2024\r\n\r\n";
  EXPECT_EQ(plan.substr(0, head.size()), head);
  EXPECT_EQ(occurrences(plan, ". Spieltag am "), 34);
  // Eighteen teams play nine matches a day, and each match has its own separator: 34 * 9 = 306.
  EXPECT_EQ(occurrences(plan, "       " + std::string(50, '\xC4') + "\r\n"), 34 * 9);
  // Short labels hold their blanks as code 255.
  EXPECT_NE(plan.find("\r\n       SVW\xFF\xFF - FCB\xFF\xFF  0:4\r\n       " + std::string(50, '\xC4') + "\r\n"),
            std::string::npos);
  EXPECT_NE(plan.find("\r\n       34. Spieltag am "), std::string::npos);
  EXPECT_EQ(plan.substr(plan.size() - 4), "\r\n\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path / "DRUCKER.PRN"));
  t.send(" ");
  // The dialog returns with the separator choice still marked.
  ASSERT_TRUE(t.waitForText(14, 27, "[X] Trennlinien")) << t.screenDump();
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  leaveFromOutputMenu(t);
}

TEST(E2ePlan, TheRangeEntryRefusesFortyExchangesThirtyAndTwelveAndCancelLeavesNoRange) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  toPlanDialog(t, dir);
  t.send(keys::mouseClick(10, 28));
  ASSERT_TRUE(t.waitForText(10, 40, "_")) << t.screenDump();
  EXPECT_EQ(t.text(10, 27, 3), "[X]");
  // 34 match days: 40 beeps and the first number is asked again.
  t.clearOutput();
  t.send("40");
  // Once 40 is seen in the field, the later "_ " can only mean that the entry was emptied.
  ASSERT_TRUE(t.waitForText(10, 40, "40")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForOutput("\a")) << t.screenDump();
  ASSERT_TRUE(t.waitForText(10, 40, "_ ")) << t.screenDump();
  t.send("30");
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(10, 48, "_")) << t.screenDump();
  t.send("12");
  t.send(keys::Enter);
  // The dialog keeps the numbers in the order typed; the exchange shows only in the printed plan.
  ASSERT_TRUE(t.waitForText(10, 27, "[X] Spieltag 30  bis 12  ")) << t.screenDump();
  printPlan(t);
  ASSERT_TRUE(t.waitForText(4, 31, " SPIELPLAN AUSGEBEN ")) << t.screenDump();
  // The title in row 4 doesn't tell whether the pop-up is still open, so row 13 is watched as
  // well.
  ASSERT_TRUE(t.waitFor([&] { return !t.text(13, 28, 14).starts_with("Seitenvorschub"); })) << t.screenDump();
  const std::string printed = slurp(dir.path / "DRUCKER.PRN");
  // Both ends count: 30 - 12 + 1 = 19 match days.
  EXPECT_EQ(occurrences(printed, ". Spieltag am "), 19);
  EXPECT_NE(printed.find("\r\n       12. Spieltag am "), std::string::npos);
  EXPECT_NE(printed.find("\r\n       30. Spieltag am "), std::string::npos);
  EXPECT_EQ(printed.find("11. Spieltag"), std::string::npos);
  EXPECT_EQ(printed.find("31. Spieltag"), std::string::npos);

  // Cancelling the first number leaves range 4 marked without numbers.
  t.send(keys::mouseClick(10, 28));
  ASSERT_TRUE(t.waitForText(10, 40, "_ ")) << t.screenDump();
  t.send(keys::Esc);
  // The mark stays although both numbers are blank, which is the state that the next start has to
  // refuse.
  ASSERT_TRUE(t.waitForText(10, 27, "[X] Spieltag     bis     ")) << t.screenDump();
  t.send("s");
  ASSERT_TRUE(t.waitForScreenText("Es wurden keine Spieltage ausgewählt !")) << t.screenDump();
  EXPECT_EQ(t.cellColours(13, 22), (CellColours{15, 4}));
  t.send(" ");
  // The message must be gone before the dialog gets its next key.
  ASSERT_TRUE(t.waitFor([&] { return t.rowText(13).find("Es wurden") == std::string::npos; })) << t.screenDump();
  t.send("m");
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  leaveFromOutputMenu(t);
}

}  // namespace
}  // namespace tabulon::e2e
