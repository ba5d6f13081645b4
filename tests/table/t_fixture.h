// T on the in-memory platform (the module fixture), started as TABULON starts it with
// TABELLE.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/module_fixture.h"
#include "support/season_model.h"
#include "table/t_program.h"

namespace tabulon::test {

// Four clubs, match days 1 to 4 played (1-2 3-4 | 3-1 4-2 | 1-4 2-3 | 2-1 4-3 ...):
// after them Dortmund 8 points, Bayern 7, Köln 4, Hamburg 2.
inline SeasonText fourClubs(int pointsRule = 3) {
  SeasonText s = fourTeams();
  s.pointsRule = pointsRule;
  s.longNames = {"FC Bayern München   ", "Borussia Dortmund   ", "1. FC Köln          ", "Hamburger SV        "};
  for (std::string& name : s.longNames) name = cp437::fromUtf8(name);
  s.results[0][1] = "2:2", s.results[2][3] = "1:0";  // match day 1
  s.results[2][0] = "0:3", s.results[3][1] = "1:1";  // 2
  s.results[0][3] = "4:0", s.results[1][2] = "2:1";  // 3
  s.results[1][0] = "1:0", s.results[3][2] = "0:0";  // 4
  return s;
}

struct TFixture : ModuleFixture {
  TFixture() : ModuleFixture(moduleBlock(3, 3100, "tab")) {}
  TableModule table{ctx};

  // The table's heading from "Tabelle" on, "" when the table is not on screen.
  std::string heading() const {
    const std::string h = row(3, 49, 77);
    return h.rfind("Tabelle", 0) == 0 ? h.substr(0, h.find_last_not_of(' ') + 1) : "";
  }
  // Team lines 1..n: rank and name, e.g. " 1.  Borussia Dortmund".
  std::vector<std::string> ranks(int n = 4) const {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) {
      const std::string r = row(4 + i, 4, 6) + "  " + row(4 + i, 12, 31);
      out.push_back(r.substr(0, r.find_last_not_of(' ') + 1));
    }
    return out;
  }
  // The figures of team line i from the matches to the points, e.g.
  // " 4   2  2  0    6:4      +2     8".
  std::string figures(int i) const { return row(4 + i, 34, 66); }
  // What the user waits at: "box <its lines>", "quality", "feed", "views", "table
  // <heading>" or "list <entry>".
  std::string seen() const {
    if (std::string printing = printStartSeen(); !printing.empty()) return printing;
    if (row(18, 26, 41) == " Gesamte Saison ") return "views";
    if (!heading().empty()) return "table " + heading();
    return "list " + std::to_string(highlighted());
  }
  // seen() at every wait for input, repeats dropped, while T runs.
  std::vector<std::string> trace() {
    return traceOf([this] { return seen(); }, [this] { run(); });
  }

  // Runs T. The switch it ends with, or nullopt when it waited for more input.
  std::optional<SwitchRequested> run() {
    return runUntilSwitchOrWait("T", [this] { runTableModule(table); });
  }
};

}  // namespace tabulon::test
