#include "framework/menus.h"

#include <functional>

#include "framework/input.h"
#include "framework/screen.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

using namespace std::chrono_literals;

// Colours "kersh": normal 7 on 1, hotkey 14, highlight 15 on 4, so that every colour
// of a menu can be told apart on the screen.
constexpr const char* kNormal = "17";
constexpr const char* kHotkey = "1e";
constexpr const char* kLit = "4f";
constexpr const char* kLitHotkey = "4e";

struct MenuFixture : test::Fixture {
  MenuFixture() {
    ctx.block.configTexts[5] = "kersh";
    decodeColourScheme(ctx);
  }
  MenuRequest req;
  MenuRequest& menu() { return req; }

  // Three items at top row 5, item column 20: frame columns 19..27, rows 5..9.
  void threeItems(int selection = 1) {
    MenuRequest& m = req;
    m.items[1] = " Eins  ", m.items[2] = " Zwei  ", m.items[3] = " Drei  ";
    m.hotkeys[1] = 'E', m.hotkeys[2] = 'Z', m.hotkeys[3] = 'D';
    m.helpKeys[1] = "eins", m.helpKeys[2] = "zwei", m.helpKeys[3] = "drei";
    m.count = 3;
    m.topRow = 5, m.itemColumn = 20;
    m.selection = selection;
  }
  // The row of the highlighted pop-up item (0 when none is).
  int litItem() const {
    for (int i = 1; i <= 3; ++i)
      if (mem.console.cell(5 + i, 22).attr == 0x4f) return i;
    return 0;
  }

  // A command bar on row 25 whose hotkeys need the key translation: the arrows,
  // End as "E" and ü as "Ü".
  void bar(int selection = 1) {
    MenuRequest& m = req;
    const char* items[] = {" \x18 ", " \x19 ", " Ende ", " \x9a" "ber ", " Men\x81 "};
    const std::uint8_t hot[] = {24, 25, 'E', 0x9a, 'M'};
    const int cols[] = {3, 7, 11, 18, 25};
    for (int i = 0; i < 5; ++i) {
      m.items[i + 1] = items[i];
      m.hotkeys[i + 1] = hot[i];
      m.itemColumns[i + 1] = cols[i];
      m.helpKeys[i + 1] = "b" + std::to_string(i + 1);
    }
    m.count = 5;
    m.barRow = 25;
    m.selection = selection;
  }
};

void paintPattern(Console& con) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c)
      con.setCell(r, c, Cell{static_cast<std::uint8_t>('a' + (r * 3 + c) % 26), static_cast<std::uint8_t>((r * 5 + c) % 256)});
}

// ---- pop-up menu

TEST(PopupMenu, DrawsFrameTitleShadowItemsAndHotkeys) {
  MenuFixture f;
  f.threeItems(2);
  f.menu().title = "[X]";
  std::vector<std::string> text, attrs;  // rows 5..10 while it waits
  f.mem.onInput = [&] {
    if (!text.empty()) return;
    for (int r = 5; r <= 10; ++r) text.push_back(f.row(r, 19, 27)), attrs.push_back(f.attrs(r, 19, 28));
  };
  f.mem.key(keys::kEnter);
  popupMenu(f.ctx, f.menu());
  ASSERT_EQ(text.size(), 6u);
  const std::string n = kNormal, h = kHotkey, l = kLit, lh = kLitHotkey;
  auto join = [](std::initializer_list<std::string> parts) {
    std::string s;
    for (const auto& p : parts) s += (s.empty() ? "" : " ") + p;
    return s;
  };
  EXPECT_EQ(text[0], "┌─[X]───╖");
  EXPECT_EQ(attrs[0].substr(0, 26), join({n, n, "1c", "1c", "1c", n, n, n, n}));
  EXPECT_EQ(text[1], "│ Eins  ║");
  EXPECT_EQ(attrs[1], join({n, n, h, n, n, n, n, n, n, "08"}));
  EXPECT_EQ(text[2], "│ Zwei  ║");
  EXPECT_EQ(attrs[2], join({n, l, lh, l, l, l, l, l, n, "08"}));
  EXPECT_EQ(text[4], "╘═══════╝");
  EXPECT_EQ(attrs[5].substr(3), "08 08 08 08 08 08 08 08 08");  // shadow row from column 20
  EXPECT_EQ(f.menu().selection, 2);
  EXPECT_EQ(f.menu().title, "");
}

