/*
 * Tests how scripted mouse and key events become clicks, keys and numbers, and how the desktop is
 * drawn behind the windows. Most tests put events with pauses into the in-memory platform, call
 * one framework function and then look at the mouse state, screen or files. Pauses move only the
 * simulated clock, which lets the time limits be checked exactly. The background tests also cover
 * the way from Alt+H, which stores the screen text in a file, to the redraw that reads it.
 */
#include "framework/input.h"

#include <stdexcept>

#include "framework/background.h"
#include "framework/help_viewer.h"
#include "framework/screen.h"
#include "platform/errors.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

using test::Fixture;
using namespace std::chrono_literals;

// A click is reported after the release but at the cell of the press, so a drag to (7,12) still
// counts as (5,10). The cell code is row * 100 + column: 5 * 100 + 10 = 510. The next poll clears
// the click and sets the code to 0.
TEST(MousePoll, HeldLeftButtonIsReportedAtItsPressCellAfterRelease) {
  Fixture f;
  f.mem.press(5, 10);
  f.mem.pause(800ms);
  f.mem.release(7, 12);
  mousePoll(f.ctx);
  EXPECT_TRUE(f.ctx.mouse.clicked);
  EXPECT_EQ(f.ctx.mouse.row, 5);
  EXPECT_EQ(f.ctx.mouse.col, 10);
  EXPECT_EQ(f.ctx.mouse.cellCode, 510);
  EXPECT_TRUE(f.mem.scriptEmpty());
  mousePoll(f.ctx);
  EXPECT_FALSE(f.ctx.mouse.clicked);
  EXPECT_EQ(f.ctx.mouse.cellCode, 0);
}

// A terminal can lose a release: the wait for it ends at the next key or after a
// second, and the press counts as a click; a release that comes later is no new one.
TEST(MousePoll, AReleaseThatNeverComesEndsTheWaitAtAKeyOrAfterASecond) {
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "a key" : "a second");
    Fixture f;
    f.mem.press(5, 10);
    f.mem.pause(300ms);
    if (key) f.mem.key("x");
    f.mem.pause(3s);
    f.mem.release(5, 10);
    mousePoll(f.ctx);
    EXPECT_TRUE(f.ctx.mouse.clicked);
    EXPECT_EQ(f.ctx.mouse.cellCode, 510);
    // The key arrives after 300 ms and ends the wait there; without one the limit of 1000 ms
    // applies.
    EXPECT_EQ(f.mem.elapsed(), key ? 300ms : 1000ms);
    // The key that ended the wait must still be there for the next reader.
    if (key) {
      EXPECT_EQ(f.ctx.p.keyboard.poll(), "x");
    }
    // The late release is still in the script here and must not turn into a second click.
    mousePoll(f.ctx);
    EXPECT_FALSE(f.ctx.mouse.clicked);
  }
}

TEST(MousePoll, RightButtonByMode) {
  // Mode 10 swallows the right click, while mode 11 turns it into Esc and reports its cell, 3 *
  // 100 + 7 = 307. In mode 13 the result is 101, that is row 1, column 1.
  struct Case { int mode; bool rightEsc; const char* key; int cellCode; };
  // Any other mode reports the position the driver gives for the button asked last
  // (the left one), and no click.
  const Case cases[] = {{10, false, "", 0}, {11, true, "\x1b", 307}, {13, false, "", 101}};
  for (const auto& c : cases) {
    Fixture f;
    f.ctx.block.configNumbers[6] = static_cast<std::int16_t>(c.mode);
    f.mem.click(3, 7, MouseButton::Right);
    mousePoll(f.ctx);
    EXPECT_EQ(f.ctx.mouse.rightEsc, c.rightEsc) << "mode " << c.mode;
    EXPECT_FALSE(f.ctx.mouse.clicked) << "mode " << c.mode;
    EXPECT_EQ(f.ctx.currentKey, c.key) << "mode " << c.mode;
    EXPECT_EQ(f.ctx.mouse.cellCode, c.cellCode) << "mode " << c.mode;
    if (c.mode != 13) {
      EXPECT_TRUE(f.mem.scriptEmpty()) << "mode " << c.mode;
    }
  }
}

