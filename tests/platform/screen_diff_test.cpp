#include "platform/screen_diff.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(ScreenDiff, SendsOnlyWhatChanged) {
  Console con;
  ScreenDiff diff(true);
  const std::string first = diff.render(con);
  EXPECT_EQ(first.rfind("\x1b[0m\x1b[2J", 0), 0u);  // unknown terminal: full repaint
  EXPECT_EQ(diff.render(con), "");

  con.setCell(5, 10, Cell{'A', 0x1E});
  EXPECT_EQ(diff.render(con), "\x1b[5;10H\x1b[93;44mA");
  // The next cell right after it needs no cursor move; same colour, no colour code.
  con.setCell(5, 11, Cell{'B', 0x1E});
  EXPECT_EQ(diff.render(con), "B");
  con.setCell(5, 12, Cell{196, 0x9E});  // blinking, and a box character
  EXPECT_EQ(diff.render(con), "\x1b[93;44;5m─");
  con.setCell(5, 12, Cell{196, 0x9E});
  EXPECT_EQ(diff.render(con), "");
}

TEST(ScreenDiff, ColumnEightyAndHandedOverScreens) {
  Console con;
  ScreenDiff diff(true);
  diff.assumeShown(con.cells());
  con.setCell(3, 80, Cell{'x', 0x07});
  con.setCell(4, 1, Cell{'y', 0x07});
  // After column 80 the cursor waits to wrap, so row 4 is addressed anew.
  EXPECT_EQ(diff.render(con), "\x1b[3;80H\x1b[0;37;40;25mx\x1b[4;1Hy\x1b[?25l");
}

TEST(ScreenDiff, AsciiStandInsWithoutUtf8) {
  Console con;
  ScreenDiff diff(false);
  diff.assumeShown(con.cells());
  con.print(1, 1, "\xc4\xb3\x84\xdb", 0x07);
  const std::string out = diff.render(con);
  EXPECT_NE(out.find("-|a#"), std::string::npos) << out;
}

}  // namespace
}  // namespace tabulon