TEST(PopupMenu, SpaceAndCursorKeysWrapAround) {
  struct Case { int start; Key key; int expected; };
  const Case cases[] = {
      {3, " ", 1}, {3, keys::kDown, 1}, {1, keys::kUp, 3}, {1, keys::kDown, 2}, {2, keys::kUp, 1}, {0, " ", 2}, {7, keys::kUp, 3},
  };
  for (const auto& c : cases) {
    MenuFixture f;
    f.threeItems(c.start);
    f.mem.keys({c.key, keys::kEnter});
    popupMenu(f.ctx, f.menu());
    EXPECT_EQ(f.menu().selection, c.expected) << "start " << c.start;
    EXPECT_EQ(f.litItem(), c.expected) << "start " << c.start;
    EXPECT_EQ(f.mem.beeps(), 0);
  }
}

TEST(PopupMenu, HotkeyOrClickChoosesAtOnceWithoutEnter) {
  struct Case { std::function<void(MemoryPlatform&)> input; int expected; const char* what; };
  const Case cases[] = {
      {[](MemoryPlatform& m) { m.type("z"); }, 2, "lower-case hotkey"},
      {[](MemoryPlatform& m) { m.type("D"); }, 3, "upper-case hotkey"},
      {[](MemoryPlatform& m) { m.click(8, 26); }, 3, "click on the last column of item 3"},
      {[](MemoryPlatform& m) { m.click(6, 20); }, 1, "click on the first column of item 1"},
  };
  for (const auto& c : cases) {
    MenuFixture f;
    f.threeItems(2);
    c.input(f.mem);
    popupMenu(f.ctx, f.menu());
    EXPECT_EQ(f.menu().selection, c.expected) << c.what;
    EXPECT_EQ(f.litItem(), c.expected) << c.what;
    EXPECT_TRUE(f.mem.scriptEmpty()) << c.what;
  }
}

TEST(PopupMenu, RejectedKeysBeepAndChangeNothing) {
  MenuFixture f;
  f.threeItems(2);
  f.mem.keys({"x", keys::kLeft, keys::kPgDn});
  f.mem.click(6, 19);  // the frame is no item; without outsideClickCloses nothing happens
  f.mem.key(keys::kEnter);
  popupMenu(f.ctx, f.menu());
  EXPECT_EQ(f.menu().selection, 2);
  EXPECT_EQ(f.litItem(), 2);
  EXPECT_EQ(f.mem.beeps(), 3);
  EXPECT_TRUE(f.mem.scriptEmpty());
}

TEST(PopupMenu, EscGivesZeroKeepsLastSelectionAndClearsTitle) {
  MenuFixture f;
  f.threeItems(1);
  f.menu().title = "[X]";
  f.mem.keys({keys::kDown, keys::kEsc});
  popupMenu(f.ctx, f.menu());
  EXPECT_EQ(f.menu().selection, 0);
  EXPECT_EQ(f.menu().lastSelection, 2);
  EXPECT_EQ(f.menu().title, "");
  // The next menu sets no title and shows none; selection 0 starts on item 1.
  f.mem.key(keys::kEnter);
  popupMenu(f.ctx, f.menu());
  EXPECT_EQ(f.row(5, 19, 27), "┌───────╖");
  EXPECT_EQ(f.menu().selection, 1);
}

TEST(PopupMenu, RestoreOnEscPutsBackTheScreenExactly) {
  MenuFixture f;
  paintPattern(f.mem.console);
  const CellGrid before = f.mem.console.cells();
  f.threeItems(1);
  f.menu().saveUnder = f.menu().restoreOnEsc = true;
  f.mem.keys({keys::kDown, keys::kEsc});
  popupMenu(f.ctx, f.menu());
  EXPECT_EQ(f.mem.console.cells(), before);
  EXPECT_EQ(f.ctx.block.windowDepth, -1);
  // Any other return leaves the area on the stack for the caller.
  f.mem.key(keys::kEnter);
  popupMenu(f.ctx, f.menu());
  EXPECT_EQ(f.ctx.block.windowDepth, 0);
  EXPECT_NE(f.mem.console.cells(), before);
  restoreArea(f.ctx);
  EXPECT_EQ(f.mem.console.cells(), before);
}

