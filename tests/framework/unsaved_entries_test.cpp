#include "framework/unsaved_entries.h"

#include <functional>

#include "framework/input.h"
#include "framework/screen.h"
#include "platform/errors.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

using test::Fixture;

void paint(Console& con) {
  for (int r = 2; r <= 24; ++r) con.print(r, 1, std::string(80, static_cast<char>('a' + r % 26)), makeAttr(r % 16, 1));
  con.setCursor(7, 33);
  con.showCursor(true);
}

// Ctrl+C in a key read, then `answer`, then "x": the key the read returned, or "ended"
// when the program ends.
std::string afterCtrlC(Fixture& f, const std::function<void(MemoryPlatform&)>& answer) {
  f.mem.key(keys::kCtrlC);
  answer(f.mem);
  f.mem.key("x");
  try {
    return waitForKey(f.ctx);
  } catch (const UserInterrupt&) {
    return "ended";
  }
}
std::string afterCtrlC(Fixture& f, std::vector<Key> keys) {
  return afterCtrlC(f, [&](MemoryPlatform& mem) { mem.keys(keys); });
}

TEST(CtrlC, EndsTheProgramAtOnceWhereNothingIsUnsaved) {
  Fixture f;
  EXPECT_EQ(afterCtrlC(f, std::vector<Key>{}), "ended");
  // Also when the keys typed ahead are dropped: Ctrl+C is no key to be dropped.
  Fixture g;
  g.mem.keys({"a", keys::kCtrlC, "b"});
  discardPendingInput(g.ctx);
  g.mem.key("x");
  EXPECT_THROW(waitForKey(g.ctx), UserInterrupt);
  // A guard with nothing pending does not ask.
  Fixture h;
  bool saved = false;
  UnsavedEntries unsaved(h.ctx, {.pending = [] { return false; }, .save = [&] { saved = true; }});
  EXPECT_EQ(afterCtrlC(h, std::vector<Key>{}), "ended");
  EXPECT_FALSE(saved);
}

TEST(CtrlC, UnsavedEntriesAskToSaveDiscardOrGoBack) {
  const auto keys = [](std::vector<Key> k) { return [k](MemoryPlatform& mem) { mem.keys(k); }; };
  struct Case {
    const char* what;
    std::function<void(MemoryPlatform&)> answer;
    const char* result;
    int saves;
  } cases[] = {
      {"Speichern", keys({"s"}), "ended", 1},
      {"Verwerfen", keys({"v"}), "ended", 0},
      {"Zurück", keys({"z"}), "x", 0},
      {"Esc", keys({keys::kEsc}), "x", 0},
      {"Enter on the highlight, which starts on Zurück", keys({keys::kEnter}), "x", 0},
      {"cursor left, Enter: Verwerfen", keys({keys::kLeft, keys::kEnter}), "ended", 0},
      {"a click on Speichern", [](MemoryPlatform& mem) { mem.click(13, 26); }, "ended", 1},
  };
  for (const Case& c : cases) {
    Fixture f;
    paint(f.mem.console);
    const CellGrid before = f.mem.console.cells();
    f.ctx.menuMemory = {4, 5};
    int saves = 0;
    UnsavedEntries unsaved(f.ctx, {.pending = [] { return true; }, .save = [&] { ++saves; }});
    std::string question;
    f.mem.onInput = [&] {
      if (question.empty() && f.mem.console.cell(11, 22).ch == 'D') question = f.row(11, 20, 59) + "|" + f.row(13, 24, 53);
    };
    const std::string result = afterCtrlC(f, c.answer);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(saves, c.saves) << c.what;
    EXPECT_EQ(question, "│ Die Eingaben sind nicht gespeichert. ║| Speichern  Verwerfen [Zurück]") << c.what;
    if (std::string(c.result) == "x") {
      EXPECT_EQ(f.mem.console.cells(), before) << c.what;
      EXPECT_EQ(f.mem.console.cursorRow(), 7) << c.what;
      EXPECT_TRUE(f.mem.console.cursorVisible()) << c.what;
      EXPECT_EQ(f.ctx.menuMemory.lastSelection, 5) << c.what;
    }
  }
}

TEST(CtrlC, ASaveThatFailsSaysWhyAndGoesBackWithNothingLost) {
  Fixture f;
  paint(f.mem.console);
  const CellGrid before = f.mem.console.cells();
  UnsavedEntries unsaved(f.ctx, {.pending = [] { return true; }, .save = [] { throw Error(errc::kDiskFull, "LIGA2023.BL1"); }});
  std::string message;
  f.mem.onInput = [&] {
    if (f.row(13).find("FEHLER NR.") != std::string::npos) message = f.row(13);
  };
  EXPECT_EQ(afterCtrlC(f, {"s", " "}), "x");
  EXPECT_NE(message.find("FEHLER NR.  61"), std::string::npos) << message;
  EXPECT_EQ(f.mem.console.cells(), before);
  // A save that refused and said why itself: back, without a message more.
  Fixture g;
  UnsavedEntries refused(g.ctx, {.pending = [] { return true; }, .save = [] { throw SaveRefused{}; }});
  EXPECT_EQ(afterCtrlC(g, {"s"}), "x");
  EXPECT_EQ(g.mem.beeps(), 0);
}

TEST(CtrlC, GuardsNestAndTheOneBeforeAsksAgainWhenTheInnerGoes) {
  Fixture f;
  std::string asked;
  UnsavedEntries outer(f.ctx, {.pending = [&] { asked += "outer "; return true; }, .save = [] {}});
  {
    UnsavedEntries inner(f.ctx, {.pending = [&] { asked += "inner "; return true; }, .save = [] {}});
    EXPECT_EQ(afterCtrlC(f, {"z"}), "x");
  }
  EXPECT_EQ(afterCtrlC(f, {"z"}), "x");
  EXPECT_EQ(asked, "inner outer ");
}

}  // namespace
}  // namespace tabulon
