/*
 * Drives the help viewer the way a user does: F1 interrupts a keyboard poll, the viewer reads the
 * queued keys, and the poll then returns kHilfe. The fixture copies the screen at each wait inside
 * the viewer, because the old screen is back once it closes. The tests compare these copies with
 * the expected window, scroll position and colours, then check that screen, cursor, pointer and
 * help key are as before. Help files are built from fixed-size records, with a start and an end
 * marker around each topic.
 */
#include "framework/help_viewer.h"

#include <random>
#include <set>

#include "framework/input.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

using cp437::operator""_cp;

// Pads or cuts to one record. The window shows a whole record between columns 7 and 72, which
// makes it 66 characters.
std::string record(std::string_view text) {
  std::string r(text);
  r.resize(kHelpRecordSize, ' ');
  return r;
}

// A topic lies between the records ##key1 and ##key0; the markers are not shown as lines.
std::string topicFile(const std::string& key, const std::vector<std::string>& lines) {
  std::string s = record("##" + key + "1");
  for (const auto& l : lines) s += record(l);
  return s + record("##" + key + "0");
}

std::string lineText(int i) { return "Zeile " + std::string(i < 10 ? "0" : "") + std::to_string(i); }

std::vector<std::string> numberedLines(int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(lineText(i));
  return v;
}

// Repeats a string rather than a char, since the frame characters take several bytes in UTF-8.
std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string rightTrimmed(std::string s) {
  // For an empty or all-blank string find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // everything is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// A desktop of known cells behind the viewer; the window colours are 11 on 1.
struct HelpFixture : test::Fixture {
  HelpFixture() {
    ctx.block.configTexts[5] = "oeoso";
    ctx.block.helpTopic = "thema";
    // The attribute changes from cell to cell, so a screen restored one column or row off is
    // noticed: (2,1) gets 0x13 and (2,2) gets 0x14.
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c)
        mem.console.setCell(r, c, Cell{177, static_cast<std::uint8_t>(0x10 + (r + c) % 8)});
    mem.console.print(1, 1, " TABULON ", 0x4F);
    // What the viewer shows whenever it waits; the last picture is the one before the
    // last key it read.
    mem.onInput = [this] {
      // The saved screen exists only while the viewer is open. Waits outside it are skipped, so
      // they cannot overwrite the last picture of the window.
      if (!std::filesystem::exists(ctx.screenFile(kHelpScreenImage))) return;
      seen.setCells(mem.console.cells());
      views.insert(test::screenText(mem.console));
      f1OnInside = f1OnInside || mem.helpEnabled();
      seenPointerX = mem.pointerX;
      seenPointerY = mem.pointerY;
    };
    bindHelpKey(ctx);
  }
  void writeHelp(const std::string& bytes) { dir.write(kHelpFile, bytes); }
  // F1, then the script; returns what the interrupted loop's poll got.
  Key pressF1() {
    // F1 goes in front of all keys gathered by keysInside. The script is not cleared afterwards,
    // so call this once per fixture, after the last keysInside.
    script_.insert(script_.begin(), keys::kF1);
    for (const auto& k : script_) mem.key(k);
    return ctx.p.keyboard.poll();
  }
  void keysInside(const std::vector<Key>& ks) { script_.insert(script_.end(), ks.begin(), ks.end()); }

  std::string seenRow(int r, int from = 1, int to = kCols) const { return test::rowText(seen, r, from, to); }
  std::string seenAttrs(int r, int from, int to) const { return test::rowAttrs(seen, r, from, to); }
  std::string seenColumn(int col, int from, int to) const {
    std::string s;
    for (int r = from; r <= to; ++r) s += test::rowText(seen, r, col, col);
    return s;
  }
  // The text rows of the window: from the second inner row to the one above the last.
  std::vector<std::string> shownLines() const {
    // Finds the window by its corners in column 5, ┌ (218) and ╘ (212). With corners in rows 8 and
    // 16 the text rows are 10 to 14, since the first and last inner rows are blank. Without a
    // window both stay 0 and the list is empty.
    int top = 0, bottom = 0;
    for (int r = 1; r <= kRows; ++r) {
      if (seen.cell(r, 5).ch == 218) top = r;
      if (seen.cell(r, 5).ch == 212) bottom = r;
    }
    std::vector<std::string> v;
    for (int r = top + 2; r <= bottom - 2; ++r) v.push_back(rightTrimmed(test::rowText(seen, r, 7, 72)));
    return v;
  }

  Console seen;
  // Holds each different screen text once; a size of 1 means the view never moved.
  std::set<std::string> views;
  bool f1OnInside = false;
  // Stays -1 until the viewer has waited at least once.
  int seenPointerX = -1, seenPointerY = -1;

 private:
  std::vector<Key> script_;
};

