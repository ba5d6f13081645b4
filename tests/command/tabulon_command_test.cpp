#include "command/tabulon_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "framework/program_family.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

struct Command {
  Command() {
    data.write("template/KONFIG.DAT", "11\r\n");
    data.write("TABULON.DOK", "hilfe");
    data.write("programs/TABULON", "");
    layout = {data.path() / "programs", data.path() / "TABULON.DOK", data.path() / "template"};
  }
  std::variant<int, fs::path> run(const std::vector<std::string>& args, WorkingDirectorySettings settings = {}) {
    out.str("");
    err.str("");
    if (settings.home.empty()) settings.home = home.path().string();
    return prepareTabulonStart(args, settings, layout, cwd.path(), out, err);
  }
  TempDir data, home, cwd;
  InstallLayout layout;
  std::ostringstream out, err;
};

// Help names the programs of the family that the installation has, each with what it
// is for, as modules come and go.
TEST(TabulonCommand, HelpNamesEveryProgramOfTheFamilyThatIsInstalled) {
  Command c;
  for (const char* program : {"R", "T", "SS"}) c.data.write(std::string("programs/") + program, "");
  c.data.write("programs/NOTOURS", "");
  EXPECT_EQ(c.run({"--help"}), (std::variant<int, fs::path>(0)));
  const std::string help = c.out.str();
  const std::string list = "Die Programme:\n"
                           "  TABULON  Hauptmen\xc3\xbc und Start der Module\n"
                           "  R        Ergebnisse ausgeben\n"
                           "  T        Tabelle ausgeben\n"
                           "  SS       Saisonstatistik\n"
                           "\n";
  EXPECT_NE(help.find(list), std::string::npos) << help;
  // Outside an installation: the whole family.
  fs::remove(c.data.path() / "programs/TABULON");
  c.run({"--help"});
  for (const FamilyProgram& p : familyPrograms())
    EXPECT_NE(c.out.str().find("\n  " + std::string(p.name) + " "), std::string::npos) << p.name << "\n" << c.out.str();
}

// The table and the build's list of programs to install name the same programs.
TEST(TabulonCommand, EveryProgramTheBuildInstallsHasItsLineInTheFamilyTable) {
  std::istringstream installed(TABULON_PROGRAMS);
  for (std::string name; std::getline(installed, name, ',');) {
    bool found = false;
    for (const FamilyProgram& p : familyPrograms()) found = found || p.name == name;
    EXPECT_TRUE(found) << name;
  }
}

TEST(TabulonCommand, HelpVersionAndBadOptionsTouchNothing) {
  Command c;
  EXPECT_EQ(c.run({"--help"}), (std::variant<int, fs::path>(0)));
  EXPECT_EQ(c.out.str().rfind("Aufruf: tabulon [--dir VERZEICHNIS] [--help | --version]\n", 0), 0u);
  EXPECT_EQ(c.run({"--version"}), (std::variant<int, fs::path>(0)));
  EXPECT_EQ(c.out.str(), "tabulon " TABULON_VERSION "\n");
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--dir"}, "--dir braucht ein Verzeichnis"},
      {{"--dir="}, "--dir braucht ein Verzeichnis"},
      {{"-d", "x"}, "unbekannte Option '-d'"},
      {{"LIGA2023.BL1"}, "unbekannte Option 'LIGA2023.BL1'"},
  };
  for (const auto& [args, message] : bad) {
    EXPECT_EQ(c.run(args), (std::variant<int, fs::path>(2))) << message;
    EXPECT_NE(c.err.str().find(message), std::string::npos) << c.err.str();
  }
  EXPECT_FALSE(fs::exists(c.home.path() / ".local"));
}

TEST(TabulonCommand, StartsInTheNamedOrTheUsersWorkingDirectoryMadeReady) {
  Command c;
  const fs::path mine = c.home.path() / ".local/share/tabulon";
  EXPECT_EQ(c.run({}), (std::variant<int, fs::path>(mine)));
  EXPECT_TRUE(fs::exists(mine / "KONFIG.DAT"));
  EXPECT_EQ(c.run({"--dir", "verein"}), (std::variant<int, fs::path>(c.cwd.path() / "verein")));
  EXPECT_TRUE(fs::exists(c.cwd.path() / "verein/TABULON.DOK"));
  EXPECT_EQ(c.run({"--dir=/x/../" + c.cwd.path().string() + "/liga"}, {"", "/ignored", "", ""}),
            (std::variant<int, fs::path>(c.cwd.path() / "liga")));
  EXPECT_EQ(c.run({}, {"", "club", "", ""}), (std::variant<int, fs::path>(c.cwd.path() / "club")));
}

TEST(TabulonCommand, RefusesWhereThePartsOrAWorkingDirectoryAreMissing) {
  for (const char* part : {"programs/TABULON", "TABULON.DOK", "template"}) {
    Command c;
    fs::remove_all(c.data.path() / part);
    EXPECT_EQ(c.run({}), (std::variant<int, fs::path>(1))) << part;
    EXPECT_NE(c.err.str().find((c.data.path() / part).string() + " fehlt: tabulon l\xc3\xa4uft in einer Installation"),
              std::string::npos)
        << c.err.str();
    EXPECT_FALSE(fs::exists(c.home.path() / ".local")) << part;
  }
  Command c;
  EXPECT_EQ(prepareTabulonStart({}, {}, c.layout, c.cwd.path(), c.out, c.err), (std::variant<int, fs::path>(1)));
  EXPECT_NE(c.err.str().find("HOME ist nicht gesetzt"), std::string::npos) << c.err.str();
  c.err.str("");
  c.home.write(".local", "a file where a folder belongs");
  EXPECT_EQ(c.run({}), (std::variant<int, fs::path>(1)));
  EXPECT_NE(c.err.str().find("Arbeitsverzeichnis nicht nutzbar: " + (c.home.path() / ".local/share/tabulon").string()),
            std::string::npos)
      << c.err.str();
}

// A current directory that was deleted: a relative --dir or $TABULON_DIR is refused in
// one line instead of being taken from "/", an absolute one works.
TEST(TabulonCommand, WithoutCurrentDirectoryOnlyAnAbsoluteDirectoryWorks) {
  Command c;
  for (const auto& settings : {WorkingDirectorySettings{"myclub", "", "", c.home.path().string()},
                               WorkingDirectorySettings{"", "myclub", "", c.home.path().string()}}) {
    c.err.str("");
    EXPECT_EQ(prepareTabulonStart({}, settings, c.layout, "", c.out, c.err), (std::variant<int, fs::path>(1)));
    EXPECT_EQ(c.err.str(), "tabulon: myclub: relativer Pfad, aber das aktuelle Verzeichnis gibt es nicht mehr\n");
  }
  EXPECT_FALSE(fs::exists("/myclub"));
  const fs::path club = c.cwd.path() / "club";
  EXPECT_EQ(prepareTabulonStart({"--dir", club.string()}, {}, c.layout, "", c.out, c.err),
            (std::variant<int, fs::path>(club)));
  EXPECT_EQ(prepareTabulonStart({}, {"", "", "", c.home.path().string()}, c.layout, "", c.out, c.err),
            (std::variant<int, fs::path>(c.home.path() / ".local/share/tabulon")));
}

}  // namespace
}  // namespace tabulon
