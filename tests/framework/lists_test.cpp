#include "framework/lists.h"

#include <cstdio>
#include <functional>

#include "framework/input.h"
#include "framework/screen.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

// Colours "kersh": normal 7 on 1, highlight 15 on 4.
struct ListFixture : test::Fixture {
  ListFixture() {
    ctx.block.configTexts[5] = "kersh";
    decodeColourScheme(ctx);
  }
};

std::string twoDigits(int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return buf;
}

TEST(SelectionList, FortyEntriesOfTwelveCharactersStandInColumns32_45_58) {
  ListFixture f;
  SelectionListRequest req;
  for (int i = 1; i <= 40; ++i) req.entries.push_back("LIGA19" + twoDigits(i) + ".BL1");
  req.selected = 40;
  drawSelectionList(f.ctx, req);
  EXPECT_EQ(f.row(4, 32, 71), std::string(40, ' '));
  EXPECT_EQ(f.row(5, 32, 69), "LIGA1901.BL1 LIGA1916.BL1 LIGA1931.BL1");
  EXPECT_EQ(f.row(19, 32, 56), "LIGA1915.BL1 LIGA1930.BL1");
  EXPECT_EQ(f.row(14, 58, 69), "LIGA1940.BL1");
  EXPECT_EQ(f.row(15, 58, 69), std::string(12, ' '));
  EXPECT_EQ(f.attrs(14, 58, 59), "4f 4f");
  EXPECT_EQ(f.attrs(13, 58, 59), "17 17");
  EXPECT_EQ(f.ctx.mouse.targetX, 8 * 58);  // the cell (14, 59)
  EXPECT_EQ(f.ctx.mouse.targetY, 8 * 13);
  // Drawn again after a move: only the highlight moves.
  req.selected = 16;
  drawSelectionList(f.ctx, req);
  EXPECT_EQ(f.attrs(14, 58, 58), "17");
  EXPECT_EQ(f.attrs(5, 45, 45), "4f");
}

// 18 entries: 8 characters of caller data, then the 20 shown.
PickListRequest eighteen() {
  PickListRequest req;
  for (int i = 1; i <= 18; ++i) req.entries.push_back("data" + twoDigits(i) + "  Mannschaft " + twoDigits(i) + "      ");
  return req;
}

std::string shown(int i) { return "Mannschaft " + twoDigits(i) + "       "; }

TEST(PickList, DrawsBoxKeyLineAndTheFirst14Entries) {
  ListFixture f;
  PickListRequest req = eighteen();
  f.mem.key(keys::kEnter);
  pickList(f.ctx, req);
  EXPECT_EQ(f.row(4, 7, 30), "┌" + [] { std::string s; for (int i = 0; i < 22; ++i) s += "─"; return s; }() + "┐");
  EXPECT_EQ(f.row(20, 8, 26), "POs1 ↑↑↑↑ ↓↓↓↓ Ende");
  EXPECT_EQ(f.attrs(20, 8, 9), "70 70");
  EXPECT_EQ(f.row(5, 9, 28), shown(1));
  EXPECT_EQ(f.row(18, 9, 28), shown(14));
  EXPECT_EQ(f.attrs(5, 9, 10), "4f 4f");
  EXPECT_EQ(f.attrs(6, 9, 10), "17 17");
  EXPECT_EQ(req.selected, 1);
  EXPECT_FALSE(req.cancelled);
  EXPECT_EQ(req.firstVisible, 1);
  EXPECT_EQ(req.lastVisible, 14);
}

TEST(PickList, EndShowsTheLast14AndCursorDownThereBeeps) {
  ListFixture f;
  PickListRequest req = eighteen();
  f.mem.keys({keys::kEnd, keys::kDown, keys::kEnter});
  pickList(f.ctx, req);
  EXPECT_EQ(f.mem.beeps(), 1);
  EXPECT_EQ(req.selected, 18);
  EXPECT_EQ(req.firstVisible, 5);
  EXPECT_EQ(req.lastVisible, 18);
  EXPECT_EQ(f.row(5, 9, 28), shown(5));
  EXPECT_EQ(f.row(18, 9, 28), shown(18));
  EXPECT_EQ(f.attrs(18, 9, 9), "4f");
  // Called again it shows the same view and highlight.
  f.mem.key(keys::kEsc);
  pickList(f.ctx, req);
  EXPECT_TRUE(req.cancelled);
  EXPECT_EQ(req.selected, 18);
  EXPECT_EQ(f.row(5, 9, 28), shown(5));
}

