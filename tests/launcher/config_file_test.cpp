#include "framework/config_file.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(ConfigFile, ReadsEntriesInListSyntax) {
  const std::string file =
      "11\r\n1,\"\"\r\n  0,  \"LPT1\"\r\n0,DRUCKER.STR\r\n0,\"C:\\TEMP\\\"\r\n0,\"sdoso\"\r\n"
      "11,\"\"\r\n-5,\"a, b\"\r\n1,\"\"\r\n32767,\"\"\r\n-32768,x\r\n2,\"\"\r\n";
  HandoverBlock b;
  ConfigFault f = readConfig(file, b);
  EXPECT_EQ(f.errorNumber, 0) << f.what;
  EXPECT_EQ(b.entryCount, 11);
  EXPECT_EQ(b.configTexts[2], "LPT1");
  EXPECT_EQ(b.configTexts[3], "DRUCKER.STR");
  EXPECT_EQ(b.configTexts[4], "C:\\TEMP\\");
  EXPECT_EQ(b.configTexts[5], "sdoso");
  EXPECT_EQ(b.configNumbers[6], 11);
  EXPECT_EQ(b.configNumbers[7], -5);
  EXPECT_EQ(b.configTexts[7], "a, b");
  EXPECT_EQ(b.configNumbers[9], 32767);
  EXPECT_EQ(b.configNumbers[10], -32768);
  EXPECT_EQ(b.configTexts[10], "x");
  EXPECT_EQ(b.configNumbers[11], 2);
}

TEST(ConfigFile, FaultsNameTheirCause) {
  struct Case { std::string file; int number; };
  const Case cases[] = {
      {"", 62},                                                  // empty file
      {"12\r\n", 9},                                             // more than 11 entries
      {"5\r\n1,\"\"\r\n0,\"LPT1\"\r\n", 62},                    // ends early
      {"5\r\n1,\"\"\r\neins,\"LPT1\"\r\n", 13},                 // text where a number belongs
      {"1\r\n40000,\"\"\r\n", 13},                              // beyond 16 bits
      {"5\r\n1,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"sdos\"\r\n", 63},  // four colours
      {"3\r\n1,\"\"\r\n0,\"\"\r\n0,\"\"\r\n", 63},              // no entry 5 at all
      {"1\r\n1,\"offen\r\n", 62},                                // quote never closed
  };
  for (const auto& c : cases) {
    HandoverBlock b;
    ConfigFault f = readConfig(c.file, b);
    EXPECT_EQ(f.errorNumber, c.number) << c.file;
    EXPECT_FALSE(f.what.empty()) << c.file;
  }
}

TEST(ConfigFile, AWrongColourSchemeIsNamedWithItsLength) {
  struct Case { std::string scheme; std::string what; };
  const Case cases[] = {
      {"0,dkhse \r\n", "nicht \"dkhse \" (6 Zeichen)"},  // a blank after it, unquoted
      {"0,\"dkhs\"\r\n", "nicht \"dkhs\" (4 Zeichen)"},
      {"0,\"\"\r\n", "nicht \"\" (0 Zeichen)"},
      // A control character shows as its screen glyph, never as the byte itself.
      {"0,\"dk\x1b[2J\"\r\n", "nicht \"dk\xe2\x86\x90[2J\" (6 Zeichen)"},
  };
  for (const Case& c : cases) {
    HandoverBlock b;
    const ConfigFault f = readConfig("5\r\n1,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n" + c.scheme, b);
    EXPECT_EQ(f.errorNumber, 63) << c.scheme;
    EXPECT_EQ(f.what, "Eintrag 5 braucht ein Farbschema aus f\xc3\xbcnf Zeichen, " + c.what) << c.scheme;
  }
  HandoverBlock b;
  EXPECT_EQ(readConfig("3\r\n1,\"\"\r\n0,\"\"\r\n0,\"\"\r\n", b).what,
            "Eintrag 5 braucht ein Farbschema aus f\xc3\xbcnf Zeichen, die Datei hat nur 3 Eintr\xc3\xa4ge");
}

// A relative screen-file directory lies in the working directory: one that leads out of
// it is refused and not kept (the shutdown would clean there, start-up copy there).
TEST(ConfigFile, AScreenFileDirectoryOutsideTheWorkingDirectoryIsRefused) {
  struct Case { const char* dir; bool refused; };
  const Case cases[] = {{"SCR/", false}, {"", false},        {"./", false},        {"SCR/../", false},
                        {"/tmp/scr/", false}, {"../", true}, {"..", true},        {"SCR/../../", true},
                        {"./../x/", true}};
  for (const Case& c : cases) {
    const std::string file = std::string("5\r\n1,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"") + c.dir + "\"\r\n0,\"dkhse\"\r\n";
    HandoverBlock b;
    ConfigFault f = readConfig(file, b);
    EXPECT_EQ(f.errorNumber, c.refused ? 52 : 0) << c.dir;
    if (c.refused) {
      EXPECT_EQ(b.configTexts[4], "") << c.dir;
      EXPECT_NE(f.what.find(c.dir), std::string::npos) << f.what;
    }
  }
}

TEST(ConfigFile, WrittenAsTheShippedFileAndReadBackTheSame) {
  const std::string demo =
      "11\r\n1,\"Ton\"\r\n0,\"DRUCKER.PRN\"\r\n0,\"DRUCKER.STR\"\r\n0,\"SCR/\"\r\n0,\"dkhse\"\r\n11,\"\"\r\n"
      "0,\"\"\r\n0,\"\"\r\n1,\"\"\r\n0,\"\"\r\n2,\"\"\r\n";
  HandoverBlock b;
  ASSERT_EQ(readConfig(demo, b).errorNumber, 0);
  EXPECT_EQ(configFileBytes(b, 11), demo);
  // Texts a quoted item cannot hold: unquoted where that reads back the same.
  const struct {
    std::string text, written;
  } cases[] = {
      {"a, b", "\"a, b\""},
      {"x\"y ", "x\"y "},
      {"\"x", "\"'x\""},          // would open a quote
      {"a\"b, c", "\"a'b, c\""},  // a comma ends an unquoted item
      {"Zeile\r\nzwei", "\"Zeile  zwei\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    HandoverBlock one;
    one.configTexts[1] = c.text;
    const std::string bytes = configFileBytes(one, 1);
    EXPECT_EQ(bytes, "1\r\n0," + c.written + "\r\n") << c.text;
    HandoverBlock back;
    readConfig(bytes + "0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"abcde\"\r\n", back);
    if ((c.written.front() != '"' || c.text.find('"') == std::string::npos) && c.text.find('\r') == std::string::npos) {
      EXPECT_EQ(back.configTexts[1], c.text) << c.text;
    }
  }
}

}  // namespace
}  // namespace tabulon