TEST(MousePoll, RightButtonInMode12OpensTheHelpViewerAndReportsNothing) {
  Fixture f;
  f.ctx.block.configNumbers[6] = 12;
  f.ctx.block.helpTopic = "thema";
  std::string help;
  // Pads each line to a full record, since the viewer reads the help file in records of fixed
  // size.
  for (const char* line : {"##thema1", "Hilfetext", "##thema0"}) help += line + std::string(kHelpRecordSize - std::string(line).size(), ' ');
  f.dir.write("TABULON.DOK", help);
  bool helpShown = false;
  // Once true it stays true, so the wait after which the viewer closes cannot hide that the screen
  // had changed.
  f.mem.onInput = [&] { helpShown = helpShown || f.mem.console.cells() != Console{}.cells(); };
  f.mem.click(3, 7, MouseButton::Right);
  f.mem.key(keys::kEsc);  // closes the viewer
  mousePoll(f.ctx);
  EXPECT_TRUE(helpShown);
  EXPECT_FALSE(f.ctx.mouse.rightEsc);
  EXPECT_FALSE(f.ctx.mouse.clicked);
  EXPECT_EQ(f.ctx.mouse.cellCode, 0);
  EXPECT_EQ(f.ctx.currentKey, kHilfe);
  EXPECT_EQ(f.ctx.block.configNumbers[6], 12);
  EXPECT_EQ(f.mem.console.cells(), Console{}.cells());
  EXPECT_TRUE(f.mem.scriptEmpty());
}

TEST(MousePoll, NoMouseMeansNoClicks) {
  Fixture f;
  f.ctx.block.mouseButtons = 0;
  f.mem.click(3, 7);
  mousePoll(f.ctx);
  EXPECT_FALSE(f.ctx.mouse.clicked);
}

TEST(MousePoll, WithoutAMouseAClickDoesNotKeepAWaitAwake) {
  // The start guard runs with an empty block, so without a mouse; the terminal still
  // reports clicks. The wait must go back to sleep after them (here: the script ends).
  Fixture f{HandoverBlock{}};
  int looks = 0;
  f.mem.onInput = [&] {
    // Stops a wait that keeps waking up. The different exception type keeps this apart from the
    // ScriptExhausted expected below.
    if (++looks > 20) throw std::runtime_error("the wait spins");
  };
  f.mem.click(3, 7);
  EXPECT_THROW(waitForKey(f.ctx), ScriptExhausted);
}

TEST(WaitForKey, LowerCasesKeysAndTakesAClickAsEnter) {
  Fixture f;
  f.mem.type("Q");
  f.mem.key(extendedKey('H'));
  f.mem.click(4, 4);
  EXPECT_EQ(waitForKey(f.ctx), "q");
  // The second character of an extended key is lower-cased too, so callers must compare with
  // extendedKey('h') and not 'H'.
  EXPECT_EQ(waitForKey(f.ctx), extendedKey('h'));
  EXPECT_EQ(waitForKey(f.ctx), "\r");
}

TEST(WaitForKey, AltHStoresTheBackgroundPictureAndWaitsOn) {
  Fixture f;
  f.mem.console.print(2, 1, "Zeile zwei", 0x1E);
  f.mem.console.print(24, 80, "X", 0x1E);
  f.mem.key(keys::kAltH);
  f.mem.pause(3s);  // the confirmation closes by itself after two seconds
  f.mem.type("z");
  EXPECT_EQ(waitForKey(f.ctx), "z");
  const std::string pic = f.dir.read("HINTERGR.BLD");
  // The picture holds rows 2 to 24, that is 23 rows of 80 characters and a line end: 23 * 82 =
  // 1886 bytes. Cell (24,80) is therefore at 22 * 82 + 79 = 1883.
  ASSERT_EQ(pic.size(), 23u * 82u);
  EXPECT_EQ(pic.substr(0, 10), "Zeile zwei");
  EXPECT_EQ(pic.substr(80, 2), "\r\n");
  EXPECT_EQ(pic.substr(22 * 82 + 79, 3), "X\r\n");
}

