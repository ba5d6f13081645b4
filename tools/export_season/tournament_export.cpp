#include "export_season/tournament_export.h"

#include <nlohmann/json.hpp>

#include "import_season/tournament_build.h"
#include "import_season/tournament_rounds.h"
#include "platform/cp437.h"
#include "season/tournament_report.h"
#include "season/tournament_rules.h"

namespace tabulon::exporting {

namespace {

using import::Competition;
using nlohmann::ordered_json;

std::string utf8(const std::string& cp437Text) { return cp437::toUtf8(cp437Text); }

std::string twoDigits(int n) { return (n % 100 < 10 ? "0" : "") + std::to_string(n % 100); }

// How the import names a side: the team as the data would, else its placeholder.
std::string sideName(Competition c, const Tournament& t, const MatchSide& side) {
  if (side.team) return import::teamNameInData(c, t.team(side.team));
  return side.placeholder.empty() ? "N.N." : utf8(side.placeholder);
}

ordered_json goal(const Scorer& s) {
  ordered_json g;
  g["name"] = utf8(s.name);
  // The file holds a minute as isGoalMinute lets it: "", "9", "90+2".
  const std::string& m = s.minute;
  if (!m.empty()) {
    const std::size_t plus = m.find('+');
    g["minute"] = std::stoi(m.substr(0, plus));
    if (plus != std::string::npos) g["offset"] = std::stoi(m.substr(plus + 1));
  }
  if (s.penalty) g["penalty"] = true;
  if (s.ownGoal) g["owngoal"] = true;
  return g;
}

ordered_json pairOf(const GoalPair& g) { return ordered_json::array({g.home, g.guest}); }

std::string goals(const std::optional<GoalPair>& g, bool home) {
  return g ? std::to_string(home ? g->home : g->guest) : std::string();
}

}  // namespace

std::optional<Competition> competitionOf(const Tournament& t) {
  const std::string c = ruleSetCompetition(t.ruleSet);
  if (c == "UEFA-CL") return Competition::ChampionsLeague;
  if (c == "FIFA-WM") return Competition::WorldCup;
  return std::nullopt;
}

std::string tournamentJson(const Tournament& t) {
  const Competition c = *competitionOf(t);
  const int year = ruleSetYear(t.ruleSet);
  const bool cup = c == Competition::ChampionsLeague;
  ordered_json doc;
  doc["name"] = cup ? "UEFA Champions League " + std::to_string(year) + "/" + twoDigits(year + 1)
                    : "World Cup " + std::to_string(year);
  const std::string usualTitle =
      cup ? "UEFA Champions League " + std::to_string(year) + "/" + twoDigits(year + 1) : "Fu\xe1" "ball-WM " + std::to_string(year);
  if (t.title != usualTitle) doc["title"] = utf8(t.title);
  ordered_json matches = ordered_json::array();
  for (std::size_t i = 0; i < t.matches.size(); ++i) {
    const TournamentMatch& m = t.matches[i];
    const import::RoundInData round = import::roundInData(c, t, m);
    ordered_json match;
    match["round"] = round.round;
    if (m.number != static_cast<int>(i + 1)) match["num"] = m.number;
    if (!m.date.empty()) match["date"] = isoDate(m.date);
    match["team1"] = sideName(c, t, m.home);
    match["team2"] = sideName(c, t, m.guest);
    if (m.status == MatchStatus::Cancelled) {
      match["status"] = "canceled";
    } else {
      ordered_json score = ordered_json::object();
      if (m.score.fullTime) score["ft"] = pairOf(*m.score.fullTime);
      if (m.score.extraTime) score["et"] = pairOf(*m.score.extraTime);
      if (m.score.penalties) score["p"] = pairOf(*m.score.penalties);
      match["score"] = std::move(score);
    }
    if (!m.scorers.empty()) {
      ordered_json home = ordered_json::array(), guest = ordered_json::array();
      for (const Scorer& s : m.scorers) (s.forHome ? home : guest).push_back(goal(s));
      match["goals1"] = std::move(home);
      match["goals2"] = std::move(guest);
    }
    if (!round.group.empty()) match["group"] = round.group;
    matches.push_back(std::move(match));
  }
  doc["matches"] = std::move(matches);
  auto teamName = [&](int team) { return import::teamNameInData(c, t.team(team)); };
  if (!t.decisions.empty()) {
    const char* const kinds[] = {"LOS", "FAIRPLAY", "KOEFFIZIENT", "KAMPFLOS"};
    ordered_json decisions = ordered_json::array();
    for (const TableDecision& d : t.decisions) {
      ordered_json j;
      j["kind"] = kinds[static_cast<int>(d.kind)];
      j["stage"] = d.stage;
      j["group"] = utf8(d.group);
      ordered_json teams = ordered_json::array();
      for (int team : d.order) teams.push_back(teamName(team));
      j["teams"] = std::move(teams);
      decisions.push_back(std::move(j));
    }
    doc["decisions"] = std::move(decisions);
  }
  for (auto [values, key, valueKey] : {std::tuple{&t.fairPlayPoints, "fairPlay", "points"},
                                       std::tuple{&t.coefficients, "coefficients", "value"}}) {
    if (values->empty()) continue;
    ordered_json list = ordered_json::array();
    for (const TeamValue& v : *values) list.push_back({{"team", teamName(v.team)}, {valueKey, v.value}});
    doc[key] = std::move(list);
  }
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string tournamentCsv(const Tournament& t, CsvTexts texts) {
  std::string out =
      "Nr.,Runde,Gruppe,Spieltag,Datum,Heim,Gast,Tore Heim,Tore Gast,n. V. Heim,n. V. Gast,i. E. Heim,i. E. Gast,"
      "Anmerkung\r\n";
  auto side = [&](const MatchSide& s) {
    return csvTextField(utf8(s.team ? t.team(s.team).longName : s.placeholder), texts);
  };
  for (const TournamentMatch& m : t.matches) {
    const Stage& stage = t.stages.at(static_cast<std::size_t>(m.stage));
    const bool knockout = stage.kind == StageKind::Knockout;
    const std::string note = m.status == MatchStatus::Cancelled ? "abgesagt"
                             : m.replay                        ? (knockout ? "Wiederholung" : "Entscheidungsspiel")
                                                               : "";
    out += std::to_string(m.number) + "," + csvTextField(utf8(stage.name), texts) + "," +
           csvTextField(utf8(m.group), texts) + "," + std::to_string(m.round) + "," + isoDate(m.date) + "," +
           side(m.home) + "," + side(m.guest) + "," + goals(m.score.fullTime, true) + "," +
           goals(m.score.fullTime, false) + "," + goals(m.score.extraTime, true) + "," +
           goals(m.score.extraTime, false) + "," + goals(m.score.penalties, true) + "," +
           goals(m.score.penalties, false) + "," + note + "\r\n";
  }
  return out;
}

std::string tournamentText(const Tournament& t) {
  std::string out;
  for (const std::string& line : tournamentReportLines(t)) out += cp437::toUtf8(line) + "\n";
  return out;
}

}  // namespace tabulon::exporting
