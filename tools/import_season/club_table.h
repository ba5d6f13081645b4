// The club table of the season layer (assets/clubs.txt) under the import tool's names:
// a faulty line is an ImportError here.
#pragma once
#include <string_view>

#include "season/club_table.h"

namespace tabulon::import {

inline constexpr std::size_t kLongNameWidth = kClubLongNameWidth;
inline constexpr std::size_t kLabelWidth = kClubLabelWidth;

using tabulon::builtInClubTable;
using tabulon::charactersWithoutCp437;
using tabulon::ClubNames;
using tabulon::ClubTable;

// parseClubTable of the season layer; throws an ImportError that names the line of
// the first fault.
ClubTable parseClubTable(std::string_view utf8);

}  // namespace tabulon::import
