// SS on the in-memory platform (the module fixture), started as TABULON starts it with
// SAISONSTATISTIK.
#pragma once
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "season_stats/ss_program.h"
#include "support/module_fixture.h"

namespace tabulon::test {

struct SsFixture : ModuleFixture {
  SsFixture() : ModuleFixture(moduleBlock(4, 41, "saisstat")) {}
  StatsModule stats{ctx};

  // A season of assets/seasons into DATEN.
  void shipped(const std::string& name) const {
    std::ifstream in(std::string(TABULON_SEASONS_DIR) + "/" + name, std::ios::binary);
    season(name, std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  }

  // The heading of the records or the curve from its season on, "" for neither.
  std::string heading(int r = 3) const {
    const std::string h = trimmed(row(r, 4, 79));
    const auto at = h.find("Saison ");
    if (at == std::string::npos || (h.find("Rekorde") == std::string::npos && h.find("Verlauf") == std::string::npos)) return "";
    return h.substr(at);
  }
  // What the user waits at: a print question or box, "records <heading>", "curve
  // <heading>", "chooser <question row 5>" or "list <entry>".
  std::string seen() const {
    if (std::string printing = printStartSeen(); !printing.empty()) return printing;
    for (int r : {3, 2})
      if (std::string h = heading(r); !h.empty()) return (h.find("Rekorde") != std::string::npos ? "records " : "curve ") + h;
    if (row(5, 8, 28).find("Bitte wählen Sie die") != std::string::npos && row(5, 30, 30) == "│")
      return "chooser " + trimmed(row(6, 9, 29));
    if (row(5, 8, 26).find("Mann-") != std::string::npos) return "chooser " + trimmed(row(6, 9, 29));
    return "list " + std::to_string(highlighted());
  }
  std::vector<std::string> trace() {
    return traceOf([this] { return seen(); }, [this] { run(); });
  }

  std::optional<SwitchRequested> run() {
    return runUntilSwitchOrWait("SS", [this] { runSeasonStatsModule(stats); });
  }
};

}  // namespace tabulon::test
