// The error handlers of TABULON and R on a real terminal: a key that fails while the
// error message is shown is refused and the program goes on; a module that cannot
// hand back says so in its exit status and on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "demo_dir.h"
#include "pty_terminal.h"

namespace tabulon::e2e {
namespace {

namespace fs = std::filesystem;

bool messageShown(const PtyTerminal& t) { return t.rowText(13).find("FEHLER NR.  53") != std::string::npos; }

struct RefusedCase {
  const char* what;
  std::function<void(const fs::path&)> spoil;  // the demo working directory before the start
  bool inR;                                     // else in TABULON's main menu
  std::string_view key;                         // opens the message, then is refused in it
};

TEST(E2eErrorHandler, AKeyThatFailsInTheErrorMessageIsRefusedAndTheProgramGoesOn) {
  const auto noScreenFileDirectory = [](const fs::path& d) { fs::remove_all(d / "SCR"); };
  const auto noHelpFile = [](const fs::path& d) {
    fs::remove(d / "TABULON.DOK");
    fs::remove(d / "SCR" / "TABULON.DOK");
  };
  const RefusedCase cases[] = {
      {"screen-file directory missing, F1", noScreenFileDirectory, false, keys::F1},
      {"screen-file directory missing, Alt+H", noScreenFileDirectory, false, keys::AltH},
      {"help file missing, F1", noHelpFile, false, keys::F1},
      {"screen-file directory missing, F1 in R", noScreenFileDirectory, true, keys::F1},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    DemoDir dir;
    ASSERT_DEMO(dir);
    c.spoil(dir.path);
    PtyTerminal t;
    t.start(binPath("TABULON"), dir.options());
    toMainMenu(t);
    if (HasFatalFailure()) return;
    if (c.inR) {
      t.send(keys::alt('a'));
      ASSERT_TRUE(t.waitForText(5, 32, "LIGA2010.BL1")) << t.screenDump();
    }
    t.send(c.key);
    ASSERT_TRUE(t.waitFor([&] { return messageShown(t); })) << t.screenDump();
    for (int i = 0; i < 2; ++i) {
      // The terminal's bell rings twice at most at once, then once in 300 ms: let the
      // message's rings pass (a pump would end at the second of them).
      t.waitFor([] { return false; }, 400ms);
      t.clearOutput();
      t.send(c.key);
      ASSERT_TRUE(t.waitForOutput("\a")) << t.screenDump();  // the warning beep
      t.pump(100ms);
      ASSERT_TRUE(t.running()) << t.output();
      EXPECT_TRUE(messageShown(t)) << t.screenDump();
    }
    // A key ends the message; TABULON's menu follows (R hands back to it).
    t.send(" ");
    ASSERT_TRUE(t.waitFor([&] { return !messageShown(t) && t.text(1, 30, 12) == "[ERGEBNISSE]"; }))
        << t.screenDump();
    t.send(keys::AltX);
    const auto status = t.waitExit();
    ASSERT_TRUE(status) << t.screenDump();
    EXPECT_EQ(*status, ExitStatus::exitCode(0));
    EXPECT_FALSE(fs::exists(dir.path / "HINTERGR.BLD"));  // an Alt+H that cannot confirm stores nothing
  }
}

TEST(E2eErrorHandler, AModuleThatCannotHandBackEndsWithAStatusAndOneLineOnStandardError) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  ScratchDir bin;
  fs::copy_file(binPath("TABULON"), bin.path / "TABULON");
  fs::copy_file(binPath("R"), bin.path / "R");
  PtyTerminal t;
  const termios before = t.start((bin.path / "TABULON").string(), dir.options());
  toMainMenu(t);
  if (HasFatalFailure()) return;
  t.send(keys::alt('a'));
  ASSERT_TRUE(t.waitForText(5, 32, "LIGA2010.BL1")) << t.screenDump();
  fs::remove(bin.path / "TABULON");
  t.send(keys::Esc);
  ASSERT_TRUE(t.waitFor([&] { return messageShown(t); })) << t.screenDump();
  EXPECT_NE(t.screenDump().find("DATEI NICHT GEFUNDEN !!"), std::string::npos) << t.screenDump();
  t.send(" ");
  expectEnd(t, before, 1);
  // Said once, after the terminal was given back, so it stays readable in the shell.
  const std::string line = "R: kann nicht zu TABULON zurückkehren (FEHLER NR. 53)\r\n";
  const std::string& out = t.output();
  EXPECT_EQ(occurrences(out, line), 1) << out.substr(out.size() > 300 ? out.size() - 300 : 0);
  EXPECT_LT(out.rfind("\x1b[?1049l"), out.find(line));
}

}  // namespace
}  // namespace tabulon::e2e