TEST(HelpWindow, TopAndHeightFollowTheNumberOfLines) {
  // The height counts the rows inside the frame. Up to 13 lines it is n + 2, for the blank row
  // above and below the text; the longer topics here get 14 to 18 rows and no more. For n = 5 the
  // frame lines are in rows 8 and 8 + 7 + 1 = 16.
  struct Case { int n, top, height; };
  const Case cases[] = {{0, 11, 2},  {1, 10, 3},  {2, 10, 4},  {3, 10, 5},  {4, 9, 6},   {5, 8, 7},
                        {6, 8, 8},   {7, 8, 9},   {8, 7, 10},  {9, 6, 11},  {10, 6, 12}, {11, 6, 13},
                        {12, 5, 14}, {13, 4, 15}, {14, 3, 14}, {17, 3, 17}, {18, 3, 18}, {40, 3, 18}};
  for (const Case& c : cases) {
    HelpFixture f;
    // The records before and after the topic must not be counted as its lines.
    f.writeHelp(record("vorher") + topicFile("thema", numberedLines(c.n)) + record("nachher"));
    f.keysInside({keys::kEsc});
    EXPECT_EQ(f.pressF1(), kHilfe);
    std::string expected;
    // Builds column 5 from row 2 to 24: corner, sides, corner, and the desktop pattern everywhere
    // else.
    for (int r = 2; r <= 24; ++r)
      expected += r == c.top ? "┌" : r == c.top + c.height + 1 ? "╘" : r > c.top && r <= c.top + c.height ? "│" : "▒";
    EXPECT_EQ(f.seenColumn(5, 2, 24), expected) << "n = " << c.n;
    EXPECT_EQ(f.seenRow(c.top + 1, 6, 75), std::string(70, ' ')) << "n = " << c.n;
    EXPECT_EQ(f.seenRow(c.top + c.height, 6, 75), std::string(70, ' ')) << "n = " << c.n;
  }
}

TEST(HelpWindow, FiveLineTopicWithAbbrLineAndNoScrolling) {
  HelpFixture f;
  f.writeHelp(topicFile("andere", {"fremd"}) + topicFile("thema", numberedLines(5)));
  // The capital letters are the second characters of the extended scroll keys and act like them,
  // so they are tried here too.
  f.keysInside({"H", "P", "I", "Q", "G", "O", keys::kUp, keys::kDown, keys::kPgUp, keys::kPgDn, keys::kHome,
                keys::kEnd, keys::kEsc});
  EXPECT_EQ(f.pressF1(), kHilfe);

  EXPECT_EQ(f.views.size(), 1u) << "a key other than Esc moved the view";
  EXPECT_EQ(f.seenRow(8, 5, 76), "┌────┤ HILFE ├" + times("─", 57) + "╖");
  EXPECT_EQ(f.seenAttrs(8, 9, 19), "1b 1b 30 30 30 30 30 30 30 1b 1b");
  EXPECT_EQ(f.seenRow(9, 5, 76), "│" + std::string(70, ' ') + "║");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(f.seenRow(9 + i, 5, 76), "│ " + record(lineText(i)) + "   ║") << "row " << 9 + i;
    EXPECT_EQ(f.seenAttrs(9 + i, 7, 8), "1b 1b");
  }
  EXPECT_EQ(f.seenRow(15, 5, 76), "│" + std::string(70, ' ') + "║");
  EXPECT_EQ(f.seenRow(16, 5, 76), "╘" + times("═", 34) + "╡ Abbr ╞" + times("═", 28) + "╝");
  // The key line colour begins at column 10 and still holds at column 48, beyond the Abbr label in
  // columns 40 to 47.
  EXPECT_EQ(f.seenAttrs(16, 9, 11), "1b 30 30");
  EXPECT_EQ(f.seenAttrs(16, 47, 49), "30 30 1b");
  // Shadow: the row below from column 6 to 77 and column 77 beside the frame.
  EXPECT_EQ(f.seenAttrs(17, 6, 77), "08" + times(" 08", 71));
  // The desktop attributes run from 10 to 17, so 08 can come only from the shadow. These cells lie
  // just outside it: left and right of its bottom row, beside the top frame line and one row
  // below.
  EXPECT_NE(f.seenAttrs(17, 5, 5), "08");
  EXPECT_NE(f.seenAttrs(17, 78, 78), "08");
  EXPECT_EQ(f.seenAttrs(9, 77, 77), "08");
  EXPECT_EQ(f.seenAttrs(16, 77, 77), "08");
  EXPECT_NE(f.seenAttrs(8, 77, 77), "08");
  EXPECT_NE(f.seenAttrs(18, 77, 77), "08");
}

