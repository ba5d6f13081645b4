/*
 * Checks that season notes survive being turned into file text and read back, and that damaged
 * text still yields a bounded result. One note list is written and read again, then malformed
 * texts go to the reader alone, which is judged by how many lines it returns.
 */
#include "season/season_notes.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(SeasonNotes, TheFileReadsBackItsLinesAndSurvivesAnyInput) {
  const std::vector<std::string> lines = {"Meister: Bayer 04 Leverkusen", "", "Zitat \"x\"\t", "", " "};
  const std::string text = seasonNotesText(lines);
  // Five lines go in and three are counted: blank ones at the end are dropped, the one in between
  // stays.
  EXPECT_EQ(text, "3\r\n\"Meister: Bayer 04 Leverkusen\"\r\n\"\"\r\n\"Zitat 'x' \"\r\n");
  EXPECT_EQ(readSeasonNotes(text), (std::vector<std::string>{"Meister: Bayer 04 Leverkusen", "", "Zitat 'x' "}));
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t lines;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"no count", "\"a\"\r\n", 0},
      {"count beyond the lines", "9\r\n\"a\"\r\n\"b\"", 2},
      {"an open quote ends it", "3\r\n\"a\"\r\n\"b\r\n\"c\"\r\n", 1},
      {"beyond the window", "20\r\n" + [] {
         std::string s;
         for (int i = 0; i < 20; ++i) s += "\"line\"\r\n";
         return s;
       }(), kMaxNoteLines},
  };
  for (const auto& c : cases) EXPECT_EQ(readSeasonNotes(c.bytes).size(), c.lines) << c.what;
  EXPECT_EQ(readSeasonNotes("1\r\n\"" + std::string(80, 'x') + "\"")[0].size(), kNoteLineWidth);
  EXPECT_EQ(readSeasonNotes("1\r\nsay \"x\"\t\r\n"), (std::vector<std::string>{"say 'x' "}));
  const std::string sample = cases[3].bytes + std::string("\x00\xFF", 2);
  // Nothing is compared here; each prefix just has to be read without a crash or exception.
  for (std::size_t cut = 0; cut <= sample.size(); ++cut) readSeasonNotes(sample.substr(0, cut));
}

}  // namespace
}  // namespace tabulon
