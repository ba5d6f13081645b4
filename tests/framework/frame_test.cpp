/*
 * Checks what a user sees and hears when a program reports an error, is started without its
 * launcher or switches to another program. Keys and clicks are queued on an in-memory platform
 * before the framework function is called, which takes them as it waits. A box is normally gone
 * again when the call returns, so the tests look at it from the onInput callback, keep the rows
 * they need and compare them afterwards. The program switch shows itself as an exception, since a
 * successful one does not come back.
 */
#include "framework/frame.h"

#include "framework/background.h"
#include "framework/help_viewer.h"
#include "platform/errors.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

using test::Fixture;

TEST(ErrorMessage, LinesForOwnTextsAndOtherNumbers) {
  struct Case { int number; std::string line1, line2; };
  const Case cases[] = {
      {5, "FEHLER NR.  5              ", ""},
      {9, "FEHLER NR.  9              ", "DATEIOBERGRENZE ERREICHT !!"},
      {25, "FEHLER NR.  25              ", "GER\x8e" "T NICHT BEREIT !!"},
      {27, "FEHLER NR.  27              ", "PAPIER ZU ENDE !!"},
      {53, "FEHLER NR.  53              ", "DATEI NICHT GEFUNDEN !!"},
      {61, "FEHLER NR.  61              ", ""},
  };
  for (const auto& c : cases) {
    auto lines = errorMessageLines(c.number);
    EXPECT_EQ(lines[0], c.line1) << c.number;
    EXPECT_EQ(lines[1], c.line2) << c.number;
    EXPECT_EQ(lines[2], "Taste ...") << c.number;
  }
  EXPECT_EQ(errorMessageLines(5)[0].size(), 27u);
}

// The key is queued before the call because the message waits for one. Setting configNumbers[1] to
// 0 silences both beeps.
TEST(ErrorMessage, BeepsTwiceWithSoundAndNeverWithout) {
  Fixture f;
  f.mem.key("a");
  showErrorMessage(f.ctx, 53);
  EXPECT_EQ(f.mem.beeps(), 2);  // the handler's and the alarm box's
  Fixture quiet;
  quiet.ctx.block.configNumbers[1] = 0;
  quiet.mem.key("a");
  showErrorMessage(quiet.ctx, 53);
  EXPECT_TRUE(quiet.mem.tones.empty());
}

TEST(ErrorMessage, RedBoxAtRow12CentredOnLine1) {
  Fixture f;
  std::vector<std::string> rows, attrs;
  // Runs at each wait for input, but only the first picture is kept; index 0 is row 11. The
  // attributes sample columns 25 to 27 and 54 to 56, which covers both side edges and the cells
  // next to them.
  f.mem.onInput = [&] {
    if (!rows.empty()) return;
    for (int r = 11; r <= 17; ++r) rows.push_back(f.row(r, 25, 56)), attrs.push_back(f.attrs(r, 25, 27) + " " + f.attrs(r, 54, 56));
  };
  f.mem.key("a");
  showErrorMessage(f.ctx, 27);
  ASSERT_EQ(rows.size(), 7u);
  // Line 1 is 27 characters: columns 26 to 54, text from column 27.
  EXPECT_EQ(rows[0], std::string(32, ' '));
  EXPECT_EQ(rows[1], "  " + std::string(29, ' ') + " ");
  EXPECT_EQ(rows[2], "  FEHLER NR.  27                ");
  EXPECT_EQ(rows[3], "  PAPIER ZU ENDE !!" + std::string(13, ' '));
  EXPECT_EQ(rows[4], "  Taste ..." + std::string(21, ' '));
  // Red (4f) fills rows 12 to 16. The shadow (08) is shifted one row down and one column right: it
  // is absent beside row 12, stands in column 56 from row 13 on and begins at column 27 in row 17.
  EXPECT_EQ(attrs[0], "07 07 07 07 07 07");
  EXPECT_EQ(attrs[1], "07 4f 4f 4f 4f 07");
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(attrs[static_cast<std::size_t>(i)], "07 4f 4f 4f 4f 08") << 11 + i;
  EXPECT_EQ(attrs[6], "07 07 08 08 08 08");
  // The cells must equal those of a new Console, so everything the box covered has to be put back.
  EXPECT_EQ(f.mem.console.cells(), Console{}.cells());
}

