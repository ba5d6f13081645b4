#include "season/tournament_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;
using cp437::operator""_cp;

// A small tournament in the writer's layout: a group of four with a play-off, a
// knockout round with a placeholder, scorers, a decision, fair-play points and a
// coefficient. Line n of the file is kLines[n - 1].
const std::vector<std::string> kLines = {
    "\"TURNIER\",1",
    "\"FIFA-WM 1954\"",
    "\"Fußball-WM 1954\""_cp,
    "5",
    "\"BR Deutschland\",\"BRD\",\"FRG\"",
    "\"Ungarn\",\"HUN\",\"HUN\"",
    "\"Türkei\",\"TUR\",\"TUR\""_cp,
    "\"Südkorea\",\"KOR\",\"KOR\""_cp,
    "\"Jugoslawien\",\"YUG\",\"\"",
    "2",
    "\"GRUPPEN\",\"Vorrunde\",1,0,0,1",
    "\"2\",4,1,2,3,4",
    "\"KO\",\"Viertelfinale\",1,0,0,0",
    "4",
    "0,\"2\",1,0,1,\"17.06.1954\",1,\"\",3,\"\",\"\",\"4:1\",\"\",\"\",2",
    "\"H\",\"Max Morlock\",\"30\",0,0",
    "\"G\",\"Suat Mamat\",\"2\",0,0",
    "0,\"2\",1,0,2,\"17.06.1954\",2,\"\",4,\"\",\"\",\"9:0\",\"\",\"\",0",
    "0,\"2\",3,1,3,\"23.06.1954\",1,\"\",3,\"\",\"\",\"7:2\",\"\",\"\",0",
    "1,\"\",1,0,4,\"27.06.1954\",1,\"2A\",5,\"W3\",\"\",\"2:2\",\"3:2\",\"5:4\",1",
    "\"G\",\"Horst Eckel\",\"92+1\",1,1",
    "1",
    "\"LOS\",0,\"2\",2,3,4",
    "1",
    "3,-4",
    "1",
    "5,136000",
};

std::string fileOf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The fixture with line n (from 1) replaced; "" for `with` drops it.
std::string withLine(int n, const std::string& with) {
  std::vector<std::string> lines = kLines;
  if (with.empty()) lines.erase(lines.begin() + (n - 1));
  else lines[static_cast<std::size_t>(n - 1)] = with;
  return fileOf(lines);
}

TEST(TournamentFile, ReadsEveryPartOfTheModel) {
  Tournament t;
  std::string error;
  ASSERT_TRUE(readTournament(fileOf(kLines), t, error)) << error;
  EXPECT_EQ(t.ruleSet, "FIFA-WM 1954");
  EXPECT_EQ(t.title, "Fußball-WM 1954"_cp);
  ASSERT_EQ(t.teams.size(), 5u);
  EXPECT_EQ(t.team(1), (TournamentTeam{"BR Deutschland", "BRD", "FRG"}));
  EXPECT_EQ(t.team(5).code, "");
  ASSERT_EQ(t.stages.size(), 2u);
  EXPECT_EQ(t.stages[0].kind, StageKind::Groups);
  EXPECT_EQ(t.stages[0].groups, (std::vector<TournamentGroup>{{"2", {1, 2, 3, 4}}}));
  EXPECT_EQ(t.stages[1].kind, StageKind::Knockout);
  EXPECT_TRUE(t.stages[1].groups.empty());
  ASSERT_EQ(t.matches.size(), 4u);
  const TournamentMatch& playOff = t.matches[2];
  EXPECT_TRUE(playOff.replay);
  EXPECT_EQ(playOff.round, 3);
  const TournamentMatch& last = t.matches[3];
  EXPECT_EQ(last.stage, 1);
  EXPECT_EQ(last.home, (MatchSide{1, "2A"}));
  EXPECT_EQ(last.guest, (MatchSide{5, "W3"}));
  EXPECT_EQ(last.score.fullTime, (GoalPair{2, 2}));
  EXPECT_EQ(last.score.extraTime, (GoalPair{3, 2}));
  EXPECT_EQ(last.score.penalties, (GoalPair{5, 4}));
  EXPECT_EQ(last.scorers, (std::vector<Scorer>{{false, "Horst Eckel", "92+1", true, true}}));
  EXPECT_EQ(t.matches[0].scorers.size(), 2u);
  EXPECT_FALSE(t.matches[1].score.extraTime);
  EXPECT_EQ(t.decisions, (std::vector<TableDecision>{{DecisionKind::Lots, 0, "2", {3, 4}}}));
  EXPECT_EQ(t.fairPlayPoints, (std::vector<TeamValue>{{3, -4}}));
  EXPECT_EQ(t.coefficients, (std::vector<TeamValue>{{5, 136000}}));
}

