// The notes of one season (champion, cup winner, promoted, anything else): a free
// text of lines, kept in DATEN/INFO + the season suffix in the list syntax of
// KONFIG.DAT, code page 437, CR LF: the count of lines, then each line quoted:
//   2
//   "Meister: Bayer 04 Leverkusen"
//   "Pokalsieger: Bayer 04 Leverkusen"
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "season/season_data.h"

namespace tabulon {

inline constexpr const char* kSeasonNotesPrefix = "INFO";
// The text window's size: lines of at most 60 characters, 14 of them.
inline constexpr std::size_t kNoteLineWidth = 60;
inline constexpr std::size_t kMaxNoteLines = 14;

// The lines in `bytes`. Survives any input: reading stops at the first item that is
// not a text (or after the count); longer lines are cut, lines beyond the window's
// are dropped, trailing empty lines too; a double quote or a control character in an
// unquoted line reads as the writer would write it.
std::vector<std::string> readSeasonNotes(std::string_view bytes);

// The file's bytes; trailing empty lines are left out. A double quote, which no
// quoted item can hold, becomes ', a control character a blank.
std::string seasonNotesText(const std::vector<std::string>& lines);

// "INFO" + season suffix: INFO2023.BL1.
std::string seasonNotesFileName(const SeasonData& season);

// The season's notes from DATEN below workDir; none when there is no file or it
// cannot be read.
std::vector<std::string> loadSeasonNotes(const SeasonData& season, const std::filesystem::path& workDir);

}  // namespace tabulon
