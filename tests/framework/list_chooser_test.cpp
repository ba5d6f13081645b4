#include "framework/list_chooser.h"

#include <chrono>

#include "framework/screen.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

using namespace std::chrono_literals;

// Colours "kersh": normal 7 on 1, highlight 15 on 4.
struct ChooserFixture : test::Fixture {
  ChooserFixture() {
    ctx.block.configTexts[5] = "kersh";
    decodeColourScheme(ctx);
  }
  // `count` entries of `width` characters.
  int choose(int count, int width) {
    req.texts = {{5, " Frage"}, {17, " Tasten"}};
    for (int i = 1; i <= count; ++i) {
      std::string e = std::to_string(i);
      req.entries.push_back(e + std::string(static_cast<std::size_t>(width) - e.size(), '.'));
    }
    drawListChooser(ctx, req);
    return chooseFromList(ctx, req);
  }
  ListChooserRequest req;
};

struct ClickCase {
  int width, count;
  int row, col;
  int chosen;  // 0: ignored (the script then runs out)
};

TEST(ListChooser, AClickFindsItsEntryByTheColumnPitchOfEntry1) {
  const ClickCase cases[] = {
      {12, 40, 5, 58, 31},  // file names and dates: columns at 32, 45, 58
      {12, 40, 5, 57, 31},  // the gap before a column counts for it
      {12, 40, 19, 71, 0},  // entry 45 does not exist
      {10, 34, 5, 54, 31},  // " 1. SpTg" between blanks: 32, 43, 54
      {10, 34, 9, 54, 0},
      {20, 18, 7, 53, 18},  // team names: 32, 53
      {20, 18, 8, 53, 0},
      {20, 18, 4, 32, 0},   // above the list
      {20, 18, 20, 32, 0},  // below it
  };
  for (const auto& c : cases) {
    ChooserFixture f;
    f.mem.click(c.row, c.col);
    int chosen = 0;
    try {
      chosen = f.choose(c.count, c.width);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(chosen, c.chosen) << c.width << " wide, click at " << c.row << "," << c.col;
    if (chosen) {
      EXPECT_EQ(f.req.selected, chosen);
    }
  }
}

TEST(ListChooser, DrawsTheTextsTheBoxAndTheListWithTheSelection) {
  ChooserFixture f;
  f.mem.keys({keys::kRight, keys::kDown, keys::kEnter});
  EXPECT_EQ(f.choose(20, 20), 17);
  EXPECT_EQ(f.row(5, 8, 13) + "|" + f.row(17, 8, 14), " Frage| Tasten");
  EXPECT_EQ(f.attrs(5, 8, 8), "70");
  EXPECT_EQ(f.row(4, 30, 30) + f.row(20, 73, 73), "┌┘");
  EXPECT_EQ(f.row(6, 53, 72), "17..................");
  EXPECT_EQ(f.attrs(6, 53, 53) + " " + f.attrs(5, 53, 53), "4f 17");
  EXPECT_FALSE(f.mem.pointerShown);  // hidden on the confirmation
}

TEST(ListChooser, TheEscThatClosedTheHelpAndMoreWithinTwoSecondsDoNotCancel) {
  struct Case {
    std::vector<Key> keys;
    int chosen;
  };
  const Case cases[] = {
      {{keys::kEsc, keys::kEsc, keys::kDown, keys::kEnter}, 2},
      {{keys::kDown, keys::kEsc}, 0},  // another key first: Esc counts
  };
  for (const auto& c : cases) {
    ChooserFixture f;
    f.ctx.afterHelp = {kHilfe, f.mem.secondsSinceMidnight()};
    f.mem.pause(1s);
    f.mem.keys(c.keys);
    EXPECT_EQ(f.choose(5, 12), c.chosen) << testing::PrintToString(c.keys);
    EXPECT_TRUE(f.mem.scriptEmpty());
  }
  // The right button as Esc is filtered the same way.
  ChooserFixture f;
  f.ctx.block.configNumbers[6] = 11;
  f.ctx.afterHelp = {kHilfe, f.mem.secondsSinceMidnight()};
  f.mem.click(10, 10, MouseButton::Right);
  f.mem.key(keys::kEnter);
  EXPECT_EQ(f.choose(5, 12), 1);
}

}  // namespace
}  // namespace tabulon