TEST(TournamentFile, WriteGivesTheBytesBackAndModelsSurviveTheRoundTrip) {
  const std::string bytes = fileOf(kLines);
  Tournament t;
  std::string error;
  ASSERT_TRUE(readTournament(bytes, t, error)) << error;
  EXPECT_EQ(tournamentFileText(t), bytes);

  // What the model holds that the file's syntax cannot comes back as its nearest form.
  t.teams[0].longName = "BR \"Deutschland\"";
  t.matches[0].scorers[0].name = "Max\r\nMorlock";
  t.matches.push_back({1, "", 1, false, 5, "", {0, "W4"}, {0, "L4"}, {}, MatchStatus::Cancelled, {}});
  Tournament back;
  ASSERT_TRUE(readTournament(tournamentFileText(t), back, error)) << error;
  EXPECT_EQ(back.teams[0].longName, "BR 'Deutschland'");
  EXPECT_EQ(back.matches[0].scorers[0].name, "Max  Morlock");
  EXPECT_EQ(back.matches[4], t.matches[4]);
  EXPECT_EQ(tournamentFileText(back), tournamentFileText(t));

  // LF only, blank lines and blanks around items: read as written, rewritten in the layout.
  std::string hand;
  for (const std::string& l : kLines) hand += "  " + l + " \n\n";
  Tournament fromHand;
  ASSERT_TRUE(readTournament(hand, fromHand, error)) << error;
  EXPECT_EQ(tournamentFileText(fromHand), bytes);
}

