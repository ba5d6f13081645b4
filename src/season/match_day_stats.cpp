#include "season/match_day_stats.h"

#include "framework/numeric_template.h"
#include "platform/cp437.h"

namespace tabulon {

using cp437::operator""_cp;

MatchDay matchDay(const SeasonData& s, int md) {
  MatchDay out;
  for (int slot = 1; slot + 1 <= s.teamCount; slot += 2) {
    const int home = s.fixture(md, slot), guest = s.fixture(md, slot + 1);
    const std::string& r = s.result(home, guest);
    out.lines.push_back(" " + s.team(home).longName + " - " + s.team(guest).longName + "  " +
                        (r.empty() ? std::string(3, '\xFF') : r) + "  ");
    if (r.find(':') == std::string::npos) continue;
    MatchDayStats& st = out.stats;
    ++st.matchesWithResult;
    const int hg = homeGoals(r), gg = guestGoals(r);
    st.homeGoals += hg;
    st.awayGoals += gg;
    if (hg > gg) ++st.homeWins;
    else if (hg == gg) ++st.draws;
    else ++st.awayWins;
  }
  return out;
}

std::array<StatisticsRow, 2> statisticsRows(const MatchDayStats& st) {
  auto figure = [](const char* pattern, double v) { return StatisticsPiece{formatTemplate(pattern, {v}), true}; };
  auto words = [](std::string text) { return StatisticsPiece{std::move(text), false}; };
  auto ending = [](int n) { return n > 1 ? std::string("e ") : std::string("  "); };
  const std::string mark = "\xFE";
  const float perMatch = static_cast<float>(st.goals()) / static_cast<float>(st.matchesWithResult);
  return {StatisticsRow{figure(" ## ", st.goals()), words("Tore " + mark),
                        figure(" ## ", st.homeGoals), words("Heimtor" + ending(st.homeGoals) + mark),
                        figure(" ## ", st.awayGoals), words("Auswärtstor"_cp + ending(st.awayGoals) + mark),
                        figure(" ##.## ", perMatch), words("Tore/Spiel")},
          StatisticsRow{figure(" ## ", st.homeWins), words("Heimsieg" + ending(st.homeWins) + mark),
                        figure("## ", st.draws), words("Unentschieden " + mark),
                        figure("## ", st.awayWins), words("Auswärtssieg"_cp + ending(st.awayWins))}};
}

}  // namespace tabulon
