// The results matrix on a real terminal: the three modes for 18 and 20 teams, the
// screen rows against the matrix lines, scrolling with its indicators and beeps, and
// the ways back to the output menu.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/cp437.h"
#include "r_session.h"
#include "results/matrix_lines.h"
#include "season/season_file.h"
#include "support/season_text.h"

namespace tabulon::e2e {
namespace {

// The matrix lines R must show for a season file of the demo copy.
std::vector<std::string> expectedLines(const DemoDir& dir, const std::string& file, int mode) {
  SeasonData season;
  EXPECT_TRUE(loadSeason(season, file, dir.path)) << file;
  return matrixLines(season, mode);
}

// Screen row of line `line` (from 1) with the window at `firstChar`: the label and
// the 72 characters from there.
std::string shown(const std::vector<std::string>& lines, int line, int firstChar) {
  const std::string& l = lines[static_cast<std::size_t>(line - 1)];
  return cp437::toUtf8(l.substr(0, 5) + l.substr(static_cast<std::size_t>(firstChar - 1), 72));
}

// Checks header rows 2-6 and team rows 7-24 against the lines.
void expectMatrix(PtyTerminal& t, const std::vector<std::string>& lines, int firstRow, int firstChar,
                  const std::string& what) {
  const int teams = static_cast<int>(lines.size()) - 5;
  ASSERT_TRUE(t.waitForText(7, 1, shown(lines, firstRow + 5, firstChar))) << what << "\n" << t.screenDump();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(t.text(1 + k, 1, 77), shown(lines, k, firstChar)) << what << " header " << k;
  for (int r = firstRow; r <= std::min(teams, firstRow + 17); ++r)
    EXPECT_EQ(t.text(7 + r - firstRow, 1, 77), shown(lines, r + 5, firstChar)) << what << " team " << r;
}

// A 20-team season in DATEN of the demo copy, as LIGA1991.BL1.
void writeTwentyTeams(const DemoDir& dir) {
  test::SeasonText s = test::roundRobin(20);
  std::ofstream(dir.path / "DATEN/LIGA1991.BL1", std::ios::binary) << s.bytes();
}

struct ModeCase {
  const char* today;
  std::string file;
};

TEST(E2eMatrix, EachModeShowsTheMatrixLinesFor18And20Teams) {
  for (const ModeCase& c : {ModeCase{"2024-03-15", "LIGA2023.BL1"}, ModeCase{"1992-03-15", "LIGA1991.BL1"}}) {
    DemoDir dir;
    ASSERT_DEMO(dir);
    writeTwentyTeams(dir);
    PtyTerminal t;
    toOutputMenu(t, dir, c.today);
    if (HasFatalFailure()) return;
    t.send("e");
    ASSERT_TRUE(t.waitForText(15, 46, " Nur Ergebnisse           ")) << t.screenDump();
    const char* modeKeys[] = {"n", "s", "u"};
    for (int mode = 1; mode <= 3; ++mode) {
      if (mode > 1) {
        t.send("n");  // " Neu "
        ASSERT_TRUE(t.waitForText(15, 46, " Nur Ergebnisse           ")) << t.screenDump();
      }
      t.clearOutput();
      t.send(modeKeys[mode - 1]);
      const std::string what = c.file + " mode " + std::to_string(mode);
      expectMatrix(t, expectedLines(dir, c.file, mode), 1, 6, what);
      if (HasFatalFailure()) return;
      // The notice went to the terminal while the match days were looked up.
      EXPECT_EQ(t.output().find("Moment bitte") != std::string::npos, mode != 1) << what;
      EXPECT_EQ(t.text(25, 60, 3), "Neu") << what;
    }
    t.send("m");  // " Menü "
    ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  }
}

TEST(E2eMatrix, TwentyTeamsScrollThroughEveryViewAndBeepPastTheEnds) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  writeTwentyTeams(dir);
  PtyTerminal t;
  toOutputMenu(t, dir, "1992-03-15");
  if (HasFatalFailure()) return;
  toMatrix(t, "u");
  if (HasFatalFailure()) return;
  const std::vector<std::string> lines = expectedLines(dir, "LIGA1991.BL1", 3);
  expectMatrix(t, lines, 1, 6, "start");
  struct Step {
    std::string_view key;
    int firstRow, firstChar;
    const char* indicators;  // column 79 on rows 7 and 16
    bool beep;
  };
  const Step steps[] = {
      {">", 1, 10, "↔↓", false}, {">", 1, 14, "◄↓", false}, {">", 1, 14, "◄↓", true},
      {"<", 1, 10, "↔↓", false}, {"<", 1, 6, "►↓", false},   {"<", 1, 6, "►↓", true},
      {keys::Down, 2, 6, "►↕", false}, {keys::Down, 3, 6, "►↑", false}, {keys::Down, 3, 6, "►↑", true},
      {keys::Up, 2, 6, "►↕", false},   {keys::Up, 1, 6, "►↓", false},   {keys::Up, 1, 6, "►↓", true},
  };
  for (const Step& s : steps) {
    const std::string what = std::string(s.key == keys::Down ? "down" : s.key == keys::Up ? "up" : s.key) + " to " +
                             std::to_string(s.firstRow) + "/" + std::to_string(s.firstChar);
    // The terminal's bell rings at most every 300 ms.
    if (s.beep) t.pump(std::chrono::milliseconds(350));
    t.clearOutput();
    t.send(s.key);
    if (s.beep) {
      ASSERT_TRUE(t.waitForOutput("\a")) << what << "\n" << t.screenDump();
    } else {
      ASSERT_TRUE(t.waitForText(7, 79, std::string(s.indicators).substr(0, 3))) << what << "\n" << t.screenDump();
      ASSERT_TRUE(t.waitForText(16, 79, std::string(s.indicators).substr(3))) << what << "\n" << t.screenDump();
    }
    expectMatrix(t, lines, s.firstRow, s.firstChar, what);
    if (HasFatalFailure()) return;
    EXPECT_EQ(t.text(7, 79, 1) + t.text(16, 79, 1), s.indicators) << what;
    EXPECT_EQ(t.text(15, 79, 1) + t.text(24, 79, 1), s.indicators) << what;
    EXPECT_EQ(t.output().find('\a') != std::string::npos, s.beep) << what;
  }
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
}

}  // namespace
}  // namespace tabulon::e2e
