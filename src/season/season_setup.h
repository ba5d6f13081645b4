// What S computes when it makes or edits a season: the values a new season starts
// with, an empty season of them, the teams taken over from another season, and the
// check of a season before it is written.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "season/season_data.h"

namespace tabulon {

inline constexpr int kMinTeams = 4;
inline constexpr int kLabelWidth = 5, kLongNameWidth = 20, kShortNameWidth = 7;
// The favourite key of a season without favourite: longer than any short name, so
// contained in none.
inline constexpr const char* kNoFavouriteKey = "(keiner)";

struct NewSeasonValues {
  int year = 0;
  std::string extension;  // three characters, e.g. "BL1"
  int teamCount = 18;
  int pointsRule = 3;
};

// The newest season file of `fileNames` (the highest starting year, of those the last
// by name), with its team count and points rule where it loaded.
struct NewestSeason {
  std::string fileName;
  int teamCount = 0;
  int pointsRule = 0;
};
std::optional<std::string> newestSeasonFile(const std::vector<std::string>& fileNames);

// The newest season's year + 1, its extension, team count and rule; without one, the
// season that starts next after `today` (this year until July), BL1, 18 teams, 3 points.
NewSeasonValues newSeasonDefaults(const std::optional<NewestSeason>& newest, const Date& today);

// "LIGA" + year + "." + extension.
std::string seasonFileNameOf(int year, const std::string& extension);
// Three letters or digits; letters are made upper case. nullopt for anything else.
std::optional<std::string> typedExtension(const std::string& typed);
// Even and 4..20.
bool validTeamCount(int teams);

// A season of these values: blank teams, no favourite, the dates weekly from the
// first Saturday after 14 August, no fixtures, no results.
SeasonData emptySeason(const NewSeasonValues& v);

// The first N teams of `from` (N = to.teamCount), names as they are; teams beyond
// from's count stay blank. The favourite comes along when it is among them.
void takeOverTeams(SeasonData& to, const SeasonData& from);

// A team's parts: the 5-character label (code 255 shown as blank back to blank), and
// the two characters after it.
std::string teamLabel(const TeamEntry& team);
std::string teamExtra(const TeamEntry& team);
// Sets the short name from the parts, each blank-padded to its width.
void setShortName(TeamEntry& team, const std::string& label, const std::string& extra);

// The favourite: `team` (0: none) with the colour code `code` as character 6 of its
// short name; the favourite key becomes that short name. A former favourite's
// character 6 becomes a blank.
void setFavourite(SeasonData& season, int team, int code);
// The colour code of foreground fg (0..15) on background bg (0..7): (fg + 5) * 10 + bg.
int favouriteColourCode(int fg, int bg);

// The season with `teams` teams (no result may be entered): teams beyond the old
// count are blank, the favourite goes when it is not among the first `teams`; the
// dates keep as many as there are and go on weekly from the last; the plan is empty.
void resizeSeason(SeasonData& season, int teams);

// True when some pairing of the season has a result.
bool hasResults(const SeasonData& season);

// The first thing that keeps the season from being written, as the message line:
// a team without label or long name, a label twice, a date that is no calendar date
// or does not come after the one before, a fault of the plan (checkFirstHalf).
// nullopt when the season can be written.
std::optional<std::string> seasonProblem(const SeasonData& season);

}  // namespace tabulon