TEST(HelpWindow, KeyLineOfALongTopic) {
  HelpFixture f;
  f.writeHelp(topicFile("thema", numberedLines(40)));
  f.keysInside({keys::kEsc});
  f.pressF1();
  EXPECT_EQ(f.seenRow(22, 5, 76), "╘════╡ ↑↑↑↑ ↓↓↓↓ PgUp PgDn POs1 End  Abbr  ╞" + times("═", 27) + "╝");
  EXPECT_EQ(f.seenAttrs(22, 10, 13), "1b 1b 30 30");
  EXPECT_EQ(f.seenAttrs(22, 45, 48), "30 30 1b 1b");
  // Pointer positions are in pixels, eight to a cell and counted from 0, so column 28 is 8 * 27.
  EXPECT_EQ(f.seenPointerX, 8 * 27);  // the pointer waits at (22, 28)
  EXPECT_EQ(f.seenPointerY, 8 * 21);
}

// Rows 4 to 21 of a 40-line topic whose first visible line is `first`.
std::vector<std::string> fortyLineView(int first) {
  std::vector<std::string> v{""};
  for (int i = first; i < first + 16; ++i) v.push_back(i <= 40 ? lineText(i) : "");
  v.push_back("");
  return v;
}

std::vector<std::string> seenFortyLineView(const HelpFixture& f) {
  std::vector<std::string> v;
  for (int r = 4; r <= 21; ++r) v.push_back(rightTrimmed(f.seenRow(r, 7, 72)));
  return v;
}

std::string describe(const std::vector<Key>& ks) {
  std::string s;
  for (const auto& k : ks) s += (isExtended(k) ? "0+" + k.substr(1) : k) + " ";
  // Shows an extended key as 0+ and its second character, because its first byte would not be
  // readable in a failure message.
  return s;
}

