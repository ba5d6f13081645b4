// The curated names of known clubs (assets/clubs.txt, built into the tool): for each
// club's name in the football.json data its long name and its label.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tabulon::import {

inline constexpr std::size_t kLongNameWidth = 20;
inline constexpr std::size_t kLabelWidth = 5;

struct ClubNames {
  std::string longName;  // CP437, at most kLongNameWidth characters, not padded
  std::string label;     // CP437, at most kLabelWidth characters, not padded
};

// Keyed by the club's name in the data (UTF-8).
using ClubTable = std::map<std::string, ClubNames, std::less<>>;

// Lines "data name ; long name ; label", blank lines and "#" comments. Throws an
// ImportError that names the line of the first fault.
ClubTable parseClubTable(std::string_view utf8);

// The table of assets/clubs.txt as the tool was built with it.
const ClubTable& builtInClubTable();

// The characters of a UTF-8 text that code page 437 lacks, each once (bytes that are
// no UTF-8 count as such characters).
std::string charactersWithoutCp437(std::string_view utf8);

}  // namespace tabulon::import
