// R's team results and match-day results on a real terminal with the 2023-24 demo
// season: the screens, their keys and clicks, and the prints into DRUCKER.PRN.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "demo_dir.h"
#include "pty_terminal.h"
#include "r_session.h"

namespace tabulon::e2e {
namespace {

namespace fs = std::filesystem;

std::size_t glyphs(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// A long name as the season holds it: 20 characters.
std::string name20(std::string_view utf8) { return std::string(utf8) + std::string(20 - glyphs(utf8), ' '); }

struct Cell {
  int row, col;
};

// Where `text` (UTF-8) stands on rows from..to, first hit.
std::optional<Cell> findText(const PtyTerminal& t, std::string_view text, int from = 1, int to = kScreenRows) {
  const int len = static_cast<int>(glyphs(text));
  for (int r = from; r <= to; ++r)
    for (int c = 1; c + len - 1 <= kScreenCols; ++c)
      if (t.text(r, c, len) == text) return Cell{r, c};
  return std::nullopt;
}

// The demo's 2023-24 season with Borussia Dortmund as the favourite, yellow on red
// (colour code 194 as the next-to-last character of its short name).
void makeDortmundTheFavourite(const DemoDir& dir) {
  const fs::path file = dir.path / "DATEN" / "LIGA2023.BL1";
  std::string bytes = slurp(file);
  const std::size_t name = bytes.find("\"Borussia Dortmund");
  ASSERT_NE(name, std::string::npos);
  const std::size_t shortName = bytes.rfind('\n', name) + 2;  // after the line end and the quote
  bytes[shortName + 5] = '\xC2';
  const std::string key = bytes.substr(shortName, 7);
  const std::size_t none = bytes.find("\"(keiner)\"");
  ASSERT_NE(none, std::string::npos);
  bytes.replace(none + 1, 8, key);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

const std::string kLeverkusen = "Bayer 04 Leverkusen";

// Output menu → " Mannschaften " → a click on Leverkusen → the view of `viewKey`.
void openLeverkusen(PtyTerminal& t, const char* viewKey) {
  t.send("m");
  ASSERT_TRUE(t.waitForText(6, 8, " Mannschaft aus, deren")) << t.screenDump();
  const auto entry = findText(t, kLeverkusen, 5, 19);
  ASSERT_TRUE(entry) << t.screenDump();
  t.send(keys::mouseClick(entry->row, entry->col + 3));
  ASSERT_TRUE(t.waitForText(13, 27, " Gesamte Spiele ")) << t.screenDump();
  t.send(viewKey);
  ASSERT_TRUE(t.waitForText(3, 10, "Mannschaftsergebnisse  " + kLeverkusen + "    Saison 2023/2024")) << t.screenDump();
}

// The balance line of the box, which a key closes again.
std::string balanceLine(PtyTerminal& t) {
  t.send("l");
  if (!t.waitForText(18, 45, "Taste ... ")) return t.screenDump();
  const std::string line = t.text(16, 21, 33);
  t.send("x");
  t.waitFor([&] { return t.text(18, 45, 10) != "Taste ... "; });
  return line;
}

TEST(E2eOutputFunctions, TeamResultsInEachViewWithBalanceAndPrint) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  makeDortmundTheFavourite(dir);
  fs::remove(dir.path / "DRUCKER.PRN");
  PtyTerminal t;
  toSeasonList(t, dir, "2024-03-15");
  enterOutputMenu(t);

  // All matches: 34 lines in a window of 17, Leverkusen in white, Dortmund in its colours.
  openLeverkusen(t, "g");
  EXPECT_EQ(t.text(5, 10, 62), " 18.08.2023  " + name20(kLeverkusen) + " - " + name20("RB Leipzig") + "  3:2 ")
      << t.screenDump();
  EXPECT_EQ(t.cellColours(5, 23), (CellColours{15, 7}));
  EXPECT_EQ(t.cellColours(5, 46), (CellColours{0, 7}));
  // Line 2, an away match, in the second of the alternating colours.
  EXPECT_EQ(t.cellColours(6, 46), (CellColours{15, 3}));
  EXPECT_EQ(t.cellColours(6, 23), (CellColours{0, 3}));
  EXPECT_EQ(t.text(23, 10, 4), " ↑  ");
  EXPECT_EQ(t.text(23, 14, 3), "[↓]");
  t.send("e");
  ASSERT_TRUE(t.waitForText(21, 10, " 18.05.2024  " + name20(kLeverkusen) + " - " + name20("FC Augsburg") + "  2:1 "))
      << t.screenDump();
  EXPECT_EQ(t.text(5, 11, 10), "20.01.2024");  // line 18 of 34 on top
  auto dortmund = findText(t, "Borussia Dortmund", 5, 21);
  if (!dortmund) {
    t.send("o");
    ASSERT_TRUE(t.waitForText(5, 11, "18.08.2023")) << t.screenDump();
    dortmund = findText(t, "Borussia Dortmund", 5, 21);
  }
  ASSERT_TRUE(dortmund) << t.screenDump();
  EXPECT_EQ(t.cellColours(dortmund->row, dortmund->col), (CellColours{14, 4})) << t.screenDump();
  EXPECT_EQ(balanceLine(t), "  34    28  6  0    89: 24     90");

  // Home and away: 17 lines each, all in the window, Leverkusen first or second.
  t.send("m");
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  openLeverkusen(t, "h");
  for (int r = 5; r <= 21; ++r) EXPECT_EQ(t.text(r, 23, 19), kLeverkusen) << r << t.screenDump();
  EXPECT_EQ(balanceLine(t), "  17    14  3  0    47: 11     45");
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  openLeverkusen(t, "a");
  for (int r = 5; r <= 21; ++r) EXPECT_EQ(t.text(r, 46, 19), kLeverkusen) << r << t.screenDump();
  EXPECT_EQ(balanceLine(t), "  17    14  3  0    42: 13     45");

  // The whole away list goes to the printer, here the file DRUCKER.PRN.
  t.send("r");
  ASSERT_TRUE(t.waitForScreenText("Schriftqualität Near Letter")) << t.screenDump();
  t.send("n");
  ASSERT_TRUE(t.waitForScreenText("Kein Seitenvorschub")) << t.screenDump();
  t.send("k");
  ASSERT_TRUE(t.waitFor([&] { return !findText(t, "Seitenvorschub"); })) << t.screenDump();
  const std::string printed = slurp(dir.path / "DRUCKER.PRN");
  const std::string rule = "    " + std::string(65, '\xC4') + "\r\n";
  const std::string heading = "\x1b@\x1b" "2\x1bx1\r\n    Mannschaftsergebnisse  " + kLeverkusen + "    Saison 2023/2024\r\n";
  ASSERT_EQ(printed.substr(0, heading.size() + rule.size()), heading + rule);
  std::string lines = printed.substr(heading.size() + rule.size());
  ASSERT_GE(lines.size(), rule.size());
  EXPECT_EQ(lines.substr(lines.size() - rule.size()), rule);
  lines.resize(lines.size() - rule.size());
  int count = 0;
  for (std::size_t p = 0; p < lines.size(); ++count) {
    const std::size_t end = lines.find("\r\n", p);
    ASSERT_NE(end, std::string::npos);
    const std::string line = lines.substr(p, end - p);
    // Margin, the line's blank, the date, the home team, " - ", Leverkusen as guest.
    EXPECT_EQ(line.substr(0, 5) + line.substr(7, 1) + line.substr(37, 23), "     . - " + name20(kLeverkusen)) << line;
    p = end + 2;
  }
  EXPECT_EQ(count, 17);

  t.send("m");
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  leaveFromOutputMenu(t);
}

std::string heading(const PtyTerminal& t) { return t.text(5, 28, 27); }

TEST(E2eOutputFunctions, MatchDaysByNumberAndByDateStepsStatisticsAndPrints) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  fs::remove(dir.path / "DRUCKER.PRN");
  PtyTerminal t;
  toSeasonList(t, dir, "2024-03-15");
  enterOutputMenu(t);

  t.send("t");
  ASSERT_TRUE(t.waitForText(14, 50, " Auswahl nach Nr.   ")) << t.screenDump();
  t.send("n");
  ASSERT_TRUE(t.waitForText(5, 32, "  1. SpTg ")) << t.screenDump();
  EXPECT_EQ(t.text(8, 54, 10), " 34. SpTg ");
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(5, 28, " 1. Spieltag am 18.08.2023 ")) << t.screenDump();
  EXPECT_EQ(t.text(3, 29, 23), "1. Fußball - Bundesliga");
  EXPECT_EQ(t.text(4, 30, 18), "  Saison 2023/2024");
  const auto bremen = findText(t, " " + name20("SV Werder Bremen") + " - " + name20("FC Bayern München") + "  0:4  ", 8, 16);
  ASSERT_TRUE(bremen) << t.screenDump();
  EXPECT_EQ(bremen->col, 15);
  for (int r = 8; r <= 16; ++r) EXPECT_EQ(t.text(r, 62, 1), ":") << r << t.screenDump();

