// A print on a CUPS queue with a driver, as a user of today's printers has one: T's
// table through the private server's PDF queue, named in KONFIG.DAT as CUPS:queue,
// comes out as a PDF page whose text is the table, box characters and all.
#include <gtest/gtest.h>

#include <sstream>

#include "demo_dir.h"
#include "platform/cp437.h"
#include "pty_terminal.h"
#include "season/season_file.h"
#include "support/cups_server.h"
#include "support/pdf_text.h"
#include "table/table_lines.h"

namespace tabulon::e2e {
namespace {

std::string trimmed(std::string s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The lines of a text, trimmed, without empty ones.
std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\f') line.pop_back();
    if (!trimmed(line).empty()) lines.push_back(trimmed(line));
  }
  return lines;
}

// The pages of a PDF's text, split at its form feeds.
std::vector<std::string> pagesOf(const std::string& text) {
  std::vector<std::string> pages;
  std::istringstream in(text);
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  return pages;
}

// A copy of the demo and the private server with its PDF queue; without the server or
// the queue the test is skipped.
class E2eTextPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cups.started()) GTEST_SKIP() << cups.whyNot();
    if (cups.pdfQueue().empty()) GTEST_SKIP() << cups.whyNoPdf();
    ASSERT_DEMO(dir);
  }

  // The demo's printer in KONFIG.DAT becomes the PDF queue; TABULON started there with
  // the server, until its main menu.
  void startPrintingOnPdfQueue(termios* before = nullptr) {
    std::string konfig = slurp(dir.path / "KONFIG.DAT");
    const auto at = konfig.find("\"DRUCKER.PRN\"");
    ASSERT_NE(at, std::string::npos) << konfig;
    konfig.replace(at, 13, "\"CUPS:" + cups.pdfQueue() + "\"");
    std::ofstream(dir.path / "KONFIG.DAT", std::ios::binary) << konfig;
    startAtMainMenu(t, dir, "2024-03-15", {{"CUPS_SERVER", cups.socket()}}, before);
  }

  test::PrivateCupsServer cups;
  DemoDir dir;
  PtyTerminal t;
};

// Near letter quality, then `pageFeed` ("s" or "k") at the page-feed question.
void answerPrintQuestions(PtyTerminal& t, const char* pageFeed) {
  ASSERT_TRUE(t.waitForScreenText("Schriftqualität Near Letter")) << t.screenDump();
  t.send("n");
  ASSERT_TRUE(t.waitForScreenText("Kein Seitenvorschub")) << t.screenDump();
  t.send(pageFeed);
}

TEST_F(E2eTextPrinting, TsTableOnAQueueWithADriverIsAPdfPageOfTheTable) {
  termios before{};
  startPrintingOnPdfQueue(&before);
  if (HasFatalFailure()) return;
  t.send(keys::alt('t'));
  ASSERT_TRUE(t.waitForText(5, 32, "LIGA2010.BL1")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(3, 49, "Tabelle nach dem 34. Spieltag")) << t.screenDump();
  t.send("r");
  // A page feed: the queue ends the page itself, so no empty sheet.
  answerPrintQuestions(t, "s");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(t.waitFor([&] { return t.screenDump().find("Seitenvorschub") == std::string::npos; }))
      << t.screenDump();

  const std::string pdf = cups.waitForPdf();
  ASSERT_FALSE(pdf.empty()) << cups.log();
  std::string whyNot;
  const auto text = test::pdfText(pdf, whyNot);
  if (!text) GTEST_SKIP() << whyNot;
  EXPECT_EQ(occurrences(*text, "\f"), 1) << "one page\n" << *text;

  SeasonData season;
  ASSERT_TRUE(loadSeason(season, "LIGA2023.BL1", dir.path));
  std::vector<std::string> expected;
  for (const std::string& line : leagueTableLines(season, TableView::Whole, 34))
    if (!trimmed(line).empty()) expected.push_back(trimmed(cp437::toUtf8(line)));
  EXPECT_EQ(textLines(*text), expected) << *text;
  EXPECT_NE(text->find("Bayer 04 Leverkusen   34  28  6  0   89:24    +65    90"), std::string::npos) << *text;
  EXPECT_NE(text->find("──────────"), std::string::npos) << *text;

  t.send("m");
  ASSERT_TRUE(t.waitForText(1, 43, "[TABELLE]")) << t.screenDump();
  t.send(keys::AltX);
  expectEnd(t, before, 0);
}

