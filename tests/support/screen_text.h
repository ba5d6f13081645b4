// Turns console rows into what a person sees: UTF-8 text and colours.
#pragma once
#include <string>

#include "platform/console.h"

namespace tabulon::test {

// Row `row` (1..25) as UTF-8, columns from..to inclusive.
std::string rowText(const Console& c, int row, int from = 1, int to = kCols);
// Attributes of the cells as two hex digits each, blank-separated ("1e 1e 4f").
std::string rowAttrs(const Console& c, int row, int from = 1, int to = kCols);
// Whole screen, 25 lines joined with '\n'.
std::string screenText(const Console& c);

}  // namespace tabulon::test
