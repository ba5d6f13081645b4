#include "season/all_time.h"

#include <algorithm>
#include <tuple>

#include "season/league_table.h"

namespace tabulon {

void AllTimeTable::add(const SeasonData& season, int year, const std::vector<PointDeduction>& deductions) {
  const int upTo = lastPlayedMatchDay(season);
  const std::string label = std::to_string(year) + "/" + std::to_string(year + 1);
  for (const TableRow& r : leagueTable(season, TableView::Whole, upTo, deductions)) {
    ClubSeason cs;
    cs.year = year;
    cs.label = label;
    cs.place = r.rank;
    cs.wins = r.wins, cs.draws = r.draws, cs.losses = r.losses;
    cs.goalsFor = r.goalsFor, cs.goalsAgainst = r.goalsAgainst;
    cs.deducted = r.deducted;
    cs.threePoints = 3 * r.wins + r.draws - r.deducted;
    cs.ownPoints = r.plusPoints;
    const std::string key = keys_.key(season.team(r.team).longName);
    AllTimeClub& club = clubs_[key];
    club.name = key;
    club.seasons.push_back(std::move(cs));
  }
  if (seasonCount_ == 0 || year < firstYear_) firstYear_ = year;
  if (seasonCount_ == 0 || year > lastYear_) lastYear_ = year;
  ++seasonCount_;
}

std::vector<AllTimeRow> AllTimeTable::rows(AllTimePoints points) const {
  std::vector<AllTimeRow> out;
  for (const auto& [name, club] : clubs_) {
    AllTimeRow row;
    row.club = &club;
    for (const ClubSeason& s : club.seasons) {
      ++row.seasons;
      row.wins += s.wins, row.draws += s.draws, row.losses += s.losses;
      row.goalsFor += s.goalsFor, row.goalsAgainst += s.goalsAgainst;
      row.points += s.points(points);
    }
    out.push_back(row);
  }
  const auto key = [](const AllTimeRow& r) { return std::make_tuple(r.points, r.goalDifference(), r.goalsFor); };
  // The map gives the name order; the sort keeps it among clubs level on the key.
  std::stable_sort(out.begin(), out.end(), [&](const AllTimeRow& a, const AllTimeRow& b) { return key(a) > key(b); });
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i].rank = i > 0 && key(out[i]) == key(out[i - 1]) ? out[i - 1].rank : static_cast<int>(i) + 1;
  return out;
}

std::vector<ClubSeason> seasonsByYear(const AllTimeClub& club) {
  std::vector<ClubSeason> out = club.seasons;
  std::stable_sort(out.begin(), out.end(), [](const ClubSeason& a, const ClubSeason& b) { return a.year < b.year; });
  return out;
}

}  // namespace tabulon