  // Stepping: down, End, the refusal after the last dated match day, POs1.
  t.send(keys::Down);
  ASSERT_TRUE(t.waitForText(5, 28, " 2. Spieltag am 25.08.2023 ")) << t.screenDump();
  t.send("e");
  ASSERT_TRUE(t.waitForText(5, 28, "34. Spieltag am 18.05.2024 ")) << t.screenDump();
  t.clearOutput();
  t.send(keys::Down);
  ASSERT_TRUE(t.waitForOutput("\a")) << "no warning beep";
  EXPECT_EQ(heading(t), "34. Spieltag am 18.05.2024 ");
  t.send(keys::Home);
  ASSERT_TRUE(t.waitForText(5, 28, " 1. Spieltag am 18.08.2023 ")) << t.screenDump();

  // Stat: the figures of match day 1.
  t.send("s");
  ASSERT_TRUE(t.waitForText(22, 59, " Taste ... ")) << t.screenDump();
  EXPECT_EQ(t.text(20, 10, 59), " 34 Tore ■ 21 Heimtore ■ 13 Auswärtstore ■  3.78 Tore/Spiel");
  EXPECT_EQ(t.text(21, 10, 50), "  6 Heimsiege ■ 1 Unentschieden ■ 2 Auswärtssiege ");
  EXPECT_EQ(t.cellColours(20, 12), (CellColours{15, 7}));
  t.send("x");
  ASSERT_TRUE(t.waitForText(23, 58, "[Stat]")) << t.screenDump();

