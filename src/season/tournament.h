// A tournament: the Champions League of one season or one World Cup. Teams, the
// stages in their order (groups, a league phase, knockout rounds, a final-round group,
// a second group stage), every match with its scores and scorers, and what the results
// cannot decide and the user has decided (lots, fair-play points, coefficients).
//
// A plain record: what is computed from it (tables, ties, the bracket, placeholders)
// lives beside it in the season layer as pure functions, and the rules of its era are
// named by `ruleSet`, never by the year. Team numbers count from 1; 0 is "no team".
// Stage numbers are indices into `stages`, counted from 0.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tabulon {

// File names in DATEN: "CL" or "WM", the year the competition starts, ".TUR"
// (CL2024.TUR for 2024-25, WM2026.TUR).
inline constexpr const char* kTournamentFileSuffix = ".TUR";
inline constexpr const char* kChampionsLeaguePattern = "CL????.TUR";
inline constexpr const char* kWorldCupPattern = "WM????.TUR";

struct TournamentTeam {
  std::string longName;  // code page 437, at most 20 characters: "FC Bayern München"
  std::string label;     // code page 437, at most 5 characters: "FCB"
  std::string code;      // the association's 3 letters where the data gives them ("GER"), else ""
  bool operator==(const TournamentTeam&) const = default;
};

enum class StageKind {
  Groups,        // named groups, each a round robin of its own (single or double)
  LeaguePhase,   // one table; each team plays `matchesPerTeam` drawn opponents
  Knockout,      // ties of one or two legs, with extra time, penalties or replays
  FinalGroup,    // the 1950 final round: one group that decides the title
  SecondGroups,  // the second group stage of 1974-1982
};

struct TournamentGroup {
  std::string name;        // "A".."L", "1".."4" as the data names them
  std::vector<int> teams;  // team numbers, in the order of the draw
  bool operator==(const TournamentGroup&) const = default;
};

struct Stage {
  StageKind kind = StageKind::Groups;
  std::string name;  // code page 437, as shown: "Gruppenphase", "Achtelfinale", "Spiel um Platz 3"
  // Group kinds only; a league phase and a final round have one group named "" of all
  // their teams.
  std::vector<TournamentGroup> groups;
  int legs = 1;                         // knockout: 1 or 2
  int matchesPerTeam = 0;               // league phase: 8 from 2024-25
  bool thirdPlace = false;              // knockout: the match for third place (losers of the semi-finals)
  bool operator==(const Stage&) const = default;
};

// Goals of one team against the other, home first.
struct GoalPair {
  int home = 0;
  int guest = 0;
  bool operator==(const GoalPair&) const = default;
};

// The goals with one side's own first: as they stand for the home side, turned for
// the guest.
inline GoalPair asSeenBy(const GoalPair& g, bool home) { return home ? g : GoalPair{g.guest, g.home}; }

struct MatchScore {
  std::optional<GoalPair> fullTime;   // after 90 minutes; none: not played yet
  std::optional<GoalPair> extraTime;  // after 120 minutes, the goals of the whole match
  std::optional<GoalPair> penalties;  // the shoot-out alone
  bool operator==(const MatchScore&) const = default;
};

enum class MatchStatus {
  Normal,     // played, or still to be played
  Cancelled,  // not played, the opponent went through without a match (1938: Austria)
};

struct Scorer {
  bool forHome = true;  // the side the goal counts for (an own goal counts for the other side than the player's)
  std::string name;     // code page 437
  std::string minute;   // as written: "9", "90+2", "106"
  bool penalty = false;
  bool ownGoal = false;
  bool operator==(const Scorer&) const = default;
};

// One side of a match: the team, once known, and the placeholder the draw or the
// format gave it ("1A", "2B", "3A/B/C/D/F", "W74", "L101"; "" where there is none).
// A side with a placeholder and team 0 is resolved from the results as they arrive.
struct MatchSide {
  int team = 0;
  std::string placeholder;
  bool operator==(const MatchSide&) const = default;
};

struct TournamentMatch {
  int stage = 0;      // index into Tournament::stages
  std::string group;  // the group's name in a group stage, "" elsewhere
  // Group stage and league phase: the match day within the stage (1..). Knockout:
  // the leg, 1 or 2 (1 for a single match).
  int round = 1;
  // A replay after a draw (1934, 1938), or a play-off inside a group (1954, 1958).
  bool replay = false;
  int number = 0;    // the match number, 1.. in the order of the schedule
  std::string date;  // dd.mm.yyyy; "" when not known
  MatchSide home, guest;
  MatchScore score;
  MatchStatus status = MatchStatus::Normal;
  std::vector<Scorer> scorers;
  bool operator==(const TournamentMatch&) const = default;
};

// What the results cannot decide, as the user (or the governing body) decided it.
enum class DecisionKind {
  Lots,         // "Losentscheid"
  FairPlay,     // the fair-play points decided (the points themselves are in fairPlayPoints)
  Coefficient,  // the club coefficient decided (the coefficients are in coefficients)
  Walkover,     // a tie decided at the green table: `order` holds the team that went on
};

// The order of teams that the table could not separate, best first: in the group of
// `stage` named `group` ("" for a league phase), or of a knockout tie.
struct TableDecision {
  DecisionKind kind = DecisionKind::Lots;
  int stage = 0;
  std::string group;
  std::vector<int> order;
  bool operator==(const TableDecision&) const = default;
};

// A team's value of a criterion the results do not hold (fair-play points: -4; a
// coefficient in thousandths: 136000 for 136.000).
struct TeamValue {
  int team = 0;
  int value = 0;
  bool operator==(const TeamValue&) const = default;
};

struct Tournament {
  std::string fileName;  // "CL2024.TUR" as listed; set by the caller, not stored in the file
  std::string ruleSet;   // "UEFA-CL 2024", "FIFA-WM 2026": the rules of its era
  std::string title;     // code page 437: "UEFA Champions League 2024/25", "Fußball-WM 2026"
  std::vector<TournamentTeam> teams;  // team n is teams[n - 1]
  std::vector<Stage> stages;
  std::vector<TournamentMatch> matches;  // in the order of the schedule
  std::vector<TableDecision> decisions;
  std::vector<TeamValue> fairPlayPoints;
  std::vector<TeamValue> coefficients;
  bool operator==(const Tournament&) const = default;

  // n in 1..teams.size(); anything else fails with error 9, as SeasonData's tables do.
  const TournamentTeam& team(int n) const;
  // Whether n names a team of the tournament (0 is a side not known yet).
  bool hasTeam(int n) const { return n > 0 && n <= static_cast<int>(teams.size()); }
  // The stage of index n; nullptr for none.
  const Stage* stageAt(int n) const {
    return n >= 0 && n < static_cast<int>(stages.size()) ? &stages[static_cast<std::size_t>(n)] : nullptr;
  }
};

}  // namespace tabulon
