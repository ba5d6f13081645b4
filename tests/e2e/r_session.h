// R on a real terminal for the output-function tests: TABULON started in a private
// copy of the demo directory, Alt+A, a season loaded, R's output menu on screen.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "demo_dir.h"
#include "pty_terminal.h"

namespace tabulon::e2e {

// `today` picks the preselected season (its starting year); `env` goes to the
// programs on top of that. `before` receives the terminal settings as TABULON found
// them.
inline void toOutputMenu(PtyTerminal& t, const DemoDir& dir, const char* today,
                         std::vector<std::pair<std::string, std::string>> env = {}, termios* before = nullptr) {
  PtyTerminal::Options o = dir.options();
  o.env = std::move(env);
  o.env.emplace_back("TABULON_TODAY", today);
  const termios found = t.start(binPath("TABULON"), o);
  if (before) *before = found;
  toMainMenu(t);
  if (::testing::Test::HasFatalFailure()) return;
  t.send(keys::alt('a'));
  ASSERT_TRUE(t.waitForText(5, 8, " ERGEBNISSE AUSGEBEN ")) << t.screenDump();
  ASSERT_TRUE(t.waitForText(5, 32, "LIGA")) << t.screenDump();
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
}

// From the output menu into the results matrix in the mode of `modeKey` ("n", "s",
// "u"), until its command bar is there.
inline void toMatrix(PtyTerminal& t, std::string_view modeKey) {
  t.send("e");
  ASSERT_TRUE(t.waitForText(15, 46, " Nur Ergebnisse           ")) << t.screenDump();
  t.send(modeKey);
  ASSERT_TRUE(t.waitForText(25, 60, "Neu")) << t.screenDump();
}

}  // namespace tabulon::e2e
