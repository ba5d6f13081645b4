// The line format of the built-in data tables (clubs, leagues): fields separated by
// semicolons, blanks and tabs around each field dropped.
#pragma once
#include <string_view>
#include <vector>

namespace tabulon {

// `s` without blanks and tabs at either end (and a CR at its end).
std::string_view trimmedField(std::string_view s);

// The trimmed fields of one line; a line without a semicolon is one field.
std::vector<std::string_view> semicolonFields(std::string_view line);

}  // namespace tabulon
