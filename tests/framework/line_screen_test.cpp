#include "framework/line_screen.h"

#include <gtest/gtest.h>

#include "framework/line_output.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

std::vector<std::string> numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("Zeile " + std::to_string(i));
  return lines;
}

// The lines alone from row 3, or under a heading and a header from row 5 with the
// position on row 24: End shows the last page, ↓ there is refused, Datei writes heading,
// header and lines (with or without the printer's margin), the last item goes back.
TEST(LineScreen, ScrollsItsLinesAndFilesThemWithHeadingAndHeader) {
  struct Case {
    const char* what;
    LineScreen screen;
    std::vector<std::string> rowsAtEnd;  // rows 3, 4, 5 and 23 after End
    std::string mark;                    // on row 24, "" for none
    std::string file;                    // its first three lines
  };
  LineScreen plain = plainLineScreen(numbered(25), "TABULON Test", "TEST.TXT", "Der Test");
  LineScreen headed = plainLineScreen(numbered(25), "TABULON Test", "TEST.TXT", "Der Test");
  headed.heading = "Turnier   Spielplan";
  headed.header = "Nr. Datum";
  headed.positionMark = true;
  headed.fileMargin = false;
  headed.back = {" Menü ", 'M', ""};
  const Case cases[] = {
      {"the lines alone", plain, {"Zeile 5", "Zeile 6", "Zeile 7", "Zeile 25"}, "",
       "    Zeile 1\r\n    Zeile 2\r\n    Zeile 3\r\n"},
      {"under a heading", headed, {" Turnier   Spielplan", "Nr. Datum", "Zeile 7", "Zeile 25"}, " 7-25/25 ",
       "Turnier   Spielplan\r\n\r\nNr. Datum\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Fixture f;
    std::vector<std::string> rows;
    std::string mark;
    f.mem.keys({"e", "\x19", "d", "x", std::string(1, c.screen.back.hotkey)});
    f.mem.onInput = [&] {
      if (!rows.empty()) return;
      if (f.row(23, 3, 10) != "Zeile 25") return;
      for (int r : {3, 4, 5, 23}) rows.push_back(test::trimmed(f.row(r, 3, 78)));
      mark = f.row(24, 60, 78);
    };
    showLineScreen(f.ctx, c.screen);
    EXPECT_EQ(rows, c.rowsAtEnd);
    if (c.mark.empty()) EXPECT_EQ(mark.find("/25"), std::string::npos) << mark;
    else EXPECT_NE(mark.find(c.mark), std::string::npos) << mark;
    EXPECT_EQ(f.mem.beeps(), 1);
    const std::string file = f.dir.read("TEST.TXT");
    EXPECT_EQ(file.substr(0, c.file.size()), c.file);
  }
}

// Paper has 80 columns: lines up to 76 wide take the margin of four, wider ones (a
// bracket as wide as the screen) as much less as the widest needs, all alike; a line
// that passes 80 even without it does not count.
TEST(LineOutput, TheMarginGivesWayToLinesWiderThan76) {
  const std::string w76(76, 'x'), w79(79, 'y'), w85(85, 'z');
  EXPECT_EQ(withMargin({"a", "", w76}), (std::vector<std::string>{"    a", "", "    " + w76}));
  EXPECT_EQ(withMargin({"a", w79}), (std::vector<std::string>{" a", " " + w79}));
  EXPECT_EQ(withMargin({"a", std::string(80, 'v')})[0], "a");
  EXPECT_EQ(withMargin({"a", w85}), (std::vector<std::string>{"    a", "    " + w85}));
}

// On a printer that makes pages (a text queue of 10 lines here), a screen that keeps its
// paragraphs starts a new page before one that does not fit on the rest of the page; one
// that ends where the page ends needs none. Without it, nothing is added.
TEST(LineScreen, ItsParagraphsStayWholeOnPagesWhereItKeepsThem) {
  std::vector<std::string> lines;
  for (const char* p : {"A", "B", "C", "D"}) {
    for (int i = 1; i <= 4; ++i) lines.push_back(p + std::to_string(i));
    lines.push_back("");
  }
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    test::Fixture f;
    f.ctx.block.configTexts[2] = "LPT1";
    f.ctx.block.configTexts[3] = "DRUCKER.STR";
    std::string control = "Steuerdatei\r\n";
    for (int k = 1; k <= 23; ++k) control += " *\r\n";
    f.dir.write("DRUCKER.STR", control);
    f.mem.printer.pageLines["LPT1"] = 10;
    LineScreen screen = plainLineScreen(lines, "TABULON Test", "TEST.TXT", "Der Test");
    screen.heading = "Kopf";
    screen.keepParagraphs = keep;
    f.mem.keys({"r", "n", "k", "z"});
    showLineScreen(f.ctx, screen);
    std::string expected = "\r\n    Kopf\r\n\r\n    A1\r\n    A2\r\n    A3\r\n    A4\r\n\r\n";
    expected += keep ? "\f" : "";
    for (const char* p : {"B", "C", "D"}) {
      for (int i = 1; i <= 4; ++i) expected += std::string("    ") + p + std::to_string(i) + "\r\n";
      expected += "\r\n";
    }
    EXPECT_EQ(f.mem.printer.printed("LPT1"), expected);
  }
  EXPECT_EQ(paragraphStarts({"", "a", "b", "", "", "c", ""}), (std::vector<std::size_t>{1, 5}));
}

// A paragraph of one line is a heading: it goes to the next page with the paragraph after
// it rather than end a page alone (a title and a heading, one after the other, too).
TEST(LineScreen, AHeadingOnPagesStaysWithTheParagraphAfterIt) {
  EXPECT_EQ(paragraphStarts({"Titel", "", "Runde", "", "a", "b", "", "c", "d", "", "Ende"}),
            (std::vector<std::size_t>{0, 7, 10}));
  test::Fixture f;
  f.ctx.block.configTexts[2] = "LPT1";
  f.ctx.block.configTexts[3] = "DRUCKER.STR";
  std::string control = "Steuerdatei\r\n";
  for (int k = 1; k <= 23; ++k) control += " *\r\n";
  f.dir.write("DRUCKER.STR", control);
  f.mem.printer.pageLines["LPT1"] = 10;
  LineScreen screen = plainLineScreen({"A1", "A2", "A3", "A4", "", "Runde", "", "B1", "B2"}, "TABULON Test", "TEST.TXT",
                                      "Der Test");
  screen.heading = "Kopf";
  screen.keepParagraphs = true;
  f.mem.keys({"r", "n", "k", "z"});
  showLineScreen(f.ctx, screen);
  EXPECT_EQ(f.mem.printer.printed("LPT1"),
            "\r\n    Kopf\r\n\r\n    A1\r\n    A2\r\n    A3\r\n    A4\r\n\r\n\f    Runde\r\n\r\n    B1\r\n    B2\r\n");
}

}  // namespace
}  // namespace tabulon
