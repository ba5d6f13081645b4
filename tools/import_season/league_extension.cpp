/*
 * Maps league names from the season data to file extensions and back, and checks extensions typed
 * by the user. A name is reduced to a bare lower-case form before it is looked up in a fixed
 * table, so spelling variants share one entry. Names outside the table give no extension, and the
 * caller has to ask for one.
 */
#include "import_season/league_extension.h"

#include <cctype>
#include <cstdio>

namespace tabulon::import {

namespace {

struct League {
  const char* name;  // lower case, without "deutsche " and the season
  const char* extension;
};

// Names are compared whole, so a new entry must be written in the reduced form. The split literal
// keeps "ba" from being read as part of the hex escape.
constexpr League kLeagues[] = {
    {"bundesliga", "BL1"},   {"1. bundesliga", "BL1"}, {"fu\xc3\x9f" "ball-bundesliga", "BL1"},
    {"2. bundesliga", "BL2"}, {"3. liga", "BL3"},
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool seasonWord(const std::string& w) {
  // "2024/25", "2024-25", "2024/2025", "2024"
  if (w.empty()) return false;
  for (char c : w)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '/' && c != '-') return false;
  return true;
}

}  // namespace

// "Deutsche 2. Bundesliga 2024/25" is lowered, loses " 2024/25" and then "deutsche ", and matches
// "2. bundesliga", giving BL2.
std::optional<std::string> leagueExtension(std::string_view leagueName) {
  std::string name = lower(leagueName);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  const std::size_t last = name.rfind(' ');
  if (last != std::string::npos && seasonWord(name.substr(last + 1))) name.resize(last);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.rfind("deutsche ", 0) == 0) name.erase(0, 9);
  for (const League& l : kLeagues)
    if (name == l.name) return std::string(l.extension);
  return std::nullopt;
}

std::string leagueNameInData(std::string_view extension, int startingYear) {
  const char* league = extension == "BL1"   ? "Deutsche Bundesliga"
                       : extension == "BL2" ? "Deutsche 2. Bundesliga"
                       : extension == "BL3" ? "Deutsche 3. Liga"
                                            : nullptr;
  if (!league) return {};
  char season[16];
  // The second year keeps two digits: 2024 gives " 2024/25" and 1999 gives " 1999/00".
  std::snprintf(season, sizeof season, " %d/%02d", startingYear, (startingYear + 1) % 100);
  return league + std::string(season);
}

std::optional<std::string> validExtension(std::string_view text) {
  if (text.size() != 3) return std::nullopt;
  std::string out;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
    // Upper case makes "bl1" and "BL1" name the same file.
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace tabulon::import