  // Printing with, then without separator lines.
  for (const char* separators : {"m", "o"}) {
    t.send("r");
    ASSERT_TRUE(t.waitForScreenText("Schriftqualität Near Letter")) << t.screenDump();
    t.send("n");
    ASSERT_TRUE(t.waitForText(16, 30, " Mit Trennlinien  ")) << t.screenDump();
    t.send(separators);
    ASSERT_TRUE(t.waitForScreenText("Kein Seitenvorschub")) << t.screenDump();
    t.send("k");
    ASSERT_TRUE(t.waitFor([&] { return !findText(t, "Seitenvorschub"); })) << t.screenDump();
  }
  const std::string printed = slurp(dir.path / "DRUCKER.PRN");
  const std::string bold = "\x1b" "E", plain = "\x1b" "F", rule(51, '\xC4');
  const std::string withLines = "\x1b@\x1b" "2\x1bx1\r\n"
                                "    \xDA" + rule + "\xBF\r\n"
                                "    \xB3" + bold + " 1. Fu\xE1" "ball - Bundesliga " + plain + std::string(26, ' ') + "\xB3\xB1\r\n"
                                "    \xB3" + bold + " Saison 2023/2024" + std::string(34, ' ') + plain + "\xB3\xB1\r\n"
                                "    \xB3 " + bold + " 1. Spieltag am 18.08.2023" + plain + std::string(24, ' ') + "\xB3\xB1\r\n"
                                "    \xB3" + std::string(51, '\xCD') + "\xB3\xB1\r\n";
  EXPECT_EQ(printed.substr(0, withLines.size()), withLines);
  EXPECT_NE(printed.find("    \xB3 SV Werder Bremen     - FC Bayern M\x81nchen     0:4  \xB3\xB1\r\n    \xC3" + rule + "\xB4\xB1\r\n"),
            std::string::npos);
  const std::string boxEnd = "    \xC0" + rule + "\xD9\xB1\r\n     " + std::string(53, '\xB1') + "\r\n";
  const std::size_t second = printed.find(boxEnd);
  ASSERT_NE(second, std::string::npos);
  const std::string withoutLines = "\x1bx1\r\n"
                                   "     " + bold + " 1. Fu\xE1" "ball - Bundesliga " + plain + std::string(26, ' ') + "  \r\n";
  EXPECT_EQ(printed.substr(second + boxEnd.size(), withoutLines.size()), withoutLines);
  const std::string ruleEnd = "     " + rule + "  \r\n";
  EXPECT_EQ(printed.substr(printed.size() - ruleEnd.size()), ruleEnd);
  EXPECT_EQ(printed.find('\xDA', second), std::string::npos);  // no box the second time

  // " Neu ": by date, a click into the third column.
  t.send("n");
  ASSERT_TRUE(t.waitForText(14, 50, " Auswahl nach Nr.   ")) << t.screenDump();
  t.send("d");
  ASSERT_TRUE(t.waitForText(5, 32, " 18.08.2023 ")) << t.screenDump();
  t.send(keys::mouseClick(5, 60));
  ASSERT_TRUE(t.waitForText(5, 28, "31. Spieltag am 26.04.2024 ")) << t.screenDump();
  EXPECT_TRUE(findText(t, name20(kLeverkusen) + " - " + name20("VfB Stuttgart") + "  2:2", 8, 16)) << t.screenDump();

  // Esc in the chooser leaves R for TABULON.
  t.send("n");
  ASSERT_TRUE(t.waitForText(14, 50, " Auswahl nach Nr.   ")) << t.screenDump();
  t.send("n");
  ASSERT_TRUE(t.waitForText(5, 32, "  1. SpTg ")) << t.screenDump();
  t.send(keys::Esc);
  quitFromErgebnisse(t);
}

}  // namespace
}  // namespace tabulon::e2e
