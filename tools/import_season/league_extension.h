// Which season-file extension the league of the data gets: "BL1" for the
// 1. Bundesliga, "BL2" for the 2. Bundesliga, "BL3" for the 3. Liga. Other leagues
// need one given (--extension).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tabulon::import {

// From the data's "name", e.g. "Deutsche 2. Bundesliga 2024/25" -> "BL2". The season
// at the end and a leading "Deutsche" do not count; case does not either.
std::optional<std::string> leagueExtension(std::string_view leagueName);

// A name the data's own layout gives the league of `extension` in `startingYear`
// ("Deutsche Bundesliga 2024/25"), which leagueExtension maps back; empty where the
// extension is none of those leagues.
std::string leagueNameInData(std::string_view extension, int startingYear);

// Three letters or digits, as an extension of an 8.3 name; upper case.
std::optional<std::string> validExtension(std::string_view text);

}  // namespace tabulon::import