TEST(WaitForKey, AltHThatCannotConfirmStoresNothingAndIsAnError) {
  // No screen-file directory: the confirmation cannot save the rows it covers.
  Fixture f;
  f.ctx.block.configTexts[4] = "FEHLT/";
  // The old picture must survive, so the new one may not replace it before the confirmation is on
  // the screen.
  f.dir.write("HINTERGR.BLD", "das alte Bild");
  const CellGrid before = f.mem.console.cells();
  f.mem.key(keys::kAltH);
  try {
    waitForKey(f.ctx);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 53);
  }
  EXPECT_EQ(f.dir.read("HINTERGR.BLD"), "das alte Bild");
  EXPECT_EQ(f.mem.console.cells(), before);
}

TEST(AfterHelpFilter, EscWithinTwoSecondsIsDiscardedAnotherKeyMakesTheNextEscCount) {
  // The gap lies between the closing of the help and the first key; the keys themselves follow
  // without a pause.
  struct Case { std::vector<Key> keys; std::chrono::seconds gap; Key expected; };
  const Case cases[] = {
      {{keys::kEsc, "a"}, 1s, "a"},                   // Esc right after help: gone
      {{keys::kEsc, keys::kEsc, "a"}, 1s, "a"},       // and again within 2 s
      {{keys::kDown, keys::kEsc}, 1s, keys::kDown},   // other key counts, clears the marker
      {{keys::kEsc, "b"}, 3s, "b"},                   // first Esc after 2 s is still discarded
  };
  for (const auto& c : cases) {
    Fixture f;
    // Puts in place what the viewer leaves behind when it closes, so no help file is needed here.
    f.ctx.afterHelp = {kHilfe, f.mem.secondsSinceMidnight()};
    f.mem.pause(c.gap);
    f.mem.keys(c.keys);
    EXPECT_EQ(standardKeyRead(f.ctx, nullptr), c.expected);
  }
  // Shows that the cursor key cleared the marker: the Esc right after it is returned although two
  // seconds have not passed.
  Fixture f;
  f.ctx.afterHelp = {kHilfe, f.mem.secondsSinceMidnight()};
  f.mem.keys({keys::kDown, keys::kEsc});
  EXPECT_EQ(standardKeyRead(f.ctx, nullptr), keys::kDown);
  EXPECT_EQ(standardKeyRead(f.ctx, nullptr), keys::kEsc);
}

TEST(AfterHelpFilter, TheTwoSecondsRunOnOverMidnight) {
  Fixture f;
  // The clock goes from 86399 to 2 over midnight. A plain difference would be -86397, which looks
  // like less than two seconds, and the second Esc would be dropped as well.
  f.mem.setTime(24 * 3600 - 1);
  f.ctx.afterHelp = {kHilfe, f.mem.secondsSinceMidnight()};
  f.mem.pause(3s);
  f.mem.keys({keys::kEsc, keys::kEsc});
  // The first Esc after the two seconds clears the marker and is dropped; the next counts.
  EXPECT_EQ(standardKeyRead(f.ctx, nullptr), keys::kEsc);
  EXPECT_TRUE(f.ctx.afterHelp.marker.empty());
}

TEST(NumericEntry, ThreeDigitFieldWithBackspaceEscAndEmptyEnter) {
  // A field of width 3 takes two digits. In the first case the 3 is refused with a beep and
  // Backspace turns 12 into 1. In the last, the letter and the Backspace in the empty field beep
  // once each. Enter on an empty field gives 0 without cancelling, so only the flag tells it from
  // Esc.
  struct Case { std::vector<Key> keys; int value; bool cancelled; int beeps; };
  const Case cases[] = {
      {{"1", "2", "3", keys::kBackspace, keys::kEnter}, 1, false, 1},
      {{"1", "2", keys::kEnter}, 12, false, 0},
      {{"4", keys::kEsc}, 0, true, 0},
      {{keys::kEnter}, 0, false, 0},
      {{"x", keys::kBackspace, "7", keys::kEnter}, 7, false, 2},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.mem.keys(c.keys);
    NumericEntryRequest req{10, 20, 3};
    numericEntry(f.ctx, req);
    EXPECT_EQ(req.value, c.value);
    EXPECT_EQ(req.cancelled, c.cancelled);
    EXPECT_EQ(f.mem.beeps(), c.beeps);
  }
}