TEST(PickList, TheFirstViewHoldsAPreselectedEntryBeyondTheFirst14) {
  ListFixture f;
  PickListRequest req = eighteen();
  req.selected = 17;
  f.mem.key(keys::kEnter);
  pickList(f.ctx, req);
  EXPECT_EQ(req.selected, 17);
  EXPECT_EQ(req.firstVisible, 4);
  EXPECT_EQ(req.lastVisible, 17);
  EXPECT_EQ(f.row(18, 9, 28), shown(17));
  EXPECT_EQ(f.attrs(18, 9, 9), "4f");
}

TEST(PickList, KeysAndClicksMoveTheSelection) {
  struct Case {
    std::function<void(MemoryPlatform&)> input;
    int selected, first, beeps;
    const char* what;
  };
  const Case cases[] = {
      {[](MemoryPlatform& m) { m.click(20, 18); }, 2, 1, 0, "first arrow-down character"},
      {[](MemoryPlatform& m) { m.click(20, 21); }, 2, 1, 0, "last arrow-down character"},
      {[](MemoryPlatform& m) { m.click(20, 13); }, 1, 1, 1, "arrow up at entry 1"},
      {[](MemoryPlatform& m) { m.click(20, 24); }, 18, 5, 0, "Ende"},
      {[](MemoryPlatform& m) { m.key(keys::kEnd), m.click(20, 8); }, 1, 1, 0, "POs1"},
      {[](MemoryPlatform& m) { m.key(keys::kUp); }, 1, 1, 1, "cursor up at entry 1"},
      {[](MemoryPlatform& m) { m.type("x"), m.key(keys::kPgDn); }, 1, 1, 0, "other keys do nothing"},
      {[](MemoryPlatform& m) {
         for (int i = 0; i < 14; ++i) m.key(keys::kDown);
       },
       15, 2, 0, "down past the last row scrolls"},
  };
  for (const auto& c : cases) {
    ListFixture f;
    PickListRequest req = eighteen();
    c.input(f.mem);
    f.mem.key(keys::kEnter);
    pickList(f.ctx, req);
    EXPECT_EQ(req.selected, c.selected) << c.what;
    EXPECT_EQ(req.firstVisible, c.first) << c.what;
    EXPECT_EQ(f.mem.beeps(), c.beeps) << c.what;
    EXPECT_EQ(f.row(5, 9, 28), shown(c.first)) << c.what;
    EXPECT_EQ(f.attrs(5 + c.selected - c.first, 9, 9), "4f") << c.what;
    EXPECT_TRUE(f.mem.scriptEmpty()) << c.what;
  }
}

TEST(PickList, ClickOnAnEntryChoosesIt) {
  ListFixture f;
  PickListRequest req = eighteen();
  f.mem.key(keys::kEnd);
  f.mem.click(7, 11);  // third visible row
  pickList(f.ctx, req);
  EXPECT_EQ(req.selected, 7);
  EXPECT_FALSE(req.cancelled);
  EXPECT_FALSE(f.ctx.mouse.visible);
}

TEST(PickList, ShortListShowsWhatThereIs) {
  ListFixture f;
  PickListRequest req;
  req.entries = {"xxxxxxxxErste", "xxxxxxxxZweite", "xxxxxxxxDritte"};
  f.mem.keys({keys::kEnd, keys::kDown});
  f.mem.click(12, 15);  // below the last entry: nothing
  f.mem.key(keys::kEnter);
  pickList(f.ctx, req);
  EXPECT_EQ(req.selected, 3);
  EXPECT_EQ(req.firstVisible, 1);
  EXPECT_EQ(req.lastVisible, 3);
  EXPECT_EQ(f.mem.beeps(), 1);
  EXPECT_EQ(f.row(7, 9, 28), "Dritte" + std::string(14, ' '));
  EXPECT_EQ(f.row(8, 9, 28), std::string(20, ' '));
}

}  // namespace
}  // namespace tabulon
