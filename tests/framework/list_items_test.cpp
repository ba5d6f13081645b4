#include "framework/list_items.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tabulon {
namespace {

using Item = std::variant<std::int16_t, std::string>;

TEST(ListItemReader, ReadsNumbersAndTextsAsWritten) {
  struct Case {
    std::string bytes;
    std::vector<Item> items;
  };
  const std::vector<Case> cases = {
      {"\"M\x94nchengladbach, Borussia\",\"  VfL\"", {std::string("M\x94nchengladbach, Borussia"), std::string("  VfL")}},
      {"\"\",\"\"\r\n\"x\"", {std::string(), std::string(), std::string("x")}},
      {"  12 ,-5\r\n\r\n   7\n32767\r-32768", {std::int16_t{12}, std::int16_t{-5}, std::int16_t{7}, std::int16_t{32767}, std::int16_t{-32768}}},
      {"Lever  ,  next\r\nlast", {std::string("Lever  "), std::string("next"), std::string("last")}},
      {"a,,b", {std::string("a"), std::string(), std::string("b")}},
      {"\"q\"  ,3", {std::string("q"), std::int16_t{3}}},
  };
  for (const Case& c : cases) {
    ListItemReader in(c.bytes);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      if (std::holds_alternative<std::int16_t>(c.items[i])) {
        EXPECT_EQ(in.number(), std::get<std::int16_t>(c.items[i])) << "item " << i << " of: " << c.bytes;
      } else {
        EXPECT_EQ(in.text(), std::get<std::string>(c.items[i])) << "item " << i << " of: " << c.bytes;
      }
    }
    EXPECT_EQ(in.text(), std::nullopt) << "after: " << c.bytes;
  }
}

TEST(ListItemReader, RejectsWhatIsNoNumberOrNoText) {
  for (const char* bytes : {"40000", "32768", "-32769", "abc", "\"5\"", "1 2", "-", ",", "", "   \r\n"}) {
    ListItemReader in(bytes);
    EXPECT_EQ(in.number(), std::nullopt) << '"' << bytes << '"';
  }
  for (const char* bytes : {"\"open", "\"line\r\nend\"", "\"a\"b", ""}) {
    ListItemReader in(bytes);
    EXPECT_EQ(in.text(), std::nullopt) << '"' << bytes << '"';
  }
}

}  // namespace
}  // namespace tabulon