// Each bad file is refused with the line of its fault, and the model stays as it was.
TEST(TournamentFile, RefusesABadFileNamingTheLine) {
  struct Case {
    std::string bytes;
    std::string error;
  };
  std::string unclosed = withLine(9, "\"Jugoslawien,\"YUG\",\"\"");
  const std::vector<Case> cases = {
      {"", "Zeile 1: Datei endet vor: Kopfzeile"},
      {withLine(1, "\"LIGA\",1"), "Zeile 1: keine Turnierdatei"},
      {withLine(1, "\"TURNIER\",2"), "Zeile 1: Fassung 2 der Turnierdatei unbekannt"},
      {withLine(2, "\"FIFA-WM 1955\""), "Zeile 2: Regelwerk \"FIFA-WM 1955\" unbekannt"},
      {withLine(4, "129"), "Zeile 4: Zahl der Mannschaften 129 liegt nicht in 0..128"},
      {withLine(4, "40000000000"), "Zeile 4: Zahl der Mannschaften 40000000000 liegt nicht in 0..128"},
      {withLine(4, "6"), "Zeile 10: Kürzel fehlt"_cp},
      {withLine(6, "\"BR Deutschland\",\"HUN\",\"HUN\""), "Zeile 6: Mannschaft \"BR Deutschland\" steht zweimal da"},
      {withLine(6, "\"Ungarn\",\"UNGARN\",\"HUN\""), "Zeile 6: Kürzel länger als 5 Zeichen"_cp},
      {withLine(6, "\"Ungarn\",\"HUN\",\"hun\""), "Zeile 6: Verbandskürzel \"hun\" ist nicht drei Großbuchstaben"_cp},
      {withLine(6, "\"Ungarn\",\"HUN\""), "Zeile 6: Verbandskürzel fehlt"_cp},
      {withLine(6, "\"Ungarn\",\"HUN\",\"HUN\",1"), "Zeile 6: mehr Angaben als erwartet (4)"},
      {unclosed, "Zeile 9: Angabe 1 nicht lesbar"},
      {withLine(11, "\"GRUPPE\",\"Vorrunde\",1,0,0,1"), "Zeile 11: Art der Runde \"GRUPPE\" unbekannt"},
      {withLine(11, "\"GRUPPEN\",\"Vorrunde\",3,0,0,1"), "Zeile 11: Spiele je Paarung 3 liegt nicht in 1..2"},
      {withLine(13, "\"KO\",\"Viertelfinale\",1,0,0,1"), "Zeile 13: K.-o.-Runde mit Gruppen"},
      {withLine(12, "\"2\",4,1,2,3,6"), "Zeile 12: Mannschaft der Gruppe: Mannschaft 6 gibt es nicht"},
      {withLine(12, "\"2\",4,1,2,3,3"), "Zeile 12: Mannschaft 3 steht zweimal in \"Vorrunde\""},
      {withLine(12, "\"2\",4,1,2,3"), "Zeile 12: Mannschaft der Gruppe fehlt"},
      {withLine(14, "1025"), "Zeile 14: Zahl der Spiele 1025 liegt nicht in 0..1024"},
      {withLine(18, "2,\"\",1,0,2,\"17.06.1954\",2,\"\",4,\"\",\"\",\"9:0\",\"\",\"\",0"),
       "Zeile 18: Runde 2 gibt es nicht"},
      {withLine(18, "0,\"3\",1,0,2,\"17.06.1954\",2,\"\",4,\"\",\"\",\"9:0\",\"\",\"\",0"),
       "Zeile 18: Gruppe \"3\" gibt es in \"Vorrunde\" nicht"},
      {withLine(20, "1,\"2\",1,0,4,\"27.06.1954\",1,\"2A\",5,\"W3\",\"\",\"2:2\",\"3:2\",\"5:4\",1"),
       "Zeile 20: Gruppe \"2\" in einer K.-o.-Runde"},
      {withLine(20, "1,\"\",2,0,4,\"27.06.1954\",1,\"2A\",5,\"W3\",\"\",\"2:2\",\"3:2\",\"5:4\",1"),
       "Zeile 20: Spiel der Paarung 2 liegt nicht in 1..1"},
      {withLine(18, "0,\"2\",1,0,1,\"17.06.1954\",2,\"\",4,\"\",\"\",\"9:0\",\"\",\"\",0"),
       "Zeile 18: Spielnummer 1 steht zweimal da"},
      {withLine(18, "0,\"2\",1,0,2,\"31.06.1954\",2,\"\",4,\"\",\"\",\"9:0\",\"\",\"\",0"),
       "Zeile 18: Datum \"31.06.1954\" ist kein Tag TT.MM.JJJJ"},
      {withLine(18, "0,\"2\",1,0,2,\"17.06.1954\",2,\"\",5,\"\",\"\",\"9:0\",\"\",\"\",0"),
       "Zeile 18: Mannschaft 5 ist nicht in Gruppe \"2\""},
      {withLine(18, "0,\"2\",1,0,2,\"17.06.1954\",2,\"\",2,\"\",\"\",\"9:0\",\"\",\"\",0"),
       "Zeile 18: Mannschaft spielt gegen sich selbst"},
      {withLine(18, "0,\"2\",1,0,2,\"17.06.1954\",2,\"\",4,\"\",\"\",\"9-0\",\"\",\"\",0"),
       "Zeile 18: Ergebnis nach 90 Minuten ist kein Ergebnis \"h:g\": \"9-0\""},
      {withLine(18, "0,\"2\",1,0,2,\"17.06.1954\",2,\"\",4,\"\",\"\",\"\",\"9:0\",\"\",0"),
       "Zeile 18: Verlängerung oder Elfmeterschießen ohne Ergebnis nach 90 Minuten"_cp},
      {withLine(18, "0,\"2\",1,0,2,\"17.06.1954\",2,\"\",4,\"\",\"ABGESAGT\",\"9:0\",\"\",\"\",0"),
       "Zeile 18: abgesagtes Spiel mit Ergebnis"},
      {withLine(18, "0,\"2\",1,0,2,\"17.06.1954\",2,\"\",4,\"\",\"VERLEGT\",\"9:0\",\"\",\"\",0"),
       "Zeile 18: Status \"VERLEGT\" unbekannt"},
      {withLine(17, "\"X\",\"Suat Mamat\",\"2\",0,0"), "Zeile 17: Seite \"X\" ist weder H noch G"},
      {withLine(17, "\"G\",\"Suat Mamat\",\"2.\",0,0"), "Zeile 17: Minute \"2.\" ist weder leer noch wie 9 oder 90+2"},
      {withLine(17, ""), "Zeile 17: Seite \"0\" ist weder H noch G"},
      {withLine(23, "\"LOS\",0,\"2\",2,3,3"), "Zeile 23: Mannschaft 3 steht zweimal im Entscheid"},
      {withLine(23, "\"LOS\",1,\"\",2,3,9"), "Zeile 23: Mannschaft des Entscheids: Mannschaft 9 gibt es nicht"},
      {withLine(23, "\"MÜNZE\",0,\"2\",2,3,4"_cp), "Zeile 23: Art des Entscheids \"MÜNZE\" unbekannt"_cp},
      {withLine(25, "3,1000000000"), "Zeile 25: Wert 1000000000 liegt nicht in -999999999..999999999"},
      {withLine(26, "2"), "Zeile 28: Datei endet vor: Zahl der Koeffizienten"},
      {fileOf(kLines) + "\r\n1\r\n", "Zeile 29: nach dem Ende der Datei"},
  };
  for (const Case& c : cases) {
    Tournament t;
    t.title = "alt";
    std::string error;
    EXPECT_FALSE(readTournament(c.bytes, t, error)) << c.error;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(t.title, "alt") << c.error;
  }
}

TEST(TournamentFile, EveryTruncationIsRefused) {
  const std::string bytes = fileOf(kLines);
  // A cut inside the last line's number leaves a file of another coefficient.
  const std::size_t lastLine = bytes.rfind("\r\n", bytes.size() - 3) + 2;
  for (std::size_t len = 0; len < lastLine; ++len) {
    Tournament t;
    std::string error;
    EXPECT_FALSE(readTournament(std::string_view(bytes).substr(0, len), t, error)) << "cut at " << len;
    EXPECT_EQ(error.rfind("Zeile ", 0), 0u) << error;
  }
}

