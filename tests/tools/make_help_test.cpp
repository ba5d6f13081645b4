#include "help/make_help.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tabulon::help {
namespace {

namespace fs = std::filesystem;

class MakeHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "make_help_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  void write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return buf.str();
  }
  std::vector<std::string> filesInDir() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  int run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return runMakeHelp(args, out, err);
  }

  fs::path dir;
  std::ostringstream out, err;
};

TEST_F(MakeHelp, WritesTheRecordsAndNothingElse) {
  write(dir / "hilfe.txt", "@topic abc\nÜber\n@end\n");
  ASSERT_EQ(run({(dir / "hilfe.txt").string(), (dir / "TABULON.DOK").string()}), 0)
      << err.str();
  std::string expected = "##abc1" + std::string(60, ' ') + "\x9A" "ber" + std::string(62, ' ') +
                         "##abc0" + std::string(60, ' ');
  EXPECT_EQ(read(dir / "TABULON.DOK"), expected);
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"TABULON.DOK", "hilfe.txt"}));
}

TEST_F(MakeHelp, ReplacesAnOlderHelpFile) {
  write(dir / "TABULON.DOK", std::string(1000, 'x'));
  write(dir / "hilfe.txt", "@topic a\nText\n@end\n");
  ASSERT_EQ(run({(dir / "hilfe.txt").string(), (dir / "TABULON.DOK").string()}), 0);
  EXPECT_EQ(read(dir / "TABULON.DOK").size(), 3 * 66u);
}

TEST_F(MakeHelp, RefusedSourceLeavesTheOldFileAsItWas) {
  struct Case {
    const char* what;
    std::string source;
    const char* message;  // what stderr shows, "file:line: ..." included
  };
  const std::vector<Case> cases{
      {"line too long", "@topic a\n" + std::string(70, 'x') + "\n@end\n",
       "hilfe.txt:2: line has 70 characters, a record holds 66"},
      {"no @end", "@topic a\nText\n", "hilfe.txt:2: topic 'a' (line 1) has no @end"},
      {"duplicate topic", "@topic a\nX\n@end\n@topic a\nY\n@end\n",
       "hilfe.txt:4: topic 'a' already defined in line 1"},
      {"no CP437 form", "@topic a\nPfeil ⇒\n@end\n", "hilfe.txt:2: column 7: character U+21D2"},
  };
  for (const auto& c : cases) {
    write(dir / "TABULON.DOK", "alt");
    write(dir / "hilfe.txt", c.source);
    EXPECT_EQ(run({(dir / "hilfe.txt").string(), (dir / "TABULON.DOK").string()}), 1) << c.what;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.what << ": " << err.str();
    EXPECT_NE(err.str().find("TABULON.DOK not written"), std::string::npos) << c.what;
    EXPECT_EQ(read(dir / "TABULON.DOK"), "alt") << c.what;
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"TABULON.DOK", "hilfe.txt"})) << c.what;
  }
}

TEST_F(MakeHelp, RefusedSourceCreatesNoFile) {
  write(dir / "hilfe.txt", "@topic a\nText\n");
  EXPECT_EQ(run({(dir / "hilfe.txt").string(), (dir / "TABULON.DOK").string()}), 1);
  EXPECT_FALSE(fs::exists(dir / "TABULON.DOK"));
}

TEST_F(MakeHelp, MissingSourceOrWrongArguments) {
  EXPECT_EQ(run({(dir / "fehlt.txt").string(), (dir / "TABULON.DOK").string()}), 1);
  EXPECT_NE(err.str().find("cannot read"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "TABULON.DOK"));

  EXPECT_EQ(run({"nur-eins"}), 2);
  EXPECT_NE(err.str().find("usage: make_help SOURCE OUTPUT"), std::string::npos);
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_NE(out.str().find("usage:"), std::string::npos);
}

TEST_F(MakeHelp, UnwritableTargetIsReported) {
  write(dir / "hilfe.txt", "@topic a\nText\n@end\n");
  EXPECT_EQ(run({(dir / "hilfe.txt").string(), (dir / "fehlt" / "TABULON.DOK").string()}), 1);
  EXPECT_NE(err.str().find("cannot write"), std::string::npos);
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"hilfe.txt"}));
}

}  // namespace
}  // namespace tabulon::help
