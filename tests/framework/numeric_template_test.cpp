#include "framework/numeric_template.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(NumericTemplate, FillsFieldsRightAlignedRoundedOrMarkedTooWide) {
  struct Case {
    std::string pattern;
    std::initializer_list<TemplateValue> values;
    std::string expected;
  };
  const Case cases[] = {
      {"##", {7.0}, " 7"},
      {"##", {10.0}, "10"},
      {"##", {100.0}, "%100"},
      {" ###", {90.0}, "  90"},
      {"##:##", {2.0, 4.0}, " 2: 4"},
      {"###:###", {89.0, 24.0}, " 89: 24"},
      {"  ##    ## ## ##   ###:###   ", {34.0, 28.0, 6.0, 0.0, 89.0, 24.0}, "  34    28  6  0    89: 24   "},
      {" ##.## ", {31.0 / 9.0}, "  3.44 "},
      {" ##.## ", {1.5}, "  1.50 "},
      {"##.##", {2.005}, " 2.01"},  // rounded, not cut
      {"##.##", {123.456}, "%123.46"},
      {"##", {-5.0}, "-5"},
      {"##", {-10.0}, "%-10"},
      {"##. Spieltag am & ", {3.0, std::string("12.08.2023")}, " 3. Spieltag am 12.08.2023 "},
      {"\xfe ##. Spieltag am &", {34.0, std::string("18.05.2024")}, "\xfe 34. Spieltag am 18.05.2024"},
      {"## und ##", {1.0}, " 1 und "},  // no value left: the text ends before the field
      {"ohne Feld", {}, "ohne Feld"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatTemplate(c.pattern, c.values), c.expected) << '"' << c.pattern << '"';
}

}  // namespace
}  // namespace tabulon
