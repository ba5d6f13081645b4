#include "platform/printer_text.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(SpoolerText, CodePage437LinesBecomeUtf8TextWithPageBreaksAndNoControlCodes) {
  struct Case {
    std::string cp437, utf8;
  };
  const Case cases[] = {
      {"Zeile\r\n", "Zeile"},  // the line end waits for text that follows
      {"eins\r\nzwei\r\n", "eins\nzwei"},
      {"\xDA\xC4\xC2\xBF\xB3\xC3\xC5\xB4\xC0\xC1\xD9\r\n", "┌─┬┐│├┼┤└┴┘"},
      {"\xC9\xCD\xBB\xBA\xC8\xBC \xB0\xB1\xB2\xDB\xDC\xDF\xFE", "╔═╗║╚╝ ░▒▓█▄▀■"},
      {"M\x81nchen Gro\xE1 K\x94ln \x84", "München Groß Köln ä"},
      {"Seite 1\r\n\fSeite 2", "Seite 1\n\fSeite 2"},  // the form feed is the page break
      {std::string("a\x1b" "b\x07" "c\x0f" "d\x7f" "e\x00" "f", 11), "abcdef"},  // control codes go
      {"1\xFF" "2\t3", "1 2\t3"},  // the field filler is a blank
      {"\r\n\r\n\f  ", ""},  // nothing but blanks: no text at all
  };
  for (const Case& c : cases) {
    SpoolerText text;
    EXPECT_EQ(text.add(c.cp437), c.utf8) << c.cp437;
    EXPECT_EQ(text.anyText(), !c.utf8.empty()) << c.cp437;
  }
  // In pieces, as a job writes it.
  SpoolerText text;
  EXPECT_EQ(text.add("  Tabelle"), "  Tabelle");
  EXPECT_EQ(text.add("\r\n"), "");
  EXPECT_EQ(text.add("\r\n"), "");
  EXPECT_EQ(text.add("\xC4"), "\n\n─");
}

}  // namespace
}  // namespace tabulon