TEST(HelpScrolling, FortyLineTopicPagesAsTheKeysSay) {
  using namespace keys;
  // A page is 16 lines, so PgDn goes from 1 to 17; a second one would reach 33 but is held at 26.
  // PgUp from 26 lands on 9, not 10. Single steps down stop at 25, while End goes to 26 and one
  // step from there gives 27.
  struct Case { std::vector<Key> keys; int first; };
  const std::vector<Key> down24(24, kDown), down25(25, kDown);
  const Case cases[] = {
      {{}, 1},
      {{kPgDn}, 17},
      {{kPgDn, kPgDn}, 26},  // lines 26-40 and the blank end line
      {{kPgDn, kPgDn, kPgDn, kPgDn}, 26},
      {{kPgDn, kHome}, 1},
      {{kPgDn, kPgDn, kHome}, 1},
      {{kEnd, kHome}, 1},
      {{kDown}, 2},
      {{kDown, kUp}, 1},
      {{kUp}, 1},
      {{kPgDn, kUp}, 16},
      {{kPgDn, kPgUp}, 1},
      {{kPgDn, kPgDn, kPgUp}, 9},
      {{kEnd}, 26},
      {{kEnd, kDown}, 27},  // the row below the blank end line keeps what it showed
      {down24, 25},         // line 40 on the bottom text row ...
      {down25, 25},         // ... and cursor down does nothing more
      {{"Q"}, 17},          // capital letters act like the scan codes
      {{"q", "x", kLeft, kEnter, kAltH}, 1},
  };
  for (const Case& c : cases) {
    HelpFixture f;
    f.writeHelp(topicFile("thema", numberedLines(40)));
    f.keysInside(c.keys);
    f.keysInside({kEsc});
    EXPECT_EQ(f.pressF1(), kHilfe) << describe(c.keys);
    // The last picture was taken just before Esc was read, so it shows the effect of all keys
    // before it.
    EXPECT_EQ(seenFortyLineView(f), fortyLineView(c.first)) << describe(c.keys);
    EXPECT_TRUE(f.mem.scriptEmpty()) << describe(c.keys);
  }
}

TEST(HelpScrolling, ClickOnTheKeyLineIsTheKeyItShows) {
  struct Case { int row, col, first; };  // first 0: the click closes the viewer
  const Case cases[] = {{22, 11, 17}, {22, 12, 16}, {22, 15, 16}, {22, 16, 18}, {22, 20, 18}, {22, 21, 1},
                        {22, 25, 1},  {22, 26, 26}, {22, 30, 26}, {22, 31, 1},  {22, 35, 1},  {22, 36, 26},
                        {22, 40, 26}, {22, 41, 0},  {22, 45, 0},  {22, 46, 17}, {10, 20, 17}, {23, 20, 17}};
  for (const Case& c : cases) {
    HelpFixture f;
    f.writeHelp(topicFile("thema", numberedLines(40)));
    f.mem.key(keys::kF1);
    f.mem.key(keys::kPgDn);
    f.mem.click(c.row, c.col);
    // A click that closes the viewer needs no Esc; one queued anyway would be left over and fail
    // the scriptEmpty check.
    if (c.first != 0) f.mem.key(keys::kEsc);
    const CellGrid before = f.mem.console.cells();
    EXPECT_EQ(f.ctx.p.keyboard.poll(), kHilfe) << c.row << "," << c.col;
    EXPECT_EQ(f.mem.console.cells(), before) << c.row << "," << c.col;
    EXPECT_TRUE(f.mem.scriptEmpty()) << c.row << "," << c.col;
    if (c.first == 0) continue;
    EXPECT_EQ(seenFortyLineView(f), fortyLineView(c.first)) << c.row << "," << c.col;
    if (c.first != 17) {
      EXPECT_EQ(f.seenPointerX, 8 * (c.col - 1)) << "pointer follows the click";
    }
  }
}

TEST(HelpClosing, RightClickClosesWhateverTheRightButtonMode) {
  // configNumbers[6] holds the right button mode. Inside the viewer it makes no difference, and
  // its value must be unchanged afterwards.
  for (int mode : {10, 11, 12, 0}) {
    HelpFixture f;
    f.ctx.block.configNumbers[6] = static_cast<std::int16_t>(mode);
    f.writeHelp(topicFile("thema", numberedLines(40)));
    const CellGrid before = f.mem.console.cells();
    f.mem.key(keys::kF1);
    f.mem.click(10, 20, MouseButton::Right);
    EXPECT_EQ(f.ctx.p.keyboard.poll(), kHilfe) << "mode " << mode;
    EXPECT_EQ(f.mem.console.cells(), before) << "mode " << mode;
    EXPECT_EQ(f.ctx.block.configNumbers[6], mode);
    EXPECT_FALSE(f.mem.pointerShown) << "the pointer was hidden before";
  }
}

