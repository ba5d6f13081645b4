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

TEST(E2eTextPrinting, TsTableOnAQueueWithADriverIsAPdfPageOfTheTable) {
  test::PrivateCupsServer cups;
  if (!cups.started()) GTEST_SKIP() << cups.whyNot();
  if (cups.pdfQueue().empty()) GTEST_SKIP() << cups.whyNoPdf();
  DemoDir dir;
  ASSERT_DEMO(dir);
  std::string konfig = slurp(dir.path / "KONFIG.DAT");
  const auto at = konfig.find("\"DRUCKER.PRN\"");
  ASSERT_NE(at, std::string::npos) << konfig;
  konfig.replace(at, 13, "\"CUPS:" + cups.pdfQueue() + "\"");
  std::ofstream(dir.path / "KONFIG.DAT", std::ios::binary) << konfig;

  PtyTerminal t;
  termios before{};
  startAtMainMenu(t, dir, "2024-03-15", {{"CUPS_SERVER", cups.socket()}}, &before);
  if (HasFatalFailure()) return;
  t.send(keys::alt('t'));
  ASSERT_TRUE(t.waitForText(5, 32, "LIGA2010.BL1")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(3, 49, "Tabelle nach dem 34. Spieltag")) << t.screenDump();
  t.send("r");
  ASSERT_TRUE(t.waitForScreenText("Schriftqualität Near Letter")) << t.screenDump();
  t.send("n");
  ASSERT_TRUE(t.waitForScreenText("Kein Seitenvorschub")) << t.screenDump();
  t.send("s");  // a page feed: the queue ends the page itself, so no empty sheet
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

}  // namespace
}  // namespace tabulon::e2e