TEST(ErrorMessage, HelpOrAltHThatFailsWhileItIsShownIsRefusedAndTheMessageStays) {
  // A refused key beeps once and leaves the message waiting. In the first case the box does not
  // beep, so the handler's 1 and four refused keys make 5; in the second both beeps and two
  // refused keys make 4.
  struct Case {
    const char* what;
    std::function<void(Fixture&)> setUp;
    std::vector<Key> keys;  // before the key that ends the message
    int beeps;              // the handler's, the alarm box's (not in place) and one a refused key
    bool inPlace;           // the box cannot save its rows: the message stands in place
    bool pictureStored;     // Alt+H in the message, confirmed before F1 failed
  };
  const Case cases[] = {
      {"screen-file directory missing",
       [](Fixture& f) { f.ctx.block.configTexts[4] = "FEHLT/"; },
       {keys::kF1, keys::kF1, keys::kAltH, keys::kAltH}, 1 + 4, true, false},
      {"help-file copy removed",
       [](Fixture& f) {
         // The directory exists, so the box can save its rows; it just holds no help file.
         f.ctx.block.configTexts[4] = "SCR/";
         std::filesystem::create_directory(f.dir.path() / "SCR");
       },
       {keys::kF1, keys::kF1}, 2 + 2, false, false},
      {"no help topic (KONFIG.DAT missing at the start)",
       [](Fixture& f) {
         f.ctx.block.helpTopic.clear();
         f.dir.write(kHelpFile, "##saisdat1\r\nHilfe\r\n##saisdat0\r\n");
       },
       {keys::kF1, keys::kF1}, 2 + 2, false, false},
      {"F1 in the Alt+H confirmation over the message",
       [](Fixture& f) { f.ctx.block.configTexts[4] = "SCR/", std::filesystem::create_directory(f.dir.path() / "SCR"); },
       {keys::kAltH, keys::kF1}, 2 + 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    bindHelpKey(f.ctx);
    c.setUp(f);
    // On a patterned desktop a row that was blanked instead of restored shows up in the
    // comparison.
    for (int r = 1; r <= kRows; ++r) f.mem.console.fill(r, 1, kCols, 177, 0x17);
    const CellGrid before = f.mem.console.cells();
    int waits = 0, shown = 0;
    // Counts the waits, and those at which row 13 holds the message or the Alt+H confirmation.
    // Equal counts mean that no refused key took the text away, not even for one wait.
    f.mem.onInput = [&] {
      ++waits;
      const std::string row = f.row(13);
      shown += row.find("FEHLER NR.  53") != std::string::npos || row.find("Bildschirminhalt wurde") != std::string::npos;
    };
    f.mem.keys(c.keys);
    f.mem.key("a");
    showErrorMessage(f.ctx, 53);
    EXPECT_TRUE(f.mem.scriptEmpty());
    EXPECT_GT(waits, 0);
    EXPECT_EQ(shown, waits);
    EXPECT_EQ(f.mem.beeps(), c.beeps);
    // A box that could not save its rows cannot put them back, so the screen is compared in the
    // other cases only.
    if (!c.inPlace) {
      EXPECT_EQ(f.mem.console.cells(), before);
    }
    EXPECT_EQ(f.dir.exists(kBackgroundPictureFile), c.pictureStored);
    // No .SCR file may stay behind in any subdirectory, whichever way the key failed.
    for (const auto& e : std::filesystem::recursive_directory_iterator(f.dir.path()))
      EXPECT_NE(e.path().extension(), ".SCR") << e.path();
  }
}

TEST(StartGuard, RedScreenThenYellowOnBlueWhenStartedByHand) {
  Fixture f{HandoverBlock{}};
  std::vector<std::string> seen;
  f.mem.onInput = [&] {
    // Index 0 is row 8, so the texts at 2, 5 and 8 stand in rows 10, 13 and 16.
    if (seen.empty())
      for (int r = 8; r <= 18; ++r) seen.push_back(f.row(r, 29, 61) + "|" + f.attrs(r, 29, 30) + " " + f.attrs(r, 60, 61));
  };
  f.mem.key("q");
  EXPECT_FALSE(startGuard(f.ctx));
  ASSERT_EQ(seen.size(), 11u);
  EXPECT_EQ(seen[0], std::string(33, ' ') + "|07 07 07 07");
  // The width is given in screen columns and not taken from text.size(), because the ü takes two
  // bytes in UTF-8: " Taste drücken ... " has 19 columns but 20 bytes.
  auto line = [](const std::string& text, int width) { return " " + text + std::string(32 - width, ' ') + "|07 4f 4f 07"; };
  EXPECT_EQ(seen[2], line(" Kein Startfile !! ", 19));
  EXPECT_EQ(seen[5], line(" Programmstart mit TABULON.EXE ", 31));
  EXPECT_EQ(seen[8], line(" Taste drücken ... ", 19));
  EXPECT_EQ(seen[9], std::string(33, ' ') + "|07 4f 4f 07");
  EXPECT_EQ(seen[10], std::string(33, ' ') + "|07 07 07 07");
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(f.attrs(r, 1, 1), "1e") << r;
  EXPECT_EQ(test::screenText(f.mem.console), test::screenText(Console{}));
  EXPECT_TRUE(f.mem.scriptEmpty());
}

TEST(StartGuard, AnyKeyOrClickEndsItAndNothingIsWrittenOrOpened) {
  // Each script holds one input. If it did not end the guard, the next wait would find the script
  // empty.
  struct Case {
    const char* what;
    std::function<void(MemoryPlatform&)> script;
  };
  const Case cases[] = {
      {"a letter", [](MemoryPlatform& m) { m.key("x"); }},
      {"Alt+H", [](MemoryPlatform& m) { m.key(keys::kAltH); }},
      {"F1 or F12", [](MemoryPlatform& m) { m.key(keys::kF1); }},
      // The empty block says "no mouse", but the text asks for any key: a click is one.
      {"a left click", [](MemoryPlatform& m) { m.click(3, 3); }},
      {"a right click", [](MemoryPlatform& m) { m.click(3, 3, MouseButton::Right); }},
  };
  for (const Case& c : cases) {
    Fixture f{HandoverBlock{}};
    bindHelpKey(f.ctx);  // as every program does before the guard
    c.script(f.mem);
    EXPECT_FALSE(startGuard(f.ctx)) << c.what;
    EXPECT_TRUE(f.mem.scriptEmpty()) << c.what;
    EXPECT_FALSE(f.dir.exists(kBackgroundPictureFile)) << c.what;
    EXPECT_EQ(test::screenText(f.mem.console), test::screenText(Console{})) << c.what;
    // Every row must have the attributes of row 1, so a leftover of the red box in any column
    // would fail here.
    for (int r = 1; r <= kRows; ++r) EXPECT_EQ(f.attrs(r, 1, 80), f.attrs(1, 1, 80)) << c.what << " row " << r;
    EXPECT_EQ(f.attrs(1, 1, 1), "1e") << c.what;
    EXPECT_TRUE(f.mem.tones.empty()) << c.what;
  }
}

TEST(StartGuard, PassesWithAFilledBlock) {
  Fixture f;
  EXPECT_TRUE(startGuard(f.ctx));
  // Row 10 would hold the first text of the red box; blank means the guard drew nothing there.
  EXPECT_EQ(f.row(10), std::string(80, ' '));
}

TEST(ProgramSwitch, HandsOverTheBlockAndTheConsole) {
  Fixture f;
  f.ctx.block.moduleCode = 22;
  f.ctx.block.helpTopic = "ergausg";
  f.mem.console.print(1, 19, " ERGEBNISSE AUSGEBEN ", 0x4F);
  try {
    // A successful switch leaves by SwitchRequested, which carries the encoded block and the
    // screen; reaching FAIL means the call returned.
    switchProgram(f.ctx, "R");
    FAIL();
  } catch (const SwitchRequested& s) {
    EXPECT_EQ(s.program, "R");
    EXPECT_EQ(decodeBlock(s.blockBytes), f.ctx.block);
    EXPECT_EQ(s.cells, f.mem.console.cells());
  }
}

TEST(ProgramSwitch, AMissingProgramIsError53AndTheModuleGoesOn) {
  Fixture f;
  // With only R installed, the switch to TOTO fails, and so does the return to TABULON below.
  f.mem.installedPrograms = {"R"};
  try {
    switchProgram(f.ctx, "TOTO");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 53);
  }
  // A module whose launcher is gone tells the user and ends, with a status and a line
  // for standard error that say so, instead of looping.
  f.mem.key("a");
  const ProgramOutcome out = moduleNormalEnd(f.ctx);
  EXPECT_EQ(f.mem.switchFailures, (std::vector<std::string>{"TOTO", "TABULON"}));
  EXPECT_NE(out.status, 0);
  // The literal is split after \xbc because the c that follows is a hex digit and would be read as
  // part of the escape.
  EXPECT_EQ(out.message, "kann nicht zu TABULON zur\xc3\xbc" "ckkehren (FEHLER NR. 53)");
}

}  // namespace
}  // namespace tabulon