TEST(HelpClosing, PutsTheScreenBackAndLeavesHilfe) {
  HelpFixture f;
  // Names the directory for both the help file and the saved screen. Only the saved screen may be
  // gone after closing.
  f.ctx.block.configTexts[4] = "bild/";
  std::filesystem::create_directories(f.dir.path() / "bild");
  f.dir.write("bild/TABULON.DOK", topicFile("thema", numberedLines(40)));
  // Cursor, pointer and clock get values that differ from a plain start, so a state that was reset
  // instead of restored is noticed.
  f.mem.console.setCursor(7, 33);
  f.mem.console.showCursor(true);
  setPointerTarget(f.ctx, 5, 9);
  pointerOn(f.ctx);
  f.mem.setTime(10 * 3600);
  const CellGrid before = f.mem.console.cells();
  f.keysInside({keys::kF1, keys::kEsc});  // F1 inside the viewer does nothing

  EXPECT_EQ(f.pressF1(), kHilfe);
  EXPECT_EQ(f.views.size(), 1u);
  EXPECT_FALSE(f.f1OnInside);
  EXPECT_TRUE(f.dir.exists("bild/TABULON.DOK"));
  EXPECT_FALSE(f.dir.exists("bild/HSCREEN.DAT"));
  EXPECT_FALSE(f.dir.exists("HSCREEN.DAT"));
  EXPECT_EQ(f.mem.console.cells(), before);
  EXPECT_EQ(f.mem.console.cursorRow(), 7);
  EXPECT_EQ(f.mem.console.cursorCol(), 33);
  EXPECT_TRUE(f.mem.console.cursorVisible());
  EXPECT_TRUE(f.mem.helpEnabled());
  EXPECT_EQ(f.ctx.block.configNumbers[6], 11);
  EXPECT_EQ(f.ctx.currentKey, kHilfe);
  // Marker and closing time are what the key filter later uses to drop an Esc meant for the
  // viewer.
  EXPECT_EQ(f.ctx.afterHelp.marker, kHilfe);
  EXPECT_EQ(f.ctx.afterHelp.stamp, 10 * 3600);
  EXPECT_TRUE(f.mem.pointerShown);
  EXPECT_EQ(f.mem.pointerX, 8 * 8);
  EXPECT_EQ(f.mem.pointerY, 8 * 4);
  EXPECT_EQ(f.ctx.mouse.targetX, 8 * 8);
}

TEST(HelpClosing, EscThatClosedTheViewerDoesNotCancelTheLoopBelow) {
  HelpFixture f;
  f.writeHelp(topicFile("thema", {"eins"}));
  f.mem.key(keys::kF1);
  f.mem.key(keys::kEsc);
  f.mem.key("a");  // pending when the viewer closes: dropped
  // Input after the pause is not pending yet when the viewer closes, so dropping pending keys does
  // not catch the second Esc; the two-second filter has to.
  f.mem.pause(std::chrono::seconds(1));
  f.mem.key(keys::kEsc);  // within 2 seconds: still the closing Esc
  f.mem.key("x");
  EXPECT_EQ(waitForKey(f.ctx), "x");
}

TEST(HelpFailures, MissingFileOrTopicIsAnErrorAndNothingChanged) {
  // No value means that no file is written, while an empty string writes a file of zero bytes; the
  // two give different errors.
  struct Case { const char* what; std::optional<std::string> file; int number; };
  const Case cases[] = {
      {"no help file", std::nullopt, errc::kFileNotFound},
      {"empty file", "", errc::kIndexOutOfRange},
      {"other topic only", topicFile("andere", {"x"}), errc::kIndexOutOfRange},
      {"end marker only", record("##thema0") + record("x"), errc::kIndexOutOfRange},
      {"prefix of another key", topicFile("themax", {"x"}), errc::kIndexOutOfRange},
      {"one byte", "#", errc::kIndexOutOfRange},
  };
  for (const Case& c : cases) {
    HelpFixture f;
    if (c.file) f.writeHelp(*c.file);
    const CellGrid before = f.mem.console.cells();
    f.mem.key(keys::kF1);
    try {
      f.ctx.p.keyboard.poll();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), c.number) << c.what;
    }
    // A failed F1 must leave no trace: screen and mode as before, no saved image, the help key
    // working again, and no marker that would make the next Esc disappear.
    EXPECT_EQ(f.mem.console.cells(), before) << c.what;
    EXPECT_FALSE(f.dir.exists(kHelpScreenImage)) << c.what;
    EXPECT_TRUE(f.mem.helpEnabled()) << c.what;
    EXPECT_EQ(f.ctx.block.configNumbers[6], 11) << c.what;
    EXPECT_EQ(f.ctx.afterHelp.marker, "") << c.what;
  }
}

