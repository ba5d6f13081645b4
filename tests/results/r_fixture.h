// R on the in-memory platform: season files in DATEN of a temporary program
// directory, a fixed date and colours, and a run that ends in a switch or when the
// script runs out (the screen then shows what the user waits at).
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
#include "results/season_model.h"
#include "results/season_text.h"
#include "support/fixture.h"

namespace tabulon::test {

// Colours "kerdg": normal 7 on 1 ("17"), hotkey 14, highlight 0 on 3 ("30"), apart
// from the alert boxes' white on red ("4f").
inline HandoverBlock rBlock() {
  HandoverBlock b = launcherBlock();
  b.configTexts[5] = "kerdg";
  b.menuChoice = 2;  // ERGEBNISSE, from where the launcher started R
  b.moduleCode = 22;
  return b;
}

struct RFixture : Fixture {
  RFixture() : Fixture(rBlock()) {
    mem.setToday({15, 3, 1996});
    std::filesystem::create_directories(dir.path() / "DATEN");
  }
  ResultsModule module{ctx};

  void season(const std::string& name, const std::string& bytes) const { dir.write("DATEN/" + name, bytes); }
  void season(const std::string& name, SeasonText text) const { season(name, text.bytes()); }
  void season(const std::string& name, int teams = 4) const { season(name, roundRobin(teams).bytes()); }

  // The output menu opens the real output functions.
  void withOutputs() { module.outputs = outputFunctions(); }

  // A printer on LPT1 whose control file gives sequence k the two bytes 'A' + k - 1
  // and k (see printerSequence).
  void usePrinter() {
    ctx.block.configTexts[2] = "LPT1";
    ctx.block.configTexts[3] = "DRUCKER.STR";
    std::string file = "Steuerdatei\r\n";
    for (int k = 1; k <= 23; ++k) {
      char line[32];
      std::snprintf(line, sizeof line, " %03d,%03d,*Folge %d\r\n", 'A' + k - 1, k, k);
      file += line;
    }
    dir.write("DRUCKER.STR", file);
  }
  static std::string printerSequence(int k) { return {static_cast<char>('A' + k - 1), static_cast<char>(k)}; }

  // Runs R. The switch it ends with, or nullopt when it waited for more input.
  std::optional<SwitchRequested> run() {
    return runUntilSwitchOrWait("R", [this] { runResultsModule(module); });
  }

  // Entry number whose list cell carries the highlight, 0 when none does; `pitch` is
  // the chooser's column pitch (13 for file names).
  int chooserEntry(int pitch) const {
    for (int e = 1; e <= 45; ++e) {
      const int row = 5 + (e - 1) % 15, col = 32 + pitch * ((e - 1) / 15);
      if (col <= 72 && attrs(row, col, col) == "30") return e;
    }
    return 0;
  }
  int highlighted() const { return chooserEntry(13); }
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
  // Records what `seenNow` tells at every wait for input, repeats dropped.
  void record(std::vector<std::string>& out, std::function<std::string()> seenNow) {
    mem.onInput = [&out, seenNow = std::move(seenNow)] {
      std::string now = seenNow();
      if (out.empty() || out.back() != now) out.push_back(std::move(now));
    };
  }

  // The message box whose top edge stands on row `top` in one of the attributes
  // `colours` (blue "1e" for a notice, red "4f" for an alert): "box " and its three
  // lines without trailing blanks, joined by "|"; "" when there is no such box.
  std::string boxSeen(int top = 12, std::initializer_list<const char*> colours = {"1e", "4f"}) const {
    for (const char* box : colours)
      if (attrs(top, 40, 40) == box && attrs(top + 4, 40, 40) == box) {
        int l = 40, r = 40;
        while (attrs(top + 1, l - 1, l - 1) == box) --l;
        while (attrs(top + 1, r + 1, r + 1) == box) ++r;
        return "box " + trimmed(row(top + 1, l + 1, r)) + "|" + trimmed(row(top + 2, l + 1, r)) + "|" +
               trimmed(row(top + 3, l + 1, r));
      }
    return "";
  }
  // A print job's start as the user waits at it: a box (boxSeen), the question of the
  // print quality ("quality") or of the page feed ("feed"); "" for none of them.
  std::string printStartSeen() const {
    if (std::string box = boxSeen(); !box.empty()) return box;
    if (row(9, 27, 55) == " Schriftqualität Near Letter ") return "quality";
    if (row(13, 27, 47) == " Seitenvorschub      ") return "feed";
    return "";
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
