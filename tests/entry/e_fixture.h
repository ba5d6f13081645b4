// E on the in-memory platform (the module fixture), started as TABULON starts it with
// ERGEBNISSE, EINGABE; and readings of its screens.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "entry/e_program.h"
#include "platform/cp437.h"
#include "support/module_fixture.h"
#include "support/season_model.h"

namespace tabulon::test {

inline HandoverBlock eBlock() { return moduleBlock(2, 21, "ergeing"); }

// Four teams, match day 1 played (1-2 2:2, 3-4 1:0), the rest open:
// 1-2 3-4 | 3-1 4-2 | 1-4 2-3, then the same with home and guest exchanged.
inline SeasonText firstPlayed() {
  SeasonText s = fourTeams();
  s.results[0][1] = "2:2";
  s.results[2][3] = "1:0";
  return s;
}

struct EFixture : ModuleFixture {
  EFixture() : ModuleFixture(eBlock()) {}
  EntryModule entry{ctx};

  std::filesystem::path file(const std::string& name = "LIGA1995.BL1") const { return dir.path() / "DATEN" / name; }
  std::string bytes(const std::string& name = "LIGA1995.BL1") const { return dir.read("DATEN/" + name); }

  // Runs E. The switch it ends with, or nullopt when it waited for more input or
  // Ctrl+C ended it (then `interrupted` is set).
  std::optional<SwitchRequested> run() {
    try {
      return runUntilSwitchOrWait("E", [this] { runEntryModule(entry); });
    } catch (const UserInterrupt&) {
      interrupted = true;
      return std::nullopt;
    }
  }
  bool interrupted = false;

  bool entryShown() const { return row(5, 30, 42) == ". Spieltag am"; }
  // The pairing (1..) and field ("h" or "g") with the cursor: the field in white on blue.
  std::string cursor() const {
    auto field = [&](int r, int col) {
      const std::string a = attrs(r, col, col);
      return a == "1f" || a == "9f";
    };
    for (int r = 8; r <= 17; ++r) {
      if (field(r, 61)) return std::to_string(r - 7) + "h";
      if (field(r, 64)) return std::to_string(r - 7) + "g";
    }
    return "-";
  }
  // The goal fields of pairing i as shown, e.g. " 2:1 ".
  std::string goals(int i) const { return row(7 + i, 61, 65); }

  // What the user waits at: "box <its lines>", "leave" (the question before typed
// results would be dropped), "entry <match
  // day> <cursor>", "days <entry>" (the match-day chooser) or "list <entry>".
  std::string seen() const {
    if (std::string box = boxSeen(); !box.empty()) return box;
    if (row(11, 22, 57) == "Die Eingaben sind nicht gespeichert.") return "leave";
    if (entryShown()) return "entry " + std::to_string(leadingNumber(row(5, 28, 29))) + " " + cursor();
    if (row(5, 8, 28) == " Bitte wählen Sie den") return "days " + std::to_string(chooserEntry(11));
    return "list " + std::to_string(highlighted());
  }
  // seen() at every wait for input, repeats dropped, while E runs.
  std::vector<std::string> trace(std::optional<SwitchRequested>* ended = nullptr) {
    std::vector<std::string> out;
    record(out, [this] { return seen(); });
    auto s = run();
    if (ended) *ended = std::move(s);
    mem.onInput = {};
    return out;
  }
};

}  // namespace tabulon::test