TEST(NumericEntry, DrawsDigitsWhiteOnBlueAndTheCursorBlinking) {
  Fixture f;
  // Grey on green around the field shows which cells the entry colours and which it leaves.
  f.mem.console.fill(10, 1, 80, ' ', makeAttr(7, 2));
  std::vector<std::string> shots;
  f.mem.onInput = [&] { shots.push_back(f.row(10, 20, 23) + "|" + f.attrs(10, 20, 23)); };
  f.mem.keys({"4", "2", keys::kEnter});
  NumericEntryRequest req{10, 20, 3};
  numericEntry(f.ctx, req);
  ASSERT_GE(shots.size(), 3u);
  // The cursor is an underscore with the blink bit set: 0x1f + 0x80 = 0x9f. With two digits the
  // field is full and no cursor is drawn.
  EXPECT_EQ(shots.front(), "_   |9f 2e 27 27");
  EXPECT_EQ(shots.back(), "42  |1f 1f 27 27");
  EXPECT_EQ(req.value, 42);
}

// The field's cursor goes with the entry: "Spieltag 5_ bis" must not stay behind.
TEST(NumericEntry, TheRestOfTheFieldIsBlankWhenTheEntryEnds) {
  // A cancelled entry leaves its digits on the screen, as the 4 shows; only the cursor is removed.
  struct Case { std::vector<Key> keys; const char* text; const char* attrs; } cases[] = {
      {{"5", keys::kEnter}, "5   ", "1f 27 27 27"},
      {{keys::kEnter}, "    ", "27 2e 27 27"},
      {{"4", keys::kEsc}, "4   ", "1f 27 27 27"},
      {{"4", "2", keys::kEnter}, "42  ", "1f 1f 27 27"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.mem.console.fill(10, 1, 80, ' ', makeAttr(7, 2));
    f.mem.keys(c.keys);
    NumericEntryRequest req{10, 20, 3};
    numericEntry(f.ctx, req);
    EXPECT_EQ(f.row(10, 20, 23) + "|" + f.attrs(10, 20, 23), std::string(c.text) + "|" + c.attrs) << c.keys.size();
  }
}

TEST(NumericEntry, AValueBeyond32BitsIsAnOverflowError) {
  Fixture f;
  f.mem.type("99999999999");
  f.mem.key(keys::kEnter);
  // Width 12 leaves room for all eleven digits, so it is the value that fails and not the field.
  // The second fixture shows that 2147483647, the largest 32-bit number, is still accepted.
  NumericEntryRequest req{10, 20, 12};
  try {
    numericEntry(f.ctx, req);
    FAIL() << "value " << req.value;
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), errc::kOverflow);
  }
  Fixture g;
  g.mem.type("2147483647");
  g.mem.key(keys::kEnter);
  NumericEntryRequest most{10, 20, 11};
  numericEntry(g.ctx, most);
  EXPECT_EQ(most.value, 2147483647);
}

TEST(Background, PlainPatternInTheNormalColoursRow25BlankOnBlack) {
  Fixture f;
  f.ctx.block.configTexts[5] = "nesoe";  // normal 10 on 1
  // Row 25 is filled first so that the redraw must really blank it.
  f.mem.console.fill(25, 1, 80, 'Z', 0x4F);
  backgroundRedraw(f.ctx);
  for (int r = 2; r <= 24; ++r) EXPECT_EQ(f.attrs(r, 1, 1) + f.attrs(r, 80, 80), "1a1a") << r;
  EXPECT_EQ(f.row(24), test::desktopRow());
  EXPECT_EQ(f.row(25), std::string(80, ' '));
  EXPECT_EQ(f.attrs(25, 1, 1) + f.attrs(25, 80, 80), "0a0a");
}

