#include "framework/numeric_template.h"

#include <cmath>
#include <cstdio>

namespace tabulon {

namespace {

// The digits of v rounded to `decimals` places, with a minus sign where it is below 0
// (a value that rounds to 0 shows no sign).
std::string number(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double rounded = std::round(std::fabs(v) * scale) / scale;
  if (v < 0 && rounded != 0) rounded = -rounded;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
  return buf;
}

}  // namespace

std::string formatTemplate(std::string_view pattern, std::initializer_list<TemplateValue> values) {
  std::string out;
  auto next = values.begin();
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '&' || c == '#') {
      if (next == values.end()) return out;
      const TemplateValue& v = *next++;
      if (c == '&') {
        if (const auto* text = std::get_if<std::string>(&v)) out += *text;
        else out += number(std::get<double>(v), 0);
        ++i;
        continue;
      }
      // One field: "#" positions with at most one "." between them.
      std::size_t end = i;
      int decimals = -1;
      while (end < pattern.size() &&
             (pattern[end] == '#' || (pattern[end] == '.' && decimals < 0 && end + 1 < pattern.size() &&
                                      pattern[end + 1] == '#'))) {
        if (pattern[end] == '.') decimals = 0;
        else if (decimals >= 0) ++decimals;
        ++end;
      }
      const std::size_t width = end - i;
      const double value = std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
      std::string digits = number(value, decimals < 0 ? 0 : decimals);
      if (digits.size() > width) out += "%" + digits;
      else out += std::string(width - digits.size(), ' ') + digits;
      i = end;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace tabulon
