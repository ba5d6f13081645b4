#include "results/fixture_plan.h"

#include "framework/numeric_template.h"
#include "platform/cp437.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

const std::string kIndent(7, ' ');
constexpr char kDoubleRule = '\xCD';  // ═
constexpr char kSingleRule = '\xC4';  // ─
// A result not yet known: five characters that print as blanks.
const std::string kNoResult(5, '\xFF');

std::string teamName(const SeasonData& season, int team, bool shortNames) {
  const TeamEntry& t = season.team(team);
  return shortNames ? t.shortName.substr(0, 5) : t.longName;
}

}  // namespace

std::vector<std::string> fixturePlanLines(const SeasonData& season, const PlanOptions& o) {
  std::vector<std::string> lines;
  auto text = [&](const std::string& s) { lines.push_back(kIndent + s); };
  text("1. FUßBALL-BUNDESLIGA"_cp);
  text("SAISON " + season.seasonLabel);
  lines.emplace_back();
  for (int md = o.from; md <= o.to; ++md) {
    text(std::string(50, kDoubleRule));
    text(formatTemplate("##. Spieltag am &", {static_cast<double>(md), season.matchDayDate(md)}));
    text(std::string(26, kSingleRule));
    for (int s = 1; s + 1 <= season.teamCount; s += 2) {
      const int home = season.fixture(md, s), guest = season.fixture(md, s + 1);
      const std::string& result = season.result(home, guest);
      text(teamName(season, home, o.shortNames) + " - " + teamName(season, guest, o.shortNames) + "  " +
           (result.empty() ? kNoResult : result));
      if (o.separatorLines) text(std::string(50, kSingleRule));
    }
    lines.emplace_back();
  }
  return lines;
}

void writeFixturePlan(OutputChannel& out, const SeasonData& season, const PlanOptions& options) {
  for (const std::string& line : fixturePlanLines(season, options)) out.line(line);
}

std::string planFileName(const SeasonData& season) { return "PLAN" + seasonSuffix(season); }

}  // namespace tabulon