TEST(Background, AStoredPopUpComesBackInGreyOnBlue) {
  Fixture f;
  f.ctx.block.configNumbers[9] = 1;
  backgroundRedraw(f.ctx);  // no picture yet: the plain pattern
  // The frame stands in columns 20 and 31 around ten inner columns, so columns 19 and 32 still
  // show the desktop.
  windowFrame(f.ctx, 5, 20, 10, 3, 0x4E);
  f.mem.console.print(6, 21, "Menue", 0x4E);
  f.mem.key(keys::kAltH);
  f.mem.pause(3s);
  f.mem.key("z");
  EXPECT_EQ(waitForKey(f.ctx), "z");
  // Wipes the screen so that the window can come back only from the stored file. The file holds
  // characters without colours, which is why the 4E of the window returns as 17.
  f.mem.console.clear(0x07);
  backgroundRedraw(f.ctx);
  EXPECT_EQ(f.row(5, 19, 32), "▒┌──────────╖▒");
  EXPECT_EQ(f.row(6, 20, 31), "│Menue     ║");
  EXPECT_EQ(f.attrs(6, 19, 21), "17 17 17");
  EXPECT_EQ(f.row(25), std::string(80, ' '));  // the picture leaves row 25 as it was
  EXPECT_EQ(f.attrs(25, 1, 1), "07");
}

TEST(Background, PlainPatternWhenSwitchedOffAndPictureInGreyOnBlue) {
  Fixture f;
  // Line ends in the picture do not start a new row: the 80 characters fill row 2, and both short
  // lines run together in row 3. Cells the file does not reach keep the pattern.
  f.dir.write("HINTERGR.BLD", std::string(80, 'a') + "\r\n" + "kurz\r\n" + "weiter\r\n");
  f.mem.console.fill(25, 1, 80, 'Z', 0x4F);
  backgroundRedraw(f.ctx);  // the fixture's block has the picture switched off
  EXPECT_EQ(f.row(2, 1, 3), "▒▒▒");
  EXPECT_EQ(f.attrs(2, 1, 1), "0f");  // normal colours of "sdoso": 15 on 0
  EXPECT_EQ(f.row(25), std::string(80, ' '));
  f.ctx.block.configNumbers[9] = 1;
  f.mem.console.fill(25, 1, 80, 'Z', 0x4F);
  backgroundRedraw(f.ctx);
  EXPECT_EQ(f.row(2), std::string(80, 'a'));
  EXPECT_EQ(f.row(3, 1, 11), "kurzweiter▒");  // a short line goes on in the same row
  EXPECT_EQ(f.attrs(3, 1, 1), "17");
  EXPECT_EQ(f.row(25, 1, 1), "Z");  // the picture leaves row 25 alone
  // With the picture switched on but its file gone, the redraw falls back to the plain pattern
  // without an error.
  std::filesystem::remove(f.dir.path() / "HINTERGR.BLD");
  backgroundRedraw(f.ctx);
  EXPECT_EQ(f.row(3, 1, 3), "▒▒▒");
}

TEST(Background, OverlongPictureStopsAtRow24) {
  Fixture f;
  f.ctx.block.configNumbers[9] = 1;
  std::string pic;
  // Writes 40 * 100 = 4000 characters, while rows 2 to 24 hold 23 * 80 = 1840. The first line
  // fills row 2 and puts its last 20 characters in row 3, where the B line goes on.
  for (int i = 0; i < 40; ++i) pic += std::string(100, static_cast<char>('A' + i % 26)) + "\r\n";
  f.dir.write("HINTERGR.BLD", pic);
  f.mem.console.fill(25, 1, 80, 'Z', 0x4F);
  backgroundRedraw(f.ctx);
  EXPECT_EQ(f.row(2), std::string(80, 'A'));
  EXPECT_EQ(f.row(3, 1, 21), std::string(20, 'A') + "B");
  EXPECT_EQ(f.row(25), std::string(80, 'Z'));
}

}  // namespace
}  // namespace tabulon
