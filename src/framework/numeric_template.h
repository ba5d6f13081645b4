// Numeric templates: one format for every number placed in a text on screen, printer
// or file. A run of "#" is one field whose digits stand right-aligned; a "." inside
// the run is the decimal point, and the number is rounded to the digits after it;
// "&" takes a whole text; every other character stands as it is. A number too wide
// for its field is written whole with "%" in front. The fields take the values in
// order; the text ends before the first field that has no value left.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tabulon {

using TemplateValue = std::variant<double, std::string>;

std::string formatTemplate(std::string_view pattern, std::initializer_list<TemplateValue> values);

}  // namespace tabulon
