#include "framework/screen.h"

#include "framework/help_viewer.h"
#include "framework/input.h"
#include "platform/errors.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

using test::Fixture;

void paintPattern(Console& con) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c)
      con.setCell(r, c, Cell{static_cast<std::uint8_t>('A' + (r * 7 + c) % 26), static_cast<std::uint8_t>((r + c) % 256)});
}

TEST(SavedWindowStack, RestoresEveryCellOf418CellArea) {
  Fixture f;
  paintPattern(f.mem.console);
  shadow(f.ctx, 3, 5, 10, 4);  // shadowed cells must come back with their own attributes
  const CellGrid before = f.mem.console.cells();
  saveArea(f.ctx, 2, 10, 18, 21);  // 19 columns x 22 rows
  EXPECT_EQ(f.ctx.block.windowDepth, 0);
  for (int r = 2; r <= 23; ++r) f.mem.console.fill(r, 10, 19, 'x', 0x4F);
  restoreArea(f.ctx);
  EXPECT_EQ(f.ctx.block.windowDepth, -1);
  EXPECT_EQ(f.mem.console.cells(), before);
}

TEST(SavedWindowStack, NestedAreasComeBackInReverseOrder) {
  Fixture f;
  paintPattern(f.mem.console);
  const CellGrid original = f.mem.console.cells();
  saveArea(f.ctx, 5, 5, 20, 5);
  f.mem.console.fill(6, 6, 10, '1', 0x1E);
  const CellGrid afterFirst = f.mem.console.cells();
  saveArea(f.ctx, 7, 10, 10, 3);
  f.mem.console.fill(8, 8, 10, '2', 0x2E);
  restoreArea(f.ctx);
  // The inner area is back; outside it the second drawing stays.
  for (int c = 10; c <= 17; ++c) EXPECT_EQ(f.mem.console.cell(8, c), afterFirst[(8 - 1) * kCols + c - 1]);
  restoreArea(f.ctx);
  EXPECT_EQ(f.mem.console.cells(), original);
}

TEST(SavedWindowStack, FifthSlotOversizedAreaAndEmptyStackFailWithError9) {
  Fixture f;
  for (int i = 0; i < 4; ++i) saveArea(f.ctx, 2, 2, 3, 3);
  try {
    saveArea(f.ctx, 2, 2, 3, 3);
    FAIL() << "fifth slot accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 9);
  }
  for (int i = 0; i < 4; ++i) restoreArea(f.ctx);
  EXPECT_THROW(restoreArea(f.ctx), Error);
  EXPECT_THROW(saveArea(f.ctx, 1, 1, 19, 20), Error);  // 420 cells
  EXPECT_EQ(f.ctx.block.windowDepth, -1);
}

TEST(Frames, WindowFrameAndShadowGeometry) {
  Fixture f;
  f.mem.console.clear(0x07);
  windowFrame(f.ctx, 5, 20, 10, 3, 0x1F);
  shadow(f.ctx, 5, 20, 10, 3);
  EXPECT_EQ(f.row(5, 20, 31), "┌──────────╖");
  EXPECT_EQ(f.row(6, 20, 31), "│          ║");
  EXPECT_EQ(f.row(8, 20, 31), "│          ║");
  EXPECT_EQ(f.row(9, 20, 31), "╘══════════╝");
  EXPECT_EQ(f.row(4, 20, 31), std::string(12, ' '));
  EXPECT_EQ(f.row(10, 19, 33), std::string(15, ' '));
  // Shadow: row 10 from column 21 to 32, column 32 from row 6 to 9.
  EXPECT_EQ(f.attrs(10, 20, 33), "07 08 08 08 08 08 08 08 08 08 08 08 08 07");
  for (int r = 6; r <= 9; ++r) EXPECT_EQ(f.attrs(r, 32, 33), "08 07") << "row " << r;
  EXPECT_EQ(f.attrs(5, 32, 32), "07");
  EXPECT_EQ(f.attrs(9, 31, 31), "1f");
}

