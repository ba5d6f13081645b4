#include "help/help_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tabulon::help {
namespace {

std::string rec(std::string cp437Text) {
  cp437Text.resize(kRecordSize, ' ');
  return cp437Text;
}

std::string build(std::string_view source) {
  ParsedHelp parsed = parseHelpSource(source);
  EXPECT_TRUE(parsed.errors.empty()) << "first error: line " << parsed.errors[0].line << ": "
                                     << parsed.errors[0].message;
  return helpFileBytes(parsed.topics);
}

TEST(HelpSource, SmallSourceGivesTheseRecords) {
  std::string bytes = build(
      "@; Kommentar\n"
      "\n"
      "@topic abc\n"
      "Zeile mit ä und ─\n"
      "@@ beginnt mit At\n"
      "  eingerückt   \n"
      "\n"
      "@end\n"
      "@topic xy\n"
      "@; Kommentar im Thema\n"
      "Ende\n"
      "@end\n");
  std::string expected = rec("##abc1") + rec("Zeile mit \x84 und \xC4") +
                         rec("@ beginnt mit At") + rec("  einger\x81" "ckt") + rec("") +
                         rec("##abc0") + rec("##xy1") + rec("Ende") + rec("##xy0");
  EXPECT_EQ(bytes, expected);
}

TEST(HelpSource, LineEndsBomAndTrailingBlanksDoNotChangeTheFile) {
  std::string plain = "@topic abc\nText\n@end\n";
  std::string expected = rec("##abc1") + rec("Text") + rec("##abc0");
  for (std::string source : {plain, std::string("\xEF\xBB\xBF") + plain,
                             std::string("@topic abc\r\nText\r\n@end\r\n"),
                             std::string("@topic   abc  \nText\t \n@end  \n"),
                             std::string("@topic abc\nText\n@end")}) {
    EXPECT_EQ(build(source), expected) << source;
  }
}

TEST(HelpSource, LineOfExactlyOneRecordIsAccepted) {
  // 66 umlauts are 132 bytes of UTF-8 but 66 characters of CP437.
  std::string umlauts;
  for (int i = 0; i < 66; ++i) umlauts += "ä";
  std::string bytes = build("@topic a\n" + umlauts + "\n" + std::string(66, 'x') + "\n@end\n");
  EXPECT_EQ(bytes, rec("##a1") + std::string(66, '\x84') + std::string(66, 'x') + rec("##a0"));
}

struct Refusal {
  const char* what;
  std::string source;
  int line;
  const char* message;  // part of the message
};

const std::vector<Refusal>& refusals() {
  static const std::vector<Refusal> table{
      {"line too long", "@topic a\n" + std::string(67, 'x') + "\n@end\n", 2, "67 characters"},
      {"no @end at end of file", "@topic a\nText\n", 2, "topic 'a' (line 1) has no @end"},
      {"no @end before next topic", "@topic a\nText\n@topic b\nText\n@end\n", 3,
       "topic 'a' (line 1) has no @end"},
      {"duplicate topic", "@topic a\nText\n@end\n@topic a\nText\n@end\n", 4,
       "'a' already defined in line 1"},
      {"euro sign", "@topic a\nPreis 5 €\n@end\n", 2, "U+20AC"},
      {"German quotes", "@topic a\n\xE2\x80\x9EZitat\xE2\x80\x9C\n@end\n", 2, "U+201E"},
      {"tab", "@topic a\nA\tB\n@end\n", 2, "tab"},
      {"control character", "@topic a\nA\x01" "B\n@end\n", 2, "control character U+0001"},
      {"bad UTF-8 byte", "@topic a\nA\xC3(\n@end\n", 2, "invalid UTF-8"},
      {"cut UTF-8 sequence", "@topic a\nA\xE2\x94\n@end\n", 2, "invalid UTF-8"},
      {"marker in text", "@topic a\nsiehe ##b1\n@end\n", 2, "\"##\""},
      {"upper-case key", "@topic Saisdat\nText\n@end\n", 1, "only the letters a-z"},
      {"digit in key", "@topic a1\nText\n@end\n", 1, "only the letters a-z"},
      {"key missing", "@topic\nText\n@end\n", 1, "needs a key"},
      {"@end alone", "@end\n", 1, "@end without @topic"},
      {"text outside a topic", "Text\n@topic a\nText\n@end\n", 1, "outside a topic"},
      {"unknown directive", "@topc a\nText\n@end\n", 1, "unknown directive '@topc'"},
      {"empty source", "", 0, "no topics"},
  };
  return table;
}

TEST(HelpSource, RefusesFaultySources) {
  for (const auto& r : refusals()) {
    ParsedHelp parsed = parseHelpSource(r.source);
    ASSERT_FALSE(parsed.errors.empty()) << r.what;
    EXPECT_EQ(parsed.errors[0].line, r.line) << r.what;
    EXPECT_NE(parsed.errors[0].message.find(r.message), std::string::npos)
        << r.what << ": got \"" << parsed.errors[0].message << "\"";
  }
}

// ---- the real help text -------------------------------------------------

// Every help key the launcher's menus and the results output module hand to F1.
const std::vector<std::string> kHelpKeys{
    "saisdat",  "erg",     "tab",        "stat",       "konfig",     "extra",
    "ergeing",  "ergausg", "saisstat",   "gesamtstat", "pktabzg",    "saisinfo",
    "handbuch", "champs",  "toto",       "altx",       "ergausmtrx", "ergausmann",
    "ergausspt", "ergausep", "ergausspl", "ergauslad"};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

struct FoundTopic {
  int first = 0;  // record number after the start marker, 0 = not found
  int count = -1;
};

// The viewer's scan: records from 1 upward, a record containing the start marker sets
// first, one containing the end marker fixes the count and ends the scan.
FoundTopic scanLikeViewer(const std::string& file, const std::string& key) {
  FoundTopic t;
  int records = static_cast<int>(file.size() / kRecordSize);
  for (int r = 1; r <= records; ++r) {
    std::string_view record(file.data() + (r - 1) * kRecordSize, kRecordSize);
    if (record.find(startMarker(key)) != std::string_view::npos) t.first = r + 1;
    if (record.find(endMarker(key)) != std::string_view::npos) {
      t.count = r - t.first;
      break;
    }
  }
  return t;
}

TEST(HelpText, EveryHelpKeyHasATopicTheViewerFinds) {
  std::string source = readFile(TABULON_HELP_SOURCE);
  ASSERT_FALSE(source.empty()) << TABULON_HELP_SOURCE;
  ParsedHelp parsed = parseHelpSource(source);
  for (const auto& e : parsed.errors) ADD_FAILURE() << "line " << e.line << ": " << e.message;
  ASSERT_TRUE(parsed.errors.empty());
  std::string file = helpFileBytes(parsed.topics);
  ASSERT_EQ(file.size() % kRecordSize, 0u);

  for (const auto& key : kHelpKeys) {
    FoundTopic t = scanLikeViewer(file, key);
    ASSERT_GT(t.first, 0) << key << ": no start marker";
    ASSERT_GE(t.count, 5) << key << ": too short or no end marker";
    EXPECT_LE(t.count, 60) << key;
    std::string text = file.substr((t.first - 1) * kRecordSize, t.count * kRecordSize);
    EXPECT_EQ(text.find("##"), std::string::npos) << key << ": a marker inside the topic";
    // The second help key is named in every topic, for terminals that keep F1.
    EXPECT_NE(text.find("F12"), std::string::npos) << key << ": F12 not mentioned";
  }
}

}  // namespace
}  // namespace tabulon::help