class TournamentLoad : public ::testing::Test {
 protected:
  void SetUp() override { dir_.write("DATEN/WM1954.TUR", fileOf(kLines)); }
  fs::path file() const { return dir_.path() / "DATEN" / "WM1954.TUR"; }
  test::TempDir dir_;
};

TEST_F(TournamentLoad, LoadsByNameBelowDatenAndKeepsTheBytesRead) {
  Tournament t;
  std::string asRead, error;
  ASSERT_TRUE(loadTournament(t, "WM1954.TUR  ", dir_.path(), &asRead, &error)) << error;
  EXPECT_EQ(t.fileName, "WM1954.TUR");
  EXPECT_EQ(asRead, fileOf(kLines));

  t.title = "alt";
  for (const char* name : {"../WM1954.TUR", "..", "", "WM2026.TUR"}) {
    EXPECT_FALSE(loadTournament(t, name, dir_.path(), nullptr, &error)) << name;
    EXPECT_EQ(t.title, "alt");
  }
  EXPECT_EQ(error, "nicht gefunden");
  dir_.write("DATEN/WM1958.TUR", withLine(2, "\"FIFA-WM 1955\""));
  EXPECT_FALSE(loadTournament(t, "WM1958.TUR", dir_.path(), nullptr, &error));
  EXPECT_EQ(error, "Zeile 2: Regelwerk \"FIFA-WM 1955\" unbekannt");
  fs::resize_file(dir_.path() / "DATEN" / "WM1958.TUR", kMaxTournamentFileBytes + 1);
  EXPECT_FALSE(loadTournament(t, "WM1958.TUR", dir_.path(), nullptr, &error));
  EXPECT_EQ(error, "größer als 1 MB"_cp);
  EXPECT_EQ(tournamentLoadFailureLines("WM1958.TUR", error),
            (std::array<std::string, 3>{"Turnierdatei WM1958.TUR nicht lesbar:", error, "Taste ... "}));
}

// A save replaces the file whole while it holds what was read, keeps its mode, and
// leaves a file changed on disk meanwhile alone.
TEST_F(TournamentLoad, SavesOnlyWhileTheFileHoldsWhatWasRead) {
  ::chmod(file().c_str(), 0640);
  Tournament t;
  std::string read;
  ASSERT_TRUE(loadTournament(t, "WM1954.TUR", dir_.path(), &read));
  std::optional<std::string> asRead = read;
  t.matches[1].score.fullTime = GoalPair{8, 0};
  ASSERT_TRUE(saveTournament(t, dir_.path(), asRead));
  EXPECT_EQ(dir_.read("DATEN/WM1954.TUR"), tournamentFileText(t));
  EXPECT_EQ(asRead, tournamentFileText(t));
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const std::string saved = *asRead;
  dir_.write("DATEN/WM1954.TUR", "changed by another program");
  t.matches[1].score.fullTime = GoalPair{9, 0};
  EXPECT_FALSE(saveTournament(t, dir_.path(), asRead));
  EXPECT_EQ(dir_.read("DATEN/WM1954.TUR"), "changed by another program");
  EXPECT_EQ(asRead, saved);

  // A new file is made only while there is none.
  t.fileName = "WM1958.TUR";
  std::optional<std::string> none;
  ASSERT_TRUE(saveTournament(t, dir_.path(), none));
  std::optional<std::string> none2;
  EXPECT_FALSE(saveTournament(t, dir_.path(), none2));
  EXPECT_FALSE(none2);

  t.fileName = "../WM1958.TUR";
  try {
    saveTournament(t, dir_.path(), none);
    ADD_FAILURE() << "saved outside DATEN";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), errc::kBadFileName);
  }
}

TEST_F(TournamentLoad, AFileMadeReadOnlyIsNotReplaced) {
  fs::permissions(dir_.path(), fs::perms::all);
  fs::permissions(dir_.path() / "DATEN", fs::perms::all);
  fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Tournament t;
  std::string read;
  ASSERT_TRUE(loadTournament(t, "WM1954.TUR", dir_.path(), &read));
  const auto outcome = test::asUnprivilegedUser([&] {
    std::optional<std::string> asRead = read;
    try {
      return saveTournament(t, dir_.path(), asRead) ? std::string("saved") : std::string("refused");
    } catch (const Error& e) {
      return "error " + std::to_string(e.number());
    }
  });
  ASSERT_TRUE(outcome);
  EXPECT_EQ(*outcome, "error 70");
  EXPECT_EQ(dir_.read("DATEN/WM1954.TUR"), read);
}

}  // namespace
}  // namespace tabulon
