// A program context on the in-memory platform, in a temporary working directory.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "framework/context.h"
#include "platform/memory_platform.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace tabulon::test {

// A block as the launcher leaves it with the demo configuration.
inline HandoverBlock launcherBlock() {
  HandoverBlock b;
  b.entryCount = 11;
  b.configNumbers[1] = 1;   // sound on
  b.configNumbers[6] = 11;  // right button = Esc
  b.configNumbers[9] = 0;   // plain background
  b.configTexts[5] = "sdoso";
  b.mouseButtons = 2;
  b.windowDepth = -1;
  return b;
}

// Runs `program` (`name` in a failure) on the in-memory platform: the switch it ends
// with, or nullopt when it waited for more input than the script holds (the screen then
// shows what the user waits at). A program that just ends fails the test.
inline std::optional<SwitchRequested> runUntilSwitchOrWait(const std::string& name,
                                                           const std::function<void()>& program) {
  try {
    program();
  } catch (const SwitchRequested& s) {
    return s;
  } catch (const ScriptExhausted&) {
    return std::nullopt;
  }
  ADD_FAILURE() << name << " ended without a switch";
  return std::nullopt;
}

struct Fixture {
  explicit Fixture(HandoverBlock block = launcherBlock()) : plat(mem.platform()), ctx(plat, std::move(block), dir.path()) {}
  TempDir dir;
  MemoryPlatform mem;
  Platform plat;
  Context ctx;

  std::string row(int r, int from = 1, int to = kCols) const { return rowText(mem.console, r, from, to); }
  std::string attrs(int r, int from, int to) const { return rowAttrs(mem.console, r, from, to); }
};

}  // namespace tabulon::test