TEST(HelpFailures, DamagedFilesAreShownAsFarAsTheyGo) {
  struct Case { const char* what; std::string file; std::vector<std::string> lines; };
  // A missing end marker lets the topic run to the end of the file. A marker inside the start
  // record does not end the topic, a second start marker begins it afresh, and a text record
  // containing ## is shown blank. Control bytes and line ends become blanks.
  const Case cases[] = {
      {"short last record with the end marker",
       record("##thema1") + record("eins") + record("zwei") + "##thema0", {"eins", "zwei"}},
      {"no end marker, short last record", record("##thema1") + record("eins") + "zw", {"eins", "zw"}},
      {"start marker in the last record", record("x") + "##thema1", {}},
      {"empty topic before other text", topicFile("thema", {}) + record("fremd") + record("mehr"), {}},
      {"marker inside a line", topicFile("thema", {"a", "x##y", "c"}), {"a", "", "c"}},
      {"record with a line end", topicFile("thema", {std::string(64, 'z') + "\r\n"}), {std::string(64, 'z')}},
      {"control bytes", topicFile("thema", {std::string("a\0b", 3)}), {"a b"}},
      {"start and end marker in one record", record("##thema1##thema0") + record("eins") + record("##thema0"),
       {"eins"}},
      {"second start marker counts", record("##thema1") + record("alt") + topicFile("thema", {"neu"}), {"neu"}},
  };
  for (const Case& c : cases) {
    HelpFixture f;
    f.writeHelp(c.file);
    const CellGrid before = f.mem.console.cells();
    // All these topics fit the window, so none of the scroll keys may move them.
    f.keysInside({keys::kDown, keys::kPgDn, keys::kEnd, keys::kEsc});
    EXPECT_EQ(f.pressF1(), kHilfe) << c.what;
    EXPECT_EQ(f.shownLines(), c.lines) << c.what;
    EXPECT_EQ(f.views.size(), 1u) << c.what << ": a topic that fits moved";
    EXPECT_EQ(f.mem.console.cells(), before) << c.what;
  }
}

TEST(HelpFailures, RandomFilesNeverCrashTheViewer) {
  std::mt19937 rng(1966);
  // The NUL piece is built with a length because a plain literal would end at the NUL and give an
  // empty string.
  const std::vector<std::string> pieces = {"##thema1", "##thema0", "##", "#", "thema", "\r\n", std::string(1, '\0'),
                                           "\xff", "Zeile", "   "};
  for (int round = 0; round < 150; ++round) {
    std::string file;
    const int parts = static_cast<int>(rng() % 60);
    for (int i = 0; i < parts; ++i) {
      file += pieces[rng() % pieces.size()];
      file += std::string(rng() % 70, 'x');
    }
    HelpFixture f;
    f.writeHelp(file);
    static const Key moves[] = {keys::kDown, keys::kUp, keys::kPgDn, keys::kPgUp, keys::kHome, keys::kEnd};
    std::vector<Key> script;
    for (int i = 0; i < 8; ++i) script.push_back(moves[rng() % 6]);
    // Without the closing Esc a topic that is found would keep the viewer waiting after the script
    // has run out.
    script.push_back(keys::kEsc);
    f.keysInside(script);
    try {
      EXPECT_EQ(f.pressF1(), kHilfe);
    } catch (const Error& e) {
      // Apart from a normal close, only the error for a topic that cannot be found is allowed.
      EXPECT_EQ(e.number(), errc::kIndexOutOfRange);
    }
    EXPECT_FALSE(f.dir.exists(kHelpScreenImage));
  }
}

}  // namespace
}  // namespace tabulon
