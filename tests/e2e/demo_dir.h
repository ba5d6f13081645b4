// A private copy of the build's demo working directory for the end-to-end tests, the
// way from TABULON's start to its main menu and on to R's season list, the way out,
// and small helpers they share.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pty_terminal.h"

namespace tabulon::e2e {

inline const std::string kSlogan = "Die Verwaltung der 1. Fußball - Bundesliga";

// A file's bytes; empty when it is not there.
inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path makeTempDir(const char* what) {
  std::string t = (std::filesystem::temp_directory_path() / (std::string("tabulon-e2e-") + what + "-XXXXXX")).string();
  return ::mkdtemp(t.data());
}

struct ScratchDir {
  explicit ScratchDir(const char* what = "launcher-bin") : path(makeTempDir(what)) {}
  ~ScratchDir() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// A private copy of the build's demo working directory (<build>/demo beside <build>/bin).
struct DemoDir {
  DemoDir() : path(makeTempDir("launcher")) {
    const std::filesystem::path demo = std::filesystem::path(binPath("TABULON")).parent_path().parent_path() / "demo";
    ready = std::filesystem::exists(demo / "KONFIG.DAT");
    if (!ready) return;
    std::filesystem::copy(demo, path, std::filesystem::copy_options::recursive);
    std::filesystem::remove(path / "HINTERGR.BLD");  // the plain desktop, whatever the demo holds
    // The screens are counted for the sixteen seasons of the 1. Bundesliga.
    std::filesystem::remove(path / "DATEN/LIGA2024.BL2");
  }
  ~DemoDir() { std::filesystem::remove_all(path); }
  PtyTerminal::Options options() const {
    PtyTerminal::Options o;
    o.workDir = path.string();
    return o;
  }
  std::filesystem::path path;
  bool ready = false;
};

#define ASSERT_DEMO(dir) ASSERT_TRUE((dir).ready) << "the demo working directory is missing: build the demo_dir target"

// How often `needle` stands in `hay` (in the program's output, say).
inline int occurrences(const std::string& hay, const std::string& needle) {
  int n = 0;
  for (auto p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++n;
  return n;
}

// From the title screen on to the main menu; `key` ends the title pause.
inline void toMainMenu(PtyTerminal& t, std::string_view key = " ") {
  ASSERT_TRUE(t.waitForText(12, 21, kSlogan)) << t.screenDump();
  t.send(key);
  ASSERT_TRUE(t.waitForText(1, 30, "[ERGEBNISSE]")) << t.screenDump();
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// TABULON started in `dir` on `today` (YYYY-MM-DD), `env` going to the programs on top
// of that, until its main menu. `before` receives the terminal settings as TABULON
// found them.
inline void startAtMainMenu(PtyTerminal& t, const DemoDir& dir, const char* today, Environment env = {},
                            termios* before = nullptr) {
  PtyTerminal::Options o = dir.options();
  o.env = std::move(env);
  o.env.emplace_back("TABULON_TODAY", today);
  const termios found = t.start(binPath("TABULON"), o);
  if (before) *before = found;
  toMainMenu(t);
}

// TABULON in `dir` on `today`, its main menu, then Alt+A, until R shows its season
// list.
inline void toSeasonList(PtyTerminal& t, const DemoDir& dir, const char* today) {
  startAtMainMenu(t, dir, today);
  if (::testing::Test::HasFatalFailure()) return;
  t.send(keys::alt('a'));
  ASSERT_TRUE(t.waitForText(5, 8, " ERGEBNISSE AUSGEBEN ")) << t.screenDump();
  // The sixteen demo seasons: 2010 to 2024 in the first column, 2025 in the second.
  ASSERT_TRUE(t.waitForText(5, 32, "LIGA2010.BL1")) << t.screenDump();
  EXPECT_EQ(t.text(19, 32, 12), "LIGA2024.BL1");
  EXPECT_EQ(t.text(5, 45, 12), "LIGA2025.BL1");
  EXPECT_EQ(t.text(1, 19, 21), " ERGEBNISSE AUSGEBEN ");
}

// TABULON's main menu back on ERGEBNISSE; Alt+X ends TABULON.
inline void quitFromErgebnisse(PtyTerminal& t) {
  ASSERT_TRUE(t.waitForText(1, 30, "[ERGEBNISSE]")) << t.screenDump();
  t.send(keys::AltX);
  ASSERT_TRUE(t.waitExit());
}

// The program ends with exit code `code` and leaves the terminal settings as it found
// them (`before`).
inline void expectEnd(PtyTerminal& t, const termios& before, int code) {
  const auto status = t.waitExit();
  ASSERT_TRUE(status) << t.screenDump();
  EXPECT_EQ(*status, ExitStatus::exitCode(code));
  EXPECT_EQ(termiosDifference(before, t.termiosOfSlave()), "");
}

}  // namespace tabulon::e2e