TEST(Frames, RaisedAndPlainBoxesHaveLitAndDarkEdges) {
  Fixture f;
  raisedBox(f.ctx, 3, 3, 6, 10);
  EXPECT_EQ(f.row(3, 3, 10), "┌──────┐");
  EXPECT_EQ(f.row(4, 3, 10), "│      │");
  EXPECT_EQ(f.row(6, 3, 10), "└──────┘");
  EXPECT_EQ(f.attrs(3, 3, 10), "7f 7f 7f 7f 7f 7f 7f 70");
  EXPECT_EQ(f.attrs(4, 3, 10), "7f 7f 7f 7f 7f 7f 7f 70");
  EXPECT_EQ(f.attrs(6, 3, 10), "7f 70 70 70 70 70 70 70");
  plainBox(f.ctx, 3, 3, 6, 10);
  EXPECT_EQ(f.row(4, 3, 10), "│      │");
  EXPECT_EQ(f.attrs(3, 3, 10), "70 70 70 70 70 70 70 7f");
  EXPECT_EQ(f.attrs(4, 3, 10), "70 70 70 70 70 70 70 7f");
  EXPECT_EQ(f.attrs(6, 3, 10), "70 7f 7f 7f 7f 7f 7f 7f");
}

TEST(Frames, ShadowIsClippedAtTheScreenEdge) {
  Fixture f;
  shadow(f.ctx, 20, 70, 10, 2);  // would reach column 82
  EXPECT_EQ(f.attrs(24, 70, 80), "07 08 08 08 08 08 08 08 08 08 08");
  EXPECT_EQ(f.attrs(21, 80, 80), "07");
}

TEST(ColourScheme, DecodesCharacterCodesMinus100) {
  Fixture f;
  f.ctx.block.configTexts[5] = std::string{char(115), char(100), char(111), char(115), char(100)};
  decodeColourScheme(f.ctx);
  EXPECT_EQ(f.ctx.scheme.normalFg, 15);
  EXPECT_EQ(f.ctx.scheme.normalBg, 0);
  EXPECT_EQ(f.ctx.scheme.hotkeyFg, 11);
  EXPECT_EQ(f.ctx.scheme.highlightFg, 15);
  EXPECT_EQ(f.ctx.scheme.highlightBg, 0);
}

TEST(MessageBox, StandsCentredWithShadowAndPutsTheScreenBack) {
  Fixture f;
  paintPattern(f.mem.console);
  const CellGrid before = f.mem.console.cells();
  MessageBoxRequest req;
  req.lines = {std::string(24, '*'), "zwei", "drei"};
  req.alert = true;
  std::vector<std::string> rows, attrs;
  f.mem.onInput = [&] {
    if (!rows.empty()) return;
    for (int r = 11; r <= 17; ++r) rows.push_back(f.row(r, 27, 55)), attrs.push_back(f.attrs(r, 27, 55));
    EXPECT_TRUE(f.dir.exists("MSG.SCR"));
  };
  f.mem.key("x");
  messageBox(f.ctx, req);
  ASSERT_EQ(rows.size(), 7u);
  // Rows 12-16, columns 28-53 in white on red; text from column 29.
  EXPECT_EQ(rows[2].substr(1, 26), " " + std::string(24, '*') + " ");
  EXPECT_EQ(rows[3].substr(1, 26), " zwei" + std::string(21, ' '));
  const std::string red26 = [] { std::string s = "4f"; for (int i = 1; i < 26; ++i) s += " 4f"; return s; }();
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(attrs[i].substr(3, 26 * 3 - 1), red26) << "row " << 11 + i;
  // Shadow: column 54 on rows 13-16, row 17 from column 29 to 54.
  EXPECT_NE(attrs[1].substr(27 * 3, 2), "08");
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(attrs[i].substr(27 * 3, 2), "08") << "row " << 11 + i;
  const std::string shade26 = [] { std::string s = "08"; for (int i = 1; i < 26; ++i) s += " 08"; return s; }();
  EXPECT_EQ(attrs[6].substr(2 * 3, 26 * 3 - 1), shade26);
  EXPECT_NE(attrs[6].substr(1 * 3, 2), "08");
  // Afterwards: screen as before, file gone, request cleared, two beeps (alarm).
  EXPECT_EQ(f.mem.console.cells(), before);
  EXPECT_FALSE(f.dir.exists("MSG.SCR"));
  EXPECT_TRUE(req.lines[0].empty());
  EXPECT_FALSE(req.alert);
  EXPECT_EQ(f.mem.beeps(), 1);
}

TEST(MessageBox, AutoCloseEndsAfterTwoSecondsAndTheNextBoxWaitsAgain) {
  Fixture f;
  MessageBoxRequest req;
  req.lines = {"eins", "", ""};
  req.autoClose = true;
  messageBox(f.ctx, req);  // no key scripted: the two seconds run out
  EXPECT_EQ(f.mem.elapsed(), std::chrono::seconds(2));
  EXPECT_FALSE(req.autoClose);
  req.lines = {"zwei", "", ""};
  EXPECT_THROW(messageBox(f.ctx, req), ScriptExhausted);  // waits for a key now
}

