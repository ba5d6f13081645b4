// R on the in-memory platform (the module fixture), and a run that ends in a switch or
// when the script runs out (the screen then shows what the user waits at).
#pragma once
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "framework/frame.h"
#include "framework/input.h"
#include "platform/memory_platform.h"
#include "results/r_program.h"
#include "support/season_model.h"
#include "support/season_text.h"
#include "support/module_fixture.h"

namespace tabulon::test {

// As the launcher leaves the block when it starts R from ERGEBNISSE.
inline HandoverBlock rBlock() { return moduleBlock(2, 22); }

struct RFixture : ModuleFixture {
  RFixture() : ModuleFixture(rBlock()) {}
  ResultsModule module{ctx};

  // The output menu opens the real output functions.
  void withOutputs() { module.outputs = outputFunctions(); }

  // Runs R. The switch it ends with, or nullopt when it waited for more input.
  std::optional<SwitchRequested> run() {
    return runUntilSwitchOrWait("R", [this] { runResultsModule(module); });
  }

  // The highlighted item of the output menu, 0 when the menu is not on screen.
  int outputMenuItem() const {
    if (row(7, 38, 38) != "┌" || row(8, 39, 55) != " Ergebnis-Matrix ") return 0;
    for (int i = 1; i <= 7; ++i)
      if (attrs(7 + i, 41, 41) == "30") return i;
    return 0;
  }
  bool outputMenuShown() const { return outputMenuItem() == 1; }

  // What the user sees while R waits: "box <its three lines>", "menu <item>" or
  // "list <entry>".
  std::string seen() const {
    if (attrs(14, 40, 40) == "4f") {
      int l = 40, r = 40;
      while (l > 1 && attrs(13, l - 1, l - 1) == "4f") --l;
      while (r < kCols && attrs(13, r + 1, r + 1) == "4f") ++r;
      return "box " + row(13, l + 1, r - 1) + "|" + row(14, l + 1, r - 1) + "|" + row(15, l + 1, r - 1);
    }
    if (int item = outputMenuItem()) return "menu " + std::to_string(item);
    return "list " + std::to_string(highlighted());
  }
  // Records seen() at every wait for input, repeats dropped. `also` runs first.
  void trace(std::vector<std::string>& out, std::function<void()> also = {}) {
    record(out, [this, also] {
      if (also) also();
      return seen();
    });
  }
};

// R with its output functions and a printer, the list colour mode of KONFIG.DAT
// entry 11, and the one season LIGA1995.BL1 (by default eighteen teams, every match
// day dated, team 5 the favourite in yellow on red, lines in alternating colours).
struct OutputFixture : RFixture {
  explicit OutputFixture(SeasonText seasonText = eighteenWithFavourite(), int colourMode = 2)
      : text(std::move(seasonText)) {
    ctx.block.configNumbers[11] = static_cast<std::int16_t>(colourMode);
    season("LIGA1995.BL1", text);
    withOutputs();
    usePrinter();
  }
  SeasonText text;
};

}  // namespace tabulon::test
