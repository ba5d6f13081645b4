// K on the in-memory platform (the module fixture), started as TABULON starts it with
// KONFIG, in a working directory that holds the demo's KONFIG.DAT.
#pragma once
#include <algorithm>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "config/k_program.h"
#include "support/module_fixture.h"

namespace tabulon::test {

// The shipped demo configuration, byte for byte.
inline const std::string kDemoConfig =
    "11\r\n1,\"Ton\"\r\n0,\"DRUCKER.PRN\"\r\n0,\"DRUCKER.STR\"\r\n0,\"SCR/\"\r\n0,\"dkhse\"\r\n11,\"\"\r\n"
    "0,\"\"\r\n0,\"\"\r\n1,\"\"\r\n0,\"\"\r\n2,\"\"\r\n";

struct KFixture : ModuleFixture {
  explicit KFixture(const std::string& config = kDemoConfig) : ModuleFixture(moduleBlock(5, 45, "konfig")) {
    if (!config.empty()) dir.write("KONFIG.DAT", config);
    mem.installedPrograms = {"TABULON", "R", "T", "K"};
  }
  ConfigModule config{ctx};

  // The value column of the line on `row`, trailing blanks dropped.
  // The colour lines' values end before their swatch.
  std::string value(int r) const { return trimmed(row(r, 36, r >= 16 ? 48 : 78)); }
  std::string label(int r) const {
    const std::string l = trimmed(row(r, 5, 35));
    return l.substr(std::min(l.size(), l.find_first_not_of(' ')));
  }
  // The row the cursor's bar stands on (the scheme's highlight, 0 on 3); 0 for none.
  int cursorRow() const {
    for (int r = 5; r <= 20; ++r)
      if (attrs(r, 4, 4) == "30") return r;
    return 0;
  }

  // What `seenNow` tells at every wait for input while K runs, repeats dropped.
  std::vector<std::string> trace(std::function<std::string()> seenNow) {
    std::vector<std::string> out;
    record(out, std::move(seenNow));
    run();
    mem.onInput = {};
    return out;
  }

  // Runs K. The switch it ends with, or nullopt when it waited for more input.
  std::optional<SwitchRequested> run() {
    return runUntilSwitchOrWait("K", [this] { runConfigModule(config); });
  }
};

}  // namespace tabulon::test
