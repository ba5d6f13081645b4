// IP on the in-memory platform (the module fixture), started as TABULON starts it
// with EXTRA → " Punktabzug " (51) or " Saison-Info " (52).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "deductions/ip_program.h"
#include "platform/cp437.h"
#include "support/module_fixture.h"
#include "support/season_model.h"

namespace tabulon::test {

// Four clubs, as T's tests name them.
inline SeasonText fourNamedClubs() {
  SeasonText s = fourTeams();
  s.longNames = {"FC Bayern München   ", "Borussia Dortmund   ", "1. FC Köln          ", "Hamburger SV        "};
  for (std::string& name : s.longNames) name = cp437::fromUtf8(name);
  return s;
}

struct IpFixture : ModuleFixture {
  explicit IpFixture(int moduleCode = kDeductionsModuleCode)
      : ModuleFixture(moduleBlock(6, moduleCode, moduleCode == kSeasonNotesModuleCode ? "saisinfo" : "pktabzg")) {
    season("LIGA1995.BL1", fourNamedClubs());
  }
  IpModule ip{ctx};

  // What the user waits at: "box <lines>", "leave" (the question before Esc drops
  // changes), "form <focused field's row>", "teams", "list <entry>", "deductions",
  // "notes".
  std::string seen() const {
    if (std::string box = boxSeen(); !box.empty()) return box;
    if (row(11, 22, 57) == "Die Eingaben sind nicht gespeichert.") return "leave";
    if (row(9, 10, 21) == " Punktabzug " || row(9, 10, 27) == " Neuer Punktabzug ") return "form";
    if (row(7, 8, 24) == " Punkte abgezogen") return "teams";
    if (row(3, 4, 15) == "Punktabzüge ") return "deductions";
    if (row(3, 4, 15) == "Saison-Info ") return "notes";
    return "list " + std::to_string(highlighted());
  }
  std::vector<std::string> trace() {
    return traceOf([this] { return seen(); }, [this] { last = run(); });
  }
  // Lines 1..n of the deductions' list, trailing blanks dropped.
  std::vector<std::string> listLines(int n) const {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(trimmed(row(7 + i, 5, 74)));
    return out;
  }
  std::string abzg() const { return dir.read("DATEN/ABZG1995.BL1"); }

  std::optional<SwitchRequested> run() {
    return runUntilSwitchOrWait("IP", [this] { runIpModule(ip); });
  }
  std::optional<SwitchRequested> last;
};

}  // namespace tabulon::test
