// Text from the data or the command line as a message shows it: control characters
// (C0, DEL, C1) and bytes that are no UTF-8 become escapes such as \x1B, so that no
// name can change the terminal it is printed on.
#pragma once
#include <string>
#include <string_view>

namespace tabulon::import {

std::string shown(std::string_view utf8);
// In double quotes.
std::string inQuotes(std::string_view utf8);

}  // namespace tabulon::import