TEST(PopupMenu, ArrowExitsAndOutsideClick) {
  struct Case {
    bool arrowExits, outsideCloses;
    std::function<void(MemoryPlatform&)> input;
    bool left, right, outside;
    int beeps;
    const char* what;
  };
  const Case cases[] = {
      {true, false, [](MemoryPlatform& m) { m.key(keys::kLeft); }, true, false, false, 0, "left exit"},
      {true, false, [](MemoryPlatform& m) { m.key(keys::kRight); }, false, true, false, 0, "right exit"},
      {false, false, [](MemoryPlatform& m) { m.keys({keys::kRight, keys::kEnter}); }, false, false, false, 1, "no exits"},
      {false, true, [](MemoryPlatform& m) { m.click(20, 5); }, false, false, true, 0, "outside click"},
      {false, false, [](MemoryPlatform& m) { m.click(20, 5), m.key(keys::kEnter); }, false, false, false, 0,
       "outside click ignored"},
  };
  for (const auto& c : cases) {
    MenuFixture f;
    f.threeItems(2);
    f.menu().title = "[X]";
    f.menu().arrowExits = c.arrowExits;
    f.menu().outsideClickCloses = c.outsideCloses;
    f.menu().leftExit = f.menu().rightExit = f.menu().outsideClick = true;  // stale results
    c.input(f.mem);
    popupMenu(f.ctx, f.menu());
    EXPECT_EQ(f.menu().leftExit, c.left) << c.what;
    EXPECT_EQ(f.menu().rightExit, c.right) << c.what;
    EXPECT_EQ(f.menu().outsideClick, c.outside) << c.what;
    EXPECT_EQ(f.menu().selection, 2) << c.what;
    EXPECT_EQ(f.mem.beeps(), c.beeps) << c.what;
    EXPECT_TRUE(f.mem.scriptEmpty()) << c.what;
  }
}

TEST(PopupMenu, HelpTopicFollowsTheHighlightUntilReturn) {
  MenuFixture f;
  std::vector<std::string> opened;
  f.ctx.p.keyboard.bindHelp([&] { opened.push_back(f.ctx.block.helpTopic); });
  f.ctx.p.keyboard.enableHelp(true);
  f.threeItems(1);
  f.menu().helpFollowsSelection = true;
  f.mem.keys({keys::kF1, keys::kDown, keys::kF1, keys::kDown, keys::kEnter});
  popupMenu(f.ctx, f.menu());
  EXPECT_EQ(opened, (std::vector<std::string>{"eins", "zwei"}));
  EXPECT_EQ(f.ctx.block.helpTopic, "drei");
  EXPECT_FALSE(f.menu().helpFollowsSelection);
  // Esc leaves the topic of the item last highlighted.
  f.menu().helpFollowsSelection = true;
  f.mem.keys({keys::kUp, keys::kEsc});
  popupMenu(f.ctx, f.menu());
  EXPECT_EQ(f.ctx.block.helpTopic, "zwei");
  EXPECT_FALSE(f.menu().helpFollowsSelection);
}

// ---- command bar

TEST(CommandBar, DrawsTheHighlightInBracketsAndEveryHotkey) {
  MenuFixture f;
  f.bar(0);  // selection 0 highlights item 1
  std::string text, attrs;
  f.mem.onInput = [&] {
    if (!text.empty()) return;
    text = f.row(25, 3, 30);
    attrs = f.attrs(25, 3, 13);
  };
  f.mem.key(keys::kEsc);
  commandBar(f.ctx, f.menu());
  EXPECT_EQ(text, "[↑]  ↓   Ende   Über   Menü ");
  const std::string n = kNormal, h = kHotkey;
  // Column 6 between the items stays as it was.
  EXPECT_EQ(attrs, std::string(kLit) + " " + kLitHotkey + " " + kLit + " 07 " + n + " " + h + " " + n + " 07 " + n + " " + h +
                       " " + n);
  EXPECT_EQ(f.menu().selection, 0);
  EXPECT_FALSE(f.menu().confirmed);
}

