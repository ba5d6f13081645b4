/*
 * Cuts a line at its semicolons into trimmed fields that are views into the caller's text, so that
 * text must outlive them.
 */
#include "season/semicolon_fields.h"

namespace tabulon {

std::string_view trimmedField(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> semicolonFields(std::string_view line) {
  std::vector<std::string_view> out;
  for (std::size_t semicolon; (semicolon = line.find(';')) != std::string_view::npos;) {
    out.push_back(trimmedField(line.substr(0, semicolon)));
    line.remove_prefix(semicolon + 1);
  }
  // The rest after the last semicolon counts too: "a;" gives two fields, an empty line one empty
  // field.
  out.push_back(trimmedField(line));
  return out;
}

}  // namespace tabulon
