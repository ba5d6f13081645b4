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

// What rowAttrs shows for `n` cells in the one attribute `attr` ("4e 4e 4e").
std::string sameAttrs(const std::string& attr, int n);
// A whole row of the plain desktop pattern, as rowText shows it.
std::string desktopRow();
// `text` without its trailing blanks.
std::string trimmed(std::string text);

}  // namespace tabulon::test
