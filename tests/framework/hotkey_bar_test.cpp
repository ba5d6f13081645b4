#include <gtest/gtest.h>

#include <array>

#include "framework/field_screen.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

// Each item's hotkey stands in the hotkey colour: the letter itself, else its lower
// case, else the umlaut of a vowel (" Übernehmen " is U); an item without its letter
// stays in the normal colours. The field screens' bar clears row 25 first.
TEST(HotkeyBar, ColoursTheLetterItsLowerCaseOrTheUmlautOfTheHotkey) {
  constexpr std::array<MenuItem, 4> items{{
      {" Speichern ", 'S', ""},
      {" Tore ", 'O', ""},
      {" Übernehmen ", 'U', ""},
      {" Runde ", 'T', ""},
  }};
  constexpr std::array<int, 4> columns{2, 13, 19, 31};
  struct Case {
    const char* what;
    int column;  // the cell in the hotkey colour; 0 for none
    int from, to;
  };
  const Case cases[] = {
      {"the letter", 3, 2, 12},
      {"its lower case", 15, 13, 18},
      {"the umlaut", 20, 19, 30},
      {"none", 0, 31, 37},
  };
  for (bool field : {false, true}) {
    test::Fixture f;
    f.mem.console.fill(25, 1, kCols, 'x', 0x4e);
    if (field) drawFieldBar(f.ctx, items, columns);
    else drawHotkeyBar(f.ctx, 25, items, columns);
    const std::uint8_t normal = normalAttr(f.ctx);
    const std::uint8_t hotkey = makeAttr(f.ctx.scheme.hotkeyFg, f.ctx.scheme.normalBg);
    EXPECT_EQ(f.row(25, 2, 37), " Speichern  Tore  Übernehmen  Runde ");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (field ? ", field screen" : ""));
      for (int col = c.from; col <= c.to; ++col)
        EXPECT_EQ(f.mem.console.cell(25, col).attr, col == c.column ? hotkey : normal) << col;
    }
    EXPECT_EQ(f.row(25, 1, 1), field ? " " : "x");
  }
}

}  // namespace
}  // namespace tabulon
