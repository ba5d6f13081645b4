// GS on the in-memory platform (the module fixture), started as TABULON starts it with
// GESAMTSTATISTIK.
#pragma once
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "all_time/gs_program.h"
#include "support/module_fixture.h"

namespace tabulon::test {

struct GsFixture : ModuleFixture {
  GsFixture() : ModuleFixture(moduleBlock(4, 42, "gesamtstat")) {}
  AllTimeModule allTime{ctx};

  // A season of assets/seasons into DATEN.
  void shipped(const std::string& name) const {
    std::ifstream in(std::string(TABULON_SEASONS_DIR) + "/" + name, std::ios::binary);
    season(name, std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  }
  // The sixteen seasons 2010-11 to 2025-26 of the 1. Bundesliga.
  void shippedBundesliga() const {
    for (int y = 2010; y <= 2025; ++y) shipped("LIGA" + std::to_string(y) + ".BL1");
  }

  // Line i (1-based) of the table or of the club's seasons, without trailing blanks.
  std::string line(int i) const { return trimmed(row(4 + i, 3, 79)); }
  // What the user waits at: a print question or box, "leagues", "table <heading>",
  // "club <heading>".
  std::string seen() const {
    if (std::string printing = printStartSeen(); !printing.empty()) return printing;
    if (row(9, 24, 28) == " BL1 ") return "leagues";
    const std::string heading = trimmed(row(3, 4, 79));
    if (heading.find("Ewige Tabelle") != std::string::npos) return "table " + heading;
    if (row(4, 4, 9) == "Saison") return "club " + heading;
    return "?";
  }
  std::vector<std::string> trace() {
    return traceOf([this] { return seen(); }, [this] { run(); });
  }

  std::optional<SwitchRequested> run() {
    return runUntilSwitchOrWait("GS", [this] { runAllTimeModule(allTime); });
  }
};

}  // namespace tabulon::test