TEST(MessageBox, AltHWhileTheBoxWaitsStoresItAndTheBoxStillPutsTheScreenBack) {
  Fixture f;
  paintPattern(f.mem.console);
  const CellGrid before = f.mem.console.cells();
  MessageBoxRequest req;
  req.lines = {"FEHLER NR.  53              ", "DATEI NICHT GEFUNDEN !!", "Taste ..."};
  req.alert = true;
  f.mem.key(keys::kAltH);
  f.mem.pause(std::chrono::seconds(3));  // the confirmation closes by itself
  f.mem.key("x");
  messageBox(f.ctx, req);
  EXPECT_EQ(f.mem.console.cells(), before);
  const std::string pic = f.dir.read("HINTERGR.BLD");
  ASSERT_EQ(pic.size(), 23u * 82u);
  EXPECT_EQ(pic.substr(12 * 82 + 26, 23), "DATEI NICHT GEFUNDEN !!");  // screen row 14
  for (const auto& e : std::filesystem::directory_iterator(f.dir.path()))
    EXPECT_NE(e.path().extension(), ".SCR") << e.path().filename();
}

TEST(MessageBox, LeftByAnErrorItPutsTheScreenBackAndRemovesItsImage) {
  // F1 with no help file fails inside the box's wait; the error goes on to the
  // program's handler, and the box must not stay behind on screen or on disk.
  struct Case {
    const char* what;
    bool autoClose;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"F1 while it waits for a key", false, {keys::kF1}},
      {"F1 in its two seconds", true, {keys::kF1}},
      {"F1 in the Alt+H confirmation over it", false, {keys::kAltH, keys::kF1}},
  };
  for (const Case& c : cases) {
    Fixture f;
    bindHelpKey(f.ctx);
    paintPattern(f.mem.console);
    const CellGrid before = f.mem.console.cells();
    MessageBoxRequest req;
    req.lines = {"Saisondatei 1995.BL1", "nicht gefunden !", "Taste ..."};
    req.autoClose = c.autoClose;
    f.mem.keys(c.keys);
    try {
      messageBox(f.ctx, req);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), 53) << c.what;
    }
    EXPECT_EQ(f.mem.console.cells(), before) << c.what;
    for (const auto& e : std::filesystem::directory_iterator(f.dir.path()))
      EXPECT_NE(e.path().extension(), ".SCR") << c.what << ": " << e.path().filename();
    EXPECT_EQ(f.ctx.openMessageBoxes, 0) << c.what;
  }
}

TEST(MessageBox, F1DuringTheTwoSecondsOpensHelpAndTheWaitRunsOn) {
  Fixture f;
  int helpShown = 0;
  f.ctx.p.keyboard.bindHelp([&] { ++helpShown; });
  f.ctx.p.keyboard.enableHelp(true);
  MessageBoxRequest req;
  req.lines = {"eins", "", ""};
  req.autoClose = true;
  f.mem.pause(std::chrono::milliseconds(500));
  f.mem.key(keys::kF1);
  messageBox(f.ctx, req);
  EXPECT_EQ(helpShown, 1);
  EXPECT_EQ(f.mem.elapsed(), std::chrono::seconds(2));
  // A key closes the box early and is used up with it.
  f.mem.pause(std::chrono::milliseconds(500));
  f.mem.key("a");
  f.mem.key("b");
  req.lines = {"zwei", "", ""};
  req.autoClose = true;
  messageBox(f.ctx, req);
  EXPECT_EQ(f.mem.elapsed(), std::chrono::milliseconds(2500));
  EXPECT_TRUE(f.mem.scriptEmpty());
  // So does a click; without a mouse a click is nothing and the wait runs on.
  for (int buttons : {2, 0}) {
    Fixture g;
    g.ctx.block.mouseButtons = static_cast<std::int16_t>(buttons);
    g.mem.pause(std::chrono::milliseconds(500));
    g.mem.click(5, 5);
    req.lines = {"drei", "", ""};
    req.autoClose = true;
    messageBox(g.ctx, req);
    EXPECT_EQ(g.mem.elapsed(), std::chrono::milliseconds(buttons ? 500 : 2000)) << buttons;
    EXPECT_TRUE(g.mem.scriptEmpty()) << buttons;
  }
}

TEST(MessageBox, NoToneWhenSoundIsOff) {
  Fixture f;
  f.ctx.block.configNumbers[1] = 0;
  MessageBoxRequest req;
  req.lines = {"x", "", ""};
  req.alert = true;
  f.mem.key("a");
  messageBox(f.ctx, req);
  EXPECT_TRUE(f.mem.tones.empty());
}

}  // namespace
}  // namespace tabulon
