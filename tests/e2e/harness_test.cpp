// The harness itself, proven against /bin/sh scripts that draw with plain escape
// sequences, so the later end-to-end tests can trust what it reports.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "pty_terminal.h"

namespace tabulon::e2e {
namespace {

// Runs the script as `/bin/sh -c script` on the given terminal. The two arguments go in front of
// any the caller set, since sh takes whatever follows the script as its positional parameters. The
// termios that start() returns serves some tests as the baseline for termiosDifference().
termios runScript(PtyTerminal& term, const std::string& script, PtyTerminal::Options options = {}) {
  options.args.insert(options.args.begin(), {"-c", script});
  return term.start("/bin/sh", options);
}

TEST(Harness, ShowsTextWhereTheProgramPutsIt) {
  PtyTerminal term;
  // The doubled backslashes leave `\033` for the shell's printf to expand, so the C++ string
  // itself holds no escape byte.
  runScript(term, "printf '\\033[2J\\033[5;10H\\033[31;44mHallo\\033[0m\\033[7;1H\\033[5;97;40m┌─┐\\033[0m'");
  ASSERT_TRUE(term.waitForText(5, 10, "Hallo")) << term.screenDump();
  // 9 + 5 + 66 = 80: the whole row is compared, so stray characters on either side of the word
  // fail too.
  EXPECT_EQ(term.rowText(5), std::string(9, ' ') + "Hallo" + std::string(66, ' '));
  EXPECT_EQ(term.cellColours(5, 10), (CellColours{4, 1}));  // ANSI red on blue
  EXPECT_EQ(term.cellColours(5, 15), CellColours{}) << "reset to the terminal's default";
  EXPECT_FALSE(term.blink(5, 10));

  EXPECT_EQ(term.text(7, 1, 3), "┌─┐");
  EXPECT_EQ(term.rowAttrs(7, 1, 4), "8f 8f 8f ??");  // blinking white on black
  EXPECT_EQ(term.waitExit(), ExitStatus::exitCode(0));
}

TEST(Harness, MapsEverySgrColourToItsPcNumber) {
  struct Case {
    int sgr;
    int pc;
  };
  // ANSI counts red as 1 and blue as 4, the PC the other way round, so bits 0 and 2 swap: 33 is 3
  // (011) and becomes 6 (110). The bright range adds 8: 91 gives 4 + 8 = 12.
  const Case foregrounds[] = {{30, 0},  {31, 4},  {32, 2},  {33, 6},  {34, 1},  {35, 5},
                              {36, 3},  {37, 7},  {90, 8},  {91, 12}, {92, 10}, {93, 14},
                              {94, 9},  {95, 13}, {96, 11}, {97, 15}};
  const Case backgrounds[] = {{40, 0}, {41, 4}, {42, 2}, {43, 6}, {44, 1}, {45, 5}, {46, 3}, {47, 7}};
  std::string script = "printf '";
  int col = 1;
  for (const Case& c : foregrounds) script += "\\033[1;" + std::to_string(col++) + "H\\033[" + std::to_string(c.sgr) + ";40mF";
  col = 1;
  for (const Case& c : backgrounds) script += "\\033[2;" + std::to_string(col++) + "H\\033[37;" + std::to_string(c.sgr) + "mB";
  // Written last, so once it shows, both colour rows have been processed.
  script += "\\033[3;1Hdone'";

  PtyTerminal term;
  runScript(term, script);
  ASSERT_TRUE(term.waitForText(3, 1, "done")) << term.screenDump();
  col = 1;
  for (const Case& c : foregrounds) {
    SCOPED_TRACE("SGR " + std::to_string(c.sgr));
    EXPECT_EQ(term.cellColours(1, col++), (CellColours{c.pc, 0}));
  }
  col = 1;
  for (const Case& c : backgrounds) {
    SCOPED_TRACE("SGR " + std::to_string(c.sgr));
    EXPECT_EQ(term.cellColours(2, col++), (CellColours{7, c.pc}));
  }
}

TEST(Harness, TracksCursorModesAndRawOutput) {
  PtyTerminal term;
  // The exec'd sleep keeps the child alive, which the running() check at the end needs.
  runScript(term, "printf '\\033[?1049h\\033[?1000h\\033[?1006h\\033[12;34H\\033[?25l'; exec sleep 30");
  // Hiding the cursor is the last sequence sent; once it has arrived, the modes and the position
  // before it have too.
  ASSERT_TRUE(term.waitForOutput("\x1b[?25l")) << term.output();
  EXPECT_EQ(term.cursor(), (CursorPos{12, 34}));
  EXPECT_FALSE(term.cursorVisible());
  EXPECT_TRUE(term.altScreen());
  EXPECT_NE(term.mouseMode(), 0);
  EXPECT_NE(term.output().find("\x1b[?1006h"), std::string::npos);
  EXPECT_TRUE(term.running());
}

TEST(Harness, CursorVisibilityFollowsWhatTheProgramLastSwitched) {
  struct Case {
    const char* bytes;  // printf format
    bool visible;
  };
  // The third case resets two modes with one sequence. The fifth shows that restoring the cursor
  // with Esc 8 does not bring back its visibility, the sixth that a full reset does.
  const Case cases[] = {
      {"\\033[?25l", false},
      {"\\033[?25l\\033[?25h", true},
      {"\\033[?1000;25l", false},
      // leaving the alternate screen keeps the cursor shown, as xterm does
      {"\\033[?25l\\033[?1049h\\033[?25h\\033[?1049l", true},
      {"\\033[?25l\\0337\\033[?25h\\0338", true},
      {"\\033[?25l\\033c", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    PtyTerminal term;
    runScript(term, std::string("printf '") + c.bytes + "'");
    ASSERT_TRUE(term.waitExit());
    EXPECT_EQ(term.cursorVisible(), c.visible);
  }
}

// The script asks for the cursor position, then echoes the keys it reads with Esc
// shown as "E", and puts the terminal back as it found it.
TEST(Harness, AnswersCursorRequestsAndDeliversKeysByteExact) {
  PtyTerminal term;
  // The dd counts must match the bytes exactly: the reply Esc[3;7R is 6, and Up (3) plus mouse
  // press and release (9 each) is 21. A wrong count would leave dd waiting or cut the keys short.
  const termios before = runScript(
      term,
      "s=$(stty -g); stty raw -echo; printf '\\033[3;7H\\033[6n';"
      "r=$(dd bs=1 count=6 2>/dev/null | tr '\\033' E);"
      "printf '\\033[1;1Hready';"
      "k=$(dd bs=1 count=21 2>/dev/null | tr '\\033' E);"
      "stty \"$s\"; printf '\\033[2;1H%s|%s' \"$r\" \"$k\"");
  ASSERT_TRUE(term.waitForText(1, 1, "ready")) << term.screenDump();
  // Sent only after "ready", when the script has already read the cursor reply, so the two inputs
  // cannot mix. The click takes row 3, column 7, but the SGR report puts the column first.
  term.send(std::string(keys::Up) + keys::mouseClick(3, 7));
  ASSERT_TRUE(term.waitExit());
  const std::string want = "E[3;7R|E[AE[<0;7;3ME[<0;7;3m";
  EXPECT_EQ(term.text(2, 1, static_cast<int>(want.size())), want) << term.screenDump();
  EXPECT_EQ(termiosDifference(before, term.termiosOfSlave()), "");
}

TEST(Harness, TermiosCheckCatchesAProgramLeftInRawMode) {
  PtyTerminal term;
  const termios before = runScript(term, "stty raw -echo");
  ASSERT_EQ(term.waitExit(), ExitStatus::exitCode(0));
  const std::string diff = termiosDifference(before, term.termiosOfSlave());
  // Raw mode with echo off changes both local flags (ICANON, ECHO) and input flags (such as
  // ICRNL), so both fields must be named.
  EXPECT_NE(diff.find("c_lflag"), std::string::npos) << diff;
  EXPECT_NE(diff.find("c_iflag"), std::string::npos) << diff;
}

TEST(Harness, ChildSeesTerminalEnvironmentAndWorkDir) {
  PtyTerminal term;
  PtyTerminal::Options options;
  options.env = {{"TABULON_PROBE", "bar"}, {"LANG", "de_DE.UTF-8"}};
  options.workDir = "/";
  runScript(term, "printf '%s|%s|%s|%s|%s|%s|' \"$TERM\" \"$LC_ALL\" \"$LANG\" \"$(stty size)\" \"$(pwd)\" \"$TABULON_PROBE\"",
            options);
  ASSERT_EQ(term.waitExit(), ExitStatus::exitCode(0));
  // LC_ALL and the 25 by 80 size are not set in the options here, so they come from the harness.
  // The closing bar marks where the last value ends.
  const std::string want = "xterm-256color|C.UTF-8|de_DE.UTF-8|25 80|/|bar|";
  EXPECT_EQ(term.text(1, 1, static_cast<int>(want.size())), want) << term.screenDump();
}

TEST(Harness, ReportsHowTheProgramEnded) {
  {
    PtyTerminal term;
    runScript(term, "exit 3");
    EXPECT_EQ(term.waitExit(), ExitStatus::exitCode(3));
    EXPECT_FALSE(term.running());
  }
  {
    PtyTerminal term;
    runScript(term, "exec sleep 30");
    // An empty result means the time ran out with the program still running, as distinct from any
    // exit status.
    EXPECT_FALSE(term.waitExit(100ms).has_value());
    term.kill(SIGTERM);
    EXPECT_EQ(term.waitExit(), ExitStatus::killedBy(SIGTERM));
  }
  {
    PtyTerminal term;
    // A program that cannot be started must surface as an exception from start(), not as an exit
    // status.
    EXPECT_THROW(term.start("/nonexistent/program"), std::runtime_error);
  }
}

TEST(Harness, FindsTheBuiltPrograms) {
  for (const char* program : {"TABULON", "R"}) EXPECT_EQ(::access(binPath(program).c_str(), X_OK), 0) << binPath(program);
}

}  // namespace
}  // namespace tabulon::e2e