TEST(CommandBar, TranslatedKeysAndClicksReachTheirHotkeys) {
  struct Case { std::function<void(MemoryPlatform&)> input; int expected; const char* what; };
  const Case cases[] = {
      {[](MemoryPlatform& m) { m.key(keys::kUp); }, 1, "cursor up is code 24"},
      {[](MemoryPlatform& m) { m.key(keys::kDown); }, 2, "cursor down is code 25"},
      {[](MemoryPlatform& m) { m.key(keys::kEnd); }, 3, "End is E"},
      {[](MemoryPlatform& m) { m.type("e"); }, 3, "lower-case e"},
      {[](MemoryPlatform& m) { m.type("\x81"); }, 4, "ü is Ü"},
      {[](MemoryPlatform& m) { m.type("m"); }, 5, "hotkey M"},
      {[](MemoryPlatform& m) { m.click(25, 21); }, 4, "click on the last column of item 4"},
      {[](MemoryPlatform& m) { m.click(25, 7); }, 2, "click on the first column of item 2"},
      {[](MemoryPlatform& m) { m.key(keys::kEnter); }, 5, "Enter takes the highlight"},
  };
  for (const auto& c : cases) {
    MenuFixture f;
    f.bar(5);
    c.input(f.mem);
    commandBar(f.ctx, f.menu());
    EXPECT_EQ(f.menu().selection, c.expected) << c.what;
    EXPECT_TRUE(f.menu().confirmed) << c.what;
    EXPECT_EQ(f.mem.beeps(), 0) << c.what;
    EXPECT_TRUE(f.mem.scriptEmpty()) << c.what;
    // Redrawn with the choice highlighted before the return.
    const int col = f.menu().itemColumns[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(f.row(25, col, col), "[") << c.what;
  }
}

TEST(CommandBar, KeysWithoutItemBeep) {
  MenuFixture f;
  f.bar(2);
  f.mem.keys({keys::kPgUp, keys::kPgDn, keys::kHome, "x", keys::kAltX, keys::kEnter});
  commandBar(f.ctx, f.menu());
  EXPECT_EQ(f.mem.beeps(), 5);
  EXPECT_EQ(f.menu().selection, 2);
  EXPECT_TRUE(f.menu().confirmed);
}

TEST(CommandBar, DisabledItemsBeepAndTheBarStays) {
  // Hotkey, click and Enter on a disabled item; the highlight moves onto it and stays.
  struct Case { std::function<void(MemoryPlatform&)> choose; const char* what; };
  const Case cases[] = {
      {[](MemoryPlatform& m) { m.key(keys::kUp); }, "hotkey"},
      {[](MemoryPlatform& m) { m.click(25, 4); }, "click"},
      {[](MemoryPlatform& m) { m.keys({keys::kLeft, keys::kLeft, keys::kLeft, keys::kLeft, keys::kEnter}); }, "Enter"},
  };
  for (const auto& c : cases) {
    MenuFixture f;
    f.bar(5);
    f.menu().disabled[1] = true;
    std::string lit;
    c.choose(f.mem);
    f.mem.onInput = [&] {
      if (f.mem.beeps() == 1 && lit.empty()) lit = f.row(25, 3, 5);
    };
    f.mem.type("m");
    commandBar(f.ctx, f.menu());
    EXPECT_EQ(f.mem.beeps(), 1) << c.what;
    EXPECT_EQ(lit, "[↑]") << c.what;
    EXPECT_EQ(f.menu().selection, 5) << c.what;
    EXPECT_TRUE(f.menu().confirmed) << c.what;
  }
}

TEST(CommandBar, LeftAndRightMoveWithWrapAround) {
  struct Case { int start; std::vector<Key> keys; int expected; };
  const Case cases[] = {
      {1, {keys::kLeft}, 5}, {5, {keys::kRight}, 1}, {2, {keys::kRight, keys::kRight}, 4}, {99, {keys::kLeft}, 5},
  };
  for (const auto& c : cases) {
    MenuFixture f;
    f.bar(c.start);
    f.mem.keys(c.keys);
    f.mem.key(keys::kEnter);
    commandBar(f.ctx, f.menu());
    EXPECT_EQ(f.menu().selection, c.expected) << "start " << c.start;
    const int col = f.menu().itemColumns[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(f.attrs(25, col + 2, col + 2), kLit) << "start " << c.start;
  }
}

TEST(CommandBar, WithSideArrowKeysLeftAndRightChooseTheirItems) {
  struct Case { Key key; int expected; };
  // Items 1 and 2 carry ◄ and ►; without such items the keys have none and beep.
  const Case cases[] = {{keys::kLeft, 1}, {keys::kRight, 2}, {keys::kPgUp, 1}, {keys::kPgDn, 2}};
  for (const auto& c : cases) {
    MenuFixture f;
    f.bar(4);
    f.menu().items[1] = " \x11 ", f.menu().hotkeys[1] = 0x11;
    f.menu().items[2] = " \x10 ", f.menu().hotkeys[2] = 0x10;
    f.menu().sideArrowKeys = true;
    f.mem.key(c.key);
    commandBar(f.ctx, f.menu());
    EXPECT_EQ(f.menu().selection, c.expected) << int(c.key[1]);
    EXPECT_TRUE(f.menu().confirmed);
    EXPECT_EQ(f.mem.beeps(), 0);
  }
  MenuFixture f;
  f.bar(4);
  f.menu().sideArrowKeys = true;
  f.mem.keys({keys::kLeft, keys::kRight, keys::kEnter});
  commandBar(f.ctx, f.menu());
  EXPECT_EQ(f.menu().selection, 4);  // the highlight stayed
  EXPECT_EQ(f.mem.beeps(), 2);
}

TEST(CommandBar, AltShortcutsLeaveTheBarWhenAsked) {
  struct Case { Key key; bool MenuRequest::*flag; };
  const Case cases[] = {{keys::kAltX, &MenuRequest::altX}, {keys::kAltG, &MenuRequest::altG},
                        {keys::kAltE, &MenuRequest::altE}, {keys::kAltA, &MenuRequest::altA},
                        {keys::kAltT, &MenuRequest::altT}};
  for (const auto& c : cases) {
    MenuFixture f;
    f.bar(3);
    f.menu().altExits = true;
    f.mem.key(c.key);
    commandBar(f.ctx, f.menu());
    EXPECT_TRUE(f.menu().*c.flag) << int(c.key[1]);
    EXPECT_FALSE(f.menu().confirmed);
    EXPECT_EQ(f.menu().selection, 3);
    EXPECT_EQ(f.mem.beeps(), 0);
    // Without altExits the same key is rejected.
    f.menu().altExits = false;
    f.menu().*c.flag = false;
    f.mem.keys({c.key, keys::kEsc});
    commandBar(f.ctx, f.menu());
    EXPECT_FALSE(f.menu().*c.flag);
    EXPECT_EQ(f.mem.beeps(), 1);
    EXPECT_EQ(f.menu().selection, 0);
  }
}

TEST(CommandBar, ClickBesideTheItemsClosesWhenAskedAndLeavesItsCell) {
  MenuFixture f;
  f.bar(2);
  f.menu().outsideClickCloses = true;
  f.mem.click(25, 1);
  commandBar(f.ctx, f.menu());
  EXPECT_TRUE(f.menu().outsideClick);
  EXPECT_FALSE(f.menu().confirmed);
  EXPECT_EQ(f.ctx.mouse.cellCode, 2501);
  EXPECT_EQ(f.menu().selection, 2);
}

TEST(CommandBar, PointerGoesToTheItemAfterABarClickUnlessSelection99) {
  MenuFixture f;
  f.bar(1);
  f.mem.click(25, 13);  // on " Ende "
  commandBar(f.ctx, f.menu());
  ASSERT_EQ(f.menu().selection, 3);
  f.menu().selection = 99;
  f.mem.key(keys::kEsc);
  commandBar(f.ctx, f.menu());
  EXPECT_EQ(f.ctx.mouse.targetX, 8 * 12);  // still the clicked cell
  EXPECT_EQ(f.row(25, 3, 3), "[");          // 99 highlights item 1

  f.mem.click(25, 13);
  f.menu().selection = 1;
  commandBar(f.ctx, f.menu());
  f.menu().selection = 2;
  f.mem.key(keys::kEsc);
  commandBar(f.ctx, f.menu());
  EXPECT_EQ(f.ctx.mouse.targetX, 8 * 7);  // column of item 2 plus 1
  EXPECT_EQ(f.ctx.mouse.targetY, 8 * 24);
}

// ---- both

void runPopup(MenuFixture& f) {
  f.threeItems(1);
  popupMenu(f.ctx, f.menu());
}
void runBar(MenuFixture& f) {
  f.bar(1);
  commandBar(f.ctx, f.menu());
}

TEST(MenuAltH, StoresTheBackgroundPictureAndTheMenuGoesOn) {
  for (auto run : {runPopup, runBar}) {
    MenuFixture f;
    f.mem.key(keys::kAltH);
    f.mem.pause(3s);  // the message closes by itself
    f.mem.keys({run == runPopup ? keys::kDown : keys::kRight, keys::kEnter});
    run(f);
    EXPECT_EQ(f.dir.read("HINTERGR.BLD").size(), 23u * 82u);
    EXPECT_EQ(f.menu().selection, 2);
    EXPECT_EQ(f.mem.beeps(), 0);
  }
}

TEST(MenuAfterHelp, EscWithinTwoSecondsKeepsTheMenuOpenACursorKeyMakesTheNextCount) {
  struct Case { std::vector<Key> keys; int selection; int lastSelection; };
  for (auto run : {runPopup, runBar}) {
    const Key move = run == runPopup ? keys::kDown : keys::kRight;
    const Case cases[] = {
        {{keys::kEsc, keys::kEsc, keys::kEnter}, 1, -1},
        {{keys::kEsc, move, keys::kEsc}, 0, 2},
    };
    for (const auto& c : cases) {
      MenuFixture f;
      f.menu().lastSelection = -1;
      f.ctx.afterHelp = {kHilfe, f.mem.secondsSinceMidnight()};
      f.mem.pause(1s);
      f.mem.keys(c.keys);
      run(f);
      EXPECT_EQ(f.menu().selection, c.selection) << (run == runPopup ? "pop-up" : "bar");
      if (run == runPopup) {
        EXPECT_EQ(f.menu().lastSelection, c.lastSelection);
      }
      EXPECT_TRUE(f.mem.scriptEmpty());
    }
  }
}

TEST(MenuMemory, EachMenuHasItsOwnRequestAndTheProgramRemembersTheSelection) {
  MenuFixture f;
  // A command bar chooses item 2 (cursor down is its hotkey); the program remembers
  // it as selection and as the item last chosen in a bar.
  f.bar(1);
  f.mem.key(keys::kDown);
  commandBar(f.ctx, f.menu());
  EXPECT_EQ(f.ctx.menuMemory.selection, 2);
  EXPECT_EQ(f.ctx.menuMemory.lastSelection, 2);
  // A fresh pop-up request inherits no flag of the bar's, and a caller that wants the
  // remembered selection takes it from the memory.
  MenuRequest popup;
  popup.items[1] = " Near ", popup.items[2] = " Draft", popup.items[3] = " Ende ";
  popup.hotkeys[1] = 'N', popup.hotkeys[2] = 'D', popup.hotkeys[3] = 'E';
  popup.count = 3;
  popup.topRow = 5, popup.itemColumn = 20;
  popup.selection = f.ctx.menuMemory.selection;
  EXPECT_FALSE(popup.helpFollowsSelection || popup.outsideClickCloses || popup.altExits || popup.confirmed);
  f.mem.key(keys::kDown);
  f.mem.key(keys::kEsc);
  popupMenu(f.ctx, popup);
  // Esc leaves selection 0 and remembers the highlighted item.
  EXPECT_EQ(f.ctx.menuMemory.selection, 0);
  EXPECT_EQ(f.ctx.menuMemory.lastSelection, 3);
}

}  // namespace
}  // namespace tabulon
