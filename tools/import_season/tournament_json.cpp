#include "import_season/tournament_json.h"

#include <nlohmann/json.hpp>

#include "import_season/import_error.h"
#include "import_season/season_json.h"
#include "import_season/shown_text.h"
#include "season/tournament_file.h"

namespace tabulon::import {

namespace {

using nlohmann::json;

constexpr int kMaxGoals = 99;          // what the screens have room for
constexpr long long kMaxNumber = 9999;  // match numbers
constexpr long long kMaxValue = 999999999;

std::string text(const json& j, const char* key) {
  return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

bool isSmallInt(const json& j, long long min, long long max) {
  return j.is_number_integer() && j.get<long long>() >= min && j.get<long long>() <= max;
}

std::optional<JsonGoals> goals(const json& score, const char* key, const std::string& name) {
  if (!score.contains(key)) return std::nullopt;
  const json& g = score[key];
  if (!g.is_array() || g.size() != 2 || !isSmallInt(g[0], 0, kMaxGoals) || !isSmallInt(g[1], 0, kMaxGoals)) {
    throw ImportError(name + ": score." + key + " ist nicht [Heimtore, Gasttore] mit 0 bis " +
                      std::to_string(kMaxGoals) + " Toren");
  }
  return JsonGoals{g[0].get<int>(), g[1].get<int>()};
}

std::vector<JsonGoal> goalList(const json& m, const char* key, const std::string& name) {
  std::vector<JsonGoal> out;
  if (!m.contains(key)) return out;
  const json& list = m[key];
  if (!list.is_array()) throw ImportError(name + ": " + key + " ist keine Liste");
  for (const json& g : list) {
    JsonGoal goal;
    goal.name = text(g, "name");
    if (!g.is_object() || goal.name.empty()) throw ImportError(name + ": ein Tor in " + key + " ohne Namen");
    const std::string who = name + ": Tor von " + inQuotes(goal.name);
    if (g.contains("minute") && g["minute"].is_number_integer()) {
      if (!isSmallInt(g["minute"], 0, 999)) throw ImportError(who + ": Minute nicht verstanden");
      goal.minute = std::to_string(g["minute"].get<int>());
    } else if (g.contains("minute") && g["minute"].is_string()) {
      goal.minute = g["minute"].get<std::string>();
      // "9", "90+2", "120+15", as the tournament file holds a minute.
      if (goal.minute.empty() || !isGoalMinute(goal.minute))
        throw ImportError(who + ": Minute " + inQuotes(goal.minute) + " nicht verstanden");
    } else if (g.contains("minute")) {
      throw ImportError(who + ": Minute nicht verstanden");
    }
    if (g.contains("offset")) {
      if (!isSmallInt(g["offset"], 0, 99) || goal.minute.empty() || goal.minute.find('+') != std::string::npos)
        throw ImportError(who + ": Nachspielzeit (\"offset\") nicht verstanden");
      goal.minute += "+" + std::to_string(g["offset"].get<int>());
    }
    for (auto [flag, target] : {std::pair{"penalty", &goal.penalty}, std::pair{"owngoal", &goal.ownGoal}}) {
      if (!g.contains(flag)) continue;
      if (!g[flag].is_boolean()) throw ImportError(who + ": " + flag + " ist weder true noch false");
      *target = g[flag].get<bool>();
    }
    out.push_back(std::move(goal));
  }
  return out;
}

std::vector<JsonTeamValue> teamValues(const json& doc, const char* key, const char* valueKey) {
  std::vector<JsonTeamValue> out;
  if (!doc.contains(key)) return out;
  if (!doc[key].is_array()) throw ImportError(std::string("\"") + key + "\" ist keine Liste");
  for (const json& v : doc[key]) {
    if (!v.is_object() || text(v, "team").empty() || !v.contains(valueKey) ||
        !isSmallInt(v[valueKey], -kMaxValue, kMaxValue))
      throw ImportError(std::string("ein Eintrag in \"") + key + "\" ist nicht {\"team\", \"" + valueKey + "\"}");
    out.push_back({text(v, "team"), v[valueKey].get<int>()});
  }
  return out;
}

std::string matchNumber(std::size_t index) { return "Spiel " + std::to_string(index + 1); }

}  // namespace

std::optional<Competition> tournamentCompetition(std::string_view text, std::string_view fileName) {
  const json doc = json::parse(text, nullptr, false);
  const std::string name = doc.is_object() ? tabulon::import::text(doc, "name") : std::string();
  if (name.rfind("UEFA Champions League", 0) == 0) return Competition::ChampionsLeague;
  if (name.rfind("World Cup", 0) == 0) return Competition::WorldCup;
  if (!name.empty()) return std::nullopt;
  if (fileName.find("uefa.cl") != std::string_view::npos) return Competition::ChampionsLeague;
  if (fileName.find("worldcup") != std::string_view::npos) return Competition::WorldCup;
  return std::nullopt;
}

std::string tournamentMatchName(const JsonTournamentMatch& m) {
  return (m.date.empty() ? "" : m.date + " ") + shown(m.round) + (m.group.empty() ? "" : ", Gruppe " + shown(m.group)) +
         ": " + shown(m.home) + " - " + shown(m.guest);
}

JsonTournament readTournamentJson(std::string_view input) {
  const json doc = json::parse(input, nullptr, false);
  if (doc.is_discarded()) throw ImportError("kein g\xc3\xbcltiges JSON");
  if (!doc.is_object() || !doc.contains("matches") || !doc["matches"].is_array()) {
    throw ImportError("keine Liste \"matches\"");
  }
  JsonTournament t;
  t.name = text(doc, "name");
  if (doc.contains("title")) {
    if (!doc["title"].is_string()) throw ImportError("\"title\" ist kein Text");
    t.title = doc["title"].get<std::string>();
  }
  const json& list = doc["matches"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& m = list[i];
    if (!m.is_object()) throw ImportError(matchNumber(i) + ": kein Objekt");
    JsonTournamentMatch match;
    for (auto [key, target] : {std::pair{"team1", &match.home}, std::pair{"team2", &match.guest}}) {
      if (!m.contains(key) || !m[key].is_string() || m[key].get<std::string>().empty()) {
        throw ImportError(matchNumber(i) + ": kein " + key);
      }
      *target = m[key].get<std::string>();
    }
    const std::string plain = matchNumber(i) + " (" + shown(match.home) + " - " + shown(match.guest) + ")";
    if (!m.contains("round") || !m["round"].is_string() || m["round"].get<std::string>().empty())
      throw ImportError(plain + ": keine Runde (\"round\")");
    match.round = m["round"].get<std::string>();
    if (m.contains("group")) {
      if (!m["group"].is_string()) throw ImportError(plain + ": Gruppe ist kein Text");
      match.group = m["group"].get<std::string>();
      if (match.group.rfind("Group ", 0) == 0) match.group.erase(0, 6);
      if (match.group.empty()) throw ImportError(plain + ": Gruppe ohne Namen");
    }
    if (m.contains("date")) {
      if (!m["date"].is_string() || !isCalendarDate(m["date"].get<std::string>()))
        throw ImportError(plain + ": Datum ist kein Kalenderdatum JJJJ-MM-TT mit vierstelligem Jahr");
      match.date = m["date"].get<std::string>();
    }
    const std::string name = tournamentMatchName(match);
    if (m.contains("num")) {
      if (!isSmallInt(m["num"], 1, kMaxNumber))
        throw ImportError(name + ": Spielnummer (\"num\") ist keine Zahl von 1 bis " + std::to_string(kMaxNumber));
      match.num = m["num"].get<int>();
    }
    if (m.contains("status")) {
      const std::string status = text(m, "status");
      if (status != "canceled" && status != "cancelled")
        throw ImportError(name + ": Status " + (m["status"].is_string() ? inQuotes(status) : "") + " nicht verstanden");
      match.cancelled = true;
    }
    if (m.contains("score")) {
      const json& score = m["score"];
      if (!score.is_object()) throw ImportError(name + ": score ist kein Objekt");
      match.ft = goals(score, "ft", name);
      match.et = goals(score, "et", name);
      match.p = goals(score, "p", name);
      if (!match.ft && (match.et || match.p)) throw ImportError(name + ": score.et oder score.p ohne score.ft");
    }
    if (match.cancelled && match.ft) throw ImportError(name + ": abgesagt, aber mit Ergebnis");
    match.goalsHome = goalList(m, "goals1", name);
    match.goalsGuest = goalList(m, "goals2", name);
    t.matches.push_back(std::move(match));
  }
  if (t.matches.empty()) throw ImportError("das Turnier hat keine Spiele");
  if (doc.contains("decisions")) {
    if (!doc["decisions"].is_array()) throw ImportError("\"decisions\" ist keine Liste");
    t.decisions.emplace();
    for (const json& d : doc["decisions"]) {
      JsonDecision decision;
      const bool ok = d.is_object() && !text(d, "kind").empty() && d.contains("stage") &&
                      isSmallInt(d["stage"], 0, 99) && d.contains("teams") && d["teams"].is_array();
      if (!ok) throw ImportError("ein Eintrag in \"decisions\" ist nicht {\"kind\", \"stage\", \"group\", \"teams\"}");
      decision.kind = text(d, "kind");
      decision.stage = d["stage"].get<int>();
      decision.group = text(d, "group");
      for (const json& team : d["teams"]) {
        if (!team.is_string()) throw ImportError("eine Mannschaft in \"decisions\" ist kein Name");
        decision.teams.push_back(team.get<std::string>());
      }
      t.decisions->push_back(std::move(decision));
    }
  }
  t.fairPlay = teamValues(doc, "fairPlay", "points");
  t.coefficients = teamValues(doc, "coefficients", "value");
  return t;
}

}  // namespace tabulon::import
