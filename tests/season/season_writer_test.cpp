/*
 * Checks that season files can be rewritten without losing or altering data, and that replacing
 * one on disk respects its current state. The layout tests go from bytes through readSeason to a
 * SeasonData and back through seasonFileText, comparing whole texts. The disk tests work in a
 * temporary folder and look at the bytes left afterwards, since a refused replacement must leave
 * the file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/files.h"
#include "season/season_file.h"
#include "support/season_model.h"
#include "support/season_text.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "platform/errors.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& p) {
  // Binary mode keeps CR LF pairs as they are on platforms that translate line ends in text mode.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  const auto at = s.find(from);
  // A pattern that is not found fails the test; otherwise the unchanged text could pass for an
  // edited one.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// Every season the writer's layout produced comes back byte for byte, whether the model
// is read raw or loaded and completed as the modules hold it.
TEST(SeasonWriter, ReadThenWriteGivesTheSameBytes) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& e : fs::directory_iterator(TABULON_SEASONS_DIR))
    if (e.path().filename().string().rfind("LIGA", 0) == 0) files.emplace_back(e.path().filename().string(), fileBytes(e.path()));
  // Keeps the test from passing on an empty or nearly empty season folder.
  ASSERT_GE(files.size(), 16u);
  for (int n = 4; n <= 20; n += 2) files.emplace_back("roundRobin " + std::to_string(n), test::roundRobin(n).bytes());
  files.emplace_back("eighteen with favourite", test::eighteenWithFavourite().bytes());
  for (const auto& [what, bytes] : files) {
    SeasonData raw;
    ASSERT_TRUE(readSeason(bytes, raw)) << what;
    EXPECT_EQ(seasonFileText(raw), bytes) << what;
    SeasonData loaded = raw;
    loaded.seasonFileName = "LIGA2023.BL1";
    completeSeason(loaded);
    EXPECT_EQ(seasonFileText(loaded), bytes) << what << " (completed)";
  }
}

// A hand-written file (LF only, unquoted texts, blanks around numbers, items split over
// lines) is rewritten in the writer's layout with every item as read.
TEST(SeasonWriter, AnotherLayoutIsRewrittenWithoutLosingAnItem) {
  const std::string layout = test::roundRobin(4).bytes();
  std::string expected = replaced(layout, "3\r\n0\r\n\"(keiner)\"", "2\r\n7\r\n\"T02\"");
  expected = replaced(expected, "\"T01  \",\"Team 1              \",0,\"\"",
                      "\"T01 x\",\"Team 1              \",12,\"Extra, text\"");
  expected = replaced(expected, "\"T02  \",\"Team 2              \",0,\"\"",
                      "\"T02 x\",\"Team 2              \",-3,\"\"");

  // The same edits as in the expected text, but with commas, LF and a lone CR as separators. The
  // comma in "Extra, text" belongs to the item because that text is quoted.
  std::string hand = replaced(layout, "3\r\n0\r\n\"(keiner)\"", " 2 , 7\nT02");
  hand = replaced(hand, "\"T01  \",\"Team 1              \",0,\"\"", "T01 x,\"Team 1              \", 12 ,\r\n\"Extra, text\"");
  hand = replaced(hand, "\"T02  \",\"Team 2              \",0,\"\"", "\"T02 x\"\r\"Team 2              \"\r-3,\"\"");
  // Must come last, as the patterns replaced above contain CR LF themselves. The lone CRs stay,
  // since no LF follows them.
  for (std::size_t at; (at = hand.find("\r\n")) != std::string::npos;) hand.replace(at, 2, "\n");

  SeasonData s;
  ASSERT_TRUE(readSeason(hand, s));
  EXPECT_EQ(s.favouriteIndex, 2);
  EXPECT_EQ(seasonFileText(s), expected);
}

TEST(SeasonWriter, QuotesAndLineBreaksInATextCannotBreakTheFile) {
  SeasonData s;
  ASSERT_TRUE(readSeason(test::roundRobin(4).bytes(), s));
  s.team(1).longName = "Team \"A\"\r\n          ";
  s.result(1, 2) = "2:1";
  SeasonData back;
  ASSERT_TRUE(readSeason(seasonFileText(s), back));
  // Double quotes become single ones, and CR and LF one blank each, so the name keeps its 20
  // characters. The result and team 2 coming back intact show that the items after it did not
  // shift.
  EXPECT_EQ(back.team(1).longName, "Team 'A'            ");
  EXPECT_EQ(back.result(1, 2), "2:1");
  EXPECT_EQ(back.team(2).longName, s.team(2).longName);
}

TEST(SeasonWriter, AFileIsReplacedOnlyWhileItHoldsWhatWasRead) {
  test::TempDir dir;
  const fs::path file = dir.path() / "LIGA2023.BL1";
  dir.write("LIGA2023.BL1", "old");
  EXPECT_FALSE(replaceFileIfUnchanged(file, "older", "new"));
  EXPECT_EQ(fileBytes(file), "old");
  EXPECT_TRUE(replaceFileIfUnchanged(file, "old", "new"));
  EXPECT_EQ(fileBytes(file), "new");
  fs::remove(file);
  // A file that has vanished counts as changed: nothing is written and it is not created anew.
  EXPECT_FALSE(replaceFileIfUnchanged(file, "new", "newer"));
  EXPECT_FALSE(fs::exists(file));
}

TEST(SeasonWriter, AFileMadeReadOnlyIsNotReplaced) {
  test::TempDir dir;
  dir.write("LIGA2023.BL1", "old");
  fs::permissions(dir.path(), fs::perms::all);  // the folder stays writable for anyone
  fs::permissions(dir.path() / "LIGA2023.BL1", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // A superuser is not held back by permission bits, so the attempt has to run as an ordinary user
  // to mean anything.
  const auto outcome = test::asUnprivilegedUser([&] {
    try {
      replaceFileIfUnchanged(dir.path() / "LIGA2023.BL1", "old", "new");
      return std::string("replaced");
    } catch (const Error& e) {
      return "error " + std::to_string(e.number());
    }
  });
  ASSERT_TRUE(outcome);
  EXPECT_EQ(*outcome, "error 70");
  EXPECT_EQ(fileBytes(dir.path() / "LIGA2023.BL1"), "old");
}

TEST(SeasonWriter, SeasonFilePathsStayInDaten) {
  const fs::path work = "/w";
  // Blanks padding the name are cut before the path is built; names that are blank, dots only or
  // contain a slash give no path.
  EXPECT_EQ(seasonFilePath("LIGA2023.BL1    ", work), fs::path("/w/DATEN/LIGA2023.BL1"));
  for (const char* bad : {"", "   ", ".", "..", "../KONFIG.DAT", "a/b"}) EXPECT_FALSE(seasonFilePath(bad, work)) << bad;
}

}  // namespace
}  // namespace tabulon
