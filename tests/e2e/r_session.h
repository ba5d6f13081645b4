// R on a real terminal for the output-function tests: TABULON started in a private
// copy of the demo directory, Alt+A, a season loaded, R's output menu on screen; and
// the way out again.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "demo_dir.h"
#include "pty_terminal.h"

namespace tabulon::e2e {

// Enter in R's season list loads the preselected season: R's output menu.
inline void enterOutputMenu(PtyTerminal& t) {
  t.send(keys::Enter);
  ASSERT_TRUE(t.waitForText(8, 39, " Ergebnis-Matrix ")) << t.screenDump();
}

// `today` picks the preselected season (its starting year); `env` goes to the
// programs on top of that. `before` receives the terminal settings as TABULON found
// them.
inline void toOutputMenu(PtyTerminal& t, const DemoDir& dir, const char* today, Environment env = {},
                         termios* before = nullptr) {
  startAtMainMenu(t, dir, today, std::move(env), before);
  if (::testing::Test::HasFatalFailure()) return;
  t.send(keys::alt('a'));
  ASSERT_TRUE(t.waitForText(5, 8, " ERGEBNISSE AUSGEBEN ")) << t.screenDump();
  ASSERT_TRUE(t.waitForText(5, 32, "LIGA")) << t.screenDump();
  enterOutputMenu(t);
}

// " Beenden " in R's output menu, then Alt+X in TABULON's main menu.
inline void leaveFromOutputMenu(PtyTerminal& t) {
  t.send("b");
  quitFromErgebnisse(t);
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
