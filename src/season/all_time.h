// The all-time table of a league: every season's final table summed per club. A
// season is added once and not kept: what stays is a few figures per club and season,
// so that hundreds of seasons fit in little memory.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "season/club_table.h"
#include "season/point_deductions.h"
#include "season/season_data.h"

namespace tabulon {

// How a season's points count: the three-point rule for every season (the all-time
// convention), or the rule the season was played under.
enum class AllTimePoints { ThreePoint = 1, OwnRule };

// One club in one season: its final table row (after the last match day with a
// result) and the points under both conventions.
struct ClubSeason {
  int year = 0;          // the starting year, from the file name
  std::string label;     // "2023/2024"
  int place = 0;         // final rank, under the season's own rule
  int wins = 0, draws = 0, losses = 0;
  int goalsFor = 0, goalsAgainst = 0;
  int deducted = 0;      // points the season's deductions took
  int threePoints = 0;   // 3 a win, 1 a draw, less the deductions
  int ownPoints = 0;     // the season's rule: its plus points, less the deductions
  int matches() const { return wins + draws + losses; }
  int points(AllTimePoints p) const { return p == AllTimePoints::ThreePoint ? threePoints : ownPoints; }
};

struct AllTimeClub {
  std::string name;  // the club's key (ClubKeys), CP437
  std::vector<ClubSeason> seasons;  // in the order they were added
};

// One line of the all-time table.
struct AllTimeRow {
  int rank = 0;
  const AllTimeClub* club = nullptr;
  int seasons = 0;
  int wins = 0, draws = 0, losses = 0;
  int goalsFor = 0, goalsAgainst = 0;
  int points = 0;
  int matches() const { return wins + draws + losses; }
  int goalDifference() const { return goalsFor - goalsAgainst; }
};

class AllTimeTable {
 public:
  explicit AllTimeTable(const ClubTable& clubs = builtInClubTable()) : keys_(clubs) {}

  // Adds the season's final table (the table rule with the season's deductions, after
  // its last match day with a result). `year` is its starting year. A season without
  // any result still counts: every club gets the season with no matches.
  void add(const SeasonData& season, int year, const std::vector<PointDeduction>& deductions = {});

  int seasonCount() const { return seasonCount_; }
  int firstYear() const { return firstYear_; }
  int lastYear() const { return lastYear_; }
  const std::map<std::string, AllTimeClub>& clubs() const { return clubs_; }

  // Ordered by points, goal difference, goals scored, then the name; clubs level on
  // all three share a rank. The rows point into this table: valid while it lives and
  // no season is added.
  std::vector<AllTimeRow> rows(AllTimePoints points) const;

 private:
  ClubKeys keys_;
  std::map<std::string, AllTimeClub> clubs_;
  int seasonCount_ = 0, firstYear_ = 0, lastYear_ = 0;
};

// A club's seasons by starting year.
std::vector<ClubSeason> seasonsByYear(const AllTimeClub& club);

}  // namespace tabulon
