// Small texts of a tournament that tables, ties and lines share (code page 437).
#pragma once
#include <string>
#include <vector>

#include "season/tournament.h"

namespace tabulon {

// The team's long name without trailing blanks; "?" for a number that names no team.
std::string tournamentTeamName(const Tournament& t, int team);

// A name's place in the alphabet as a German reader expects it: umlauts and accented
// letters with their base letter, case ignored ("Österreich" before "Uruguay").
std::string alphabetKey(const std::string& cp437Name);

// What a screen's print and file take: the tournament's title, an empty line, `lines`.
std::vector<std::string> titledLines(const Tournament& t, const std::vector<std::string>& lines);

// "2:1" from the first side's view.
std::string scoreText(const GoalPair& goals);

// A note (a reason line) in lines of at most `width`: cut at a blank, the rest
// indented by two.
std::vector<std::string> wrappedNote(std::string text, std::size_t width);

}  // namespace tabulon