TEST_F(E2eTextPrinting, RsFixturePlanKeepsEachMatchDayOnOnePageWithMargins) {
  // The first half of 2023-24: 17 match days of 13 lines, more than a page holds.
  startPrintingOnPdfQueue();
  if (HasFatalFailure()) return;
  t.send(keys::alt('a'));
  ASSERT_TRUE(t.waitForText(5, 32, "LIGA2010.BL1")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  t.send("s");
  ASSERT_TRUE(t.waitForText(4, 31, " SPIELPLAN AUSGEBEN ")) << t.screenDump();
  t.send("s");
  answerPrintQuestions(t, "k");
  if (HasFatalFailure()) return;

  const std::string pdf = cups.waitForPdf();
  ASSERT_FALSE(pdf.empty()) << cups.log();
  std::string whyNot;
  const auto text = test::pdfText(pdf, whyNot);
  const auto corner = test::pdfTextCorner(pdf, whyNot);
  if (!text || !corner) GTEST_SKIP() << whyNot;
  const std::vector<std::string> pages = pagesOf(*text);
  ASSERT_GE(pages.size(), 4u) << *text;
  // Every page after the first begins with a match day's rule and its heading, and
  // holds all its pairings: 17 headings, 153 pairings in all.
  int headings = 0, pairings = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::vector<std::string> lines = textLines(pages[p]);
    if (lines.empty()) continue;
    if (p > 0) {
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[0].rfind("═════", 0), 0u) << "page " << p + 1 << ":\n" << pages[p];
      EXPECT_NE(lines[1].find(". Spieltag am "), std::string::npos) << "page " << p + 1 << ":\n" << pages[p];
    }
    for (const std::string& line : lines) {
      headings += line.find(". Spieltag am ") != std::string::npos;
      pairings += line.find(" - ") != std::string::npos && line.find("Spieltag") == std::string::npos;
    }
  }
  EXPECT_EQ(headings, 17);
  EXPECT_EQ(pairings, 17 * 9) << *text;
  // The page's text begins inside margins, not at the paper's edge.
  EXPECT_GE(corner->left, 41);
  EXPECT_GE(corner->top, 48);
  t.send("m");
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
  t.send("b");
  quitFromErgebnisse(t);
}

// WM's overview of 2026 on the PDF queue: twelve groups of some 17 lines, three a page,
// none split: every group's heading stands on the page of its four teams.
TEST_F(E2eTextPrinting, WMsGroupsOverviewKeepsEachGroupOnOnePage) {
  termios before{};
  startPrintingOnPdfQueue(&before);
  if (HasFatalFailure()) return;
  t.send(keys::alt('w'));
  ASSERT_TRUE(t.waitForScreenText("WM2026.TUR")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForScreenText("[ Fußball-WM 2026 ]")) << t.screenDump();
  t.send("g");
  ASSERT_TRUE(t.waitForScreenText("Gruppe L")) << t.screenDump();
  t.send("r");
  answerPrintQuestions(t, "k");
  if (HasFatalFailure()) return;

  const std::string pdf = cups.waitForPdf();
  ASSERT_FALSE(pdf.empty()) << cups.log();
  std::string whyNot;
  const auto text = test::pdfText(pdf, whyNot);
  if (!text) GTEST_SKIP() << whyNot;
  const std::vector<std::string> pages = pagesOf(*text);
  ASSERT_GE(pages.size(), 4u) << *text;
  std::string groups;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::vector<std::string> lines = textLines(pages[p]);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("Vorrunde, Gruppe ", 0) != 0) continue;
      groups += lines[i].substr(17);
      // The column header and the four teams follow on the same page.
      ASSERT_LT(i + 5, lines.size()) << "page " << p + 1 << ":\n" << pages[p];
      EXPECT_EQ(lines[i + 5].rfind("4.", 0), 0u) << "page " << p + 1 << ":\n" << pages[p];
    }
  }
  EXPECT_EQ(groups, "ABCDEFGHIJKL") << *text;
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitForScreenText("[ Fußball-WM 2026 ]")) << t.screenDump();
  t.send("b");
  ASSERT_TRUE(t.waitFor([&] { return t.screenDump().find("FUSSBALL-WELTMEISTERSCHAFT") == std::string::npos; }))
      << t.screenDump();
  t.send(keys::AltX);
  expectEnd(t, before, 0);
}

}  // namespace
}  // namespace tabulon::e2e
