#include "season/tournament_file.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "framework/files.h"
#include "framework/list_items.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "season/calendar.h"
#include "season/list_records.h"
#include "season/season_file.h"
#include "season/tournament_rules.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr const char* kFileKind = "TURNIER";
constexpr int kLayoutVersion = 1;
constexpr const char* kCancelled = "ABGESAGT";
// Rounds of a group stage; values in a team's list of fair-play points or coefficients.
constexpr long kMaxRound = 99;
constexpr long kMaxMatchNumber = 9999;
constexpr long kMaxTeamValue = 999999999;

struct KindName {
  StageKind kind;
  const char* name;
};
constexpr std::array<KindName, 5> kStageKinds = {{{StageKind::Groups, "GRUPPEN"},
                                                  {StageKind::LeaguePhase, "LIGAPHASE"},
                                                  {StageKind::Knockout, "KO"},
                                                  {StageKind::FinalGroup, "FINALRUNDE"},
                                                  {StageKind::SecondGroups, "ZWISCHENRUNDE"}}};

struct DecisionName {
  DecisionKind kind;
  const char* name;
};
constexpr std::array<DecisionName, 4> kDecisionKinds = {{{DecisionKind::Lots, "LOS"},
                                                         {DecisionKind::FairPlay, "FAIRPLAY"},
                                                         {DecisionKind::Coefficient, "KOEFFIZIENT"},
                                                         {DecisionKind::Walkover, "KAMPFLOS"}}};

bool hasGroups(StageKind k) { return k != StageKind::Knockout; }

using Record = ListRecord;
using Records = ListRecords;

std::optional<GoalPair> score(Record& r, const std::string& what) {
  const std::string t = r.text(what, 5);
  if (t.empty()) return std::nullopt;
  const std::size_t colon = t.find(':');
  auto goals = [&](std::string_view s) {
    if (s.empty() || s.size() > 2 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
      r.fail(std::string(what) + " ist kein Ergebnis \"h:g\": \"" + t + "\"");
    return std::stoi(std::string(s));
  };
  if (colon == std::string::npos) goals("");
  return GoalPair{goals(std::string_view(t).substr(0, colon)), goals(std::string_view(t).substr(colon + 1))};
}

bool isFileDate(const std::string& d) {
  if (d.size() != 10 || d[2] != '.' || d[5] != '.') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (d[i] < '0' || d[i] > '9') return false;
  const int year = std::stoi(d.substr(6, 4));
  return year >= 1000 && isCalendarDay(std::stoi(d.substr(0, 2)), std::stoi(d.substr(3, 2)), year);
}

bool isCode(const std::string& c) {
  return c.empty() || (c.size() == 3 && std::all_of(c.begin(), c.end(), [](char x) { return x >= 'A' && x <= 'Z'; }));
}

int teamNumber(Record& r, const std::string& what, int teamCount, bool noneAllowed) {
  const long t = r.number(what, noneAllowed ? 0 : 1, kMaxTournamentTeams);
  if (t > teamCount) r.fail(std::string(what) + ": Mannschaft " + std::to_string(t) + " gibt es nicht");
  return static_cast<int>(t);
}

const TournamentGroup* findGroup(const Stage& s, const std::string& name) {
  for (const TournamentGroup& g : s.groups)
    if (g.name == name) return &g;
  return nullptr;
}

// A group as a record of a match or decision names it: one of its stage's in a group
// kind, "" in a knockout round.
const TournamentGroup* recordGroup(Record& r, const Stage& s, const std::string& name) {
  if (!hasGroups(s.kind)) {
    if (!name.empty()) r.fail("Gruppe \"" + name + "\" in einer K.-o.-Runde");
    return nullptr;
  }
  const TournamentGroup* g = findGroup(s, name);
  if (!g) r.fail("Gruppe \"" + name + "\" gibt es in \"" + s.name + "\" nicht");
  return g;
}

void readTeams(Records& in, Tournament& t) {
  const int count = static_cast<int>(in.next("Zahl der Mannschaften").number("Zahl der Mannschaften", 0, kMaxTournamentTeams));
  std::set<std::string> names, labels;
  for (int i = 0; i < count; ++i) {
    Record r = in.next("Mannschaft");
    TournamentTeam team;
    team.longName = r.text("Name", kTeamLongNameWidth);
    team.label = r.text("Kürzel"_cp, kTeamLabelWidth);
    team.code = r.text("Verbandskürzel"_cp, 3);
    r.end();
    if (team.longName.empty() || team.label.empty()) r.fail("Mannschaft ohne Name oder Kürzel"_cp);
    if (!isCode(team.code)) r.fail("Verbandskürzel \""_cp + team.code + "\" ist nicht drei Großbuchstaben"_cp);
    if (!names.insert(team.longName).second) r.fail("Mannschaft \"" + team.longName + "\" steht zweimal da");
    if (!labels.insert(team.label).second) r.fail("Kürzel \""_cp + team.label + "\" steht zweimal da");
    t.teams.push_back(std::move(team));
  }
}

void readStages(Records& in, Tournament& t) {
  const int teamCount = static_cast<int>(t.teams.size());
  const long count = in.next("Zahl der Runden").number("Zahl der Runden", 0, kMaxTournamentStages);
  for (long i = 0; i < count; ++i) {
    Record r = in.next("Runde");
    Stage s;
    const std::string kind = r.text("Art der Runde", 20);
    const auto k = std::find_if(kStageKinds.begin(), kStageKinds.end(), [&](const KindName& n) { return kind == n.name; });
    if (k == kStageKinds.end()) r.fail("Art der Runde \"" + kind + "\" unbekannt");
    s.kind = k->kind;
    s.name = r.text("Name der Runde", kStageNameWidth);
    s.legs = static_cast<int>(r.number("Spiele je Paarung", 1, 2));
    s.matchesPerTeam = static_cast<int>(r.number("Spiele je Mannschaft", 0, kMaxRound));
    s.thirdPlace = r.flag("Spiel um Platz 3");
    const long groups = r.number("Zahl der Gruppen", 0, kMaxStageGroups);
    r.end();
    if (hasGroups(s.kind) != (groups > 0)) r.fail(hasGroups(s.kind) ? "Runde ohne Gruppe" : "K.-o.-Runde mit Gruppen");
    std::set<int> inStage;
    for (long g = 0; g < groups; ++g) {
      Record gr = in.next("Gruppe");
      TournamentGroup group;
      group.name = gr.text("Name der Gruppe", kGroupNameWidth);
      if (findGroup(s, group.name)) gr.fail("Gruppe \"" + group.name + "\" steht zweimal da");
      const long n = gr.number("Zahl der Mannschaften der Gruppe", 0, teamCount);
      for (long m = 0; m < n; ++m) {
        const int team = teamNumber(gr, "Mannschaft der Gruppe", teamCount, false);
        if (!inStage.insert(team).second)
          gr.fail("Mannschaft " + std::to_string(team) + " steht zweimal in \"" + s.name + "\"");
        group.teams.push_back(team);
      }
      gr.end();
      s.groups.push_back(std::move(group));
    }
    t.stages.push_back(std::move(s));
  }
}

MatchSide side(Record& r, const std::string& team, const std::string& placeholder, int teamCount) {
  MatchSide s;
  s.team = teamNumber(r, team, teamCount, true);
  s.placeholder = r.text(placeholder, kPlaceholderWidth);
  return s;
}

void readMatches(Records& in, Tournament& t) {
  const int teamCount = static_cast<int>(t.teams.size());
  const long count = in.next("Zahl der Spiele").number("Zahl der Spiele", 0, kMaxTournamentMatches);
  std::set<int> numbers;
  for (long i = 0; i < count; ++i) {
    Record r = in.next("Spiel");
    TournamentMatch m;
    m.stage = static_cast<int>(r.number("Runde des Spiels", 0, kMaxTournamentStages - 1));
    if (m.stage >= static_cast<int>(t.stages.size())) r.fail("Runde " + std::to_string(m.stage) + " gibt es nicht");
    const Stage& stage = t.stages[static_cast<std::size_t>(m.stage)];
    m.group = r.text("Gruppe", kGroupNameWidth);
    const TournamentGroup* group = recordGroup(r, stage, m.group);
    m.round = static_cast<int>(r.number(group ? "Spieltag" : "Spiel der Paarung", 1, group ? kMaxRound : stage.legs));
    m.replay = r.flag("Wiederholung");
    m.number = static_cast<int>(r.number("Spielnummer", 1, kMaxMatchNumber));
    if (!numbers.insert(m.number).second) r.fail("Spielnummer " + std::to_string(m.number) + " steht zweimal da");
    m.date = r.text("Datum", 10);
    if (!m.date.empty() && !isFileDate(m.date)) r.fail("Datum \"" + m.date + "\" ist kein Tag TT.MM.JJJJ");
    m.home = side(r, "Heim", "Platzhalter Heim", teamCount);
    m.guest = side(r, "Gast", "Platzhalter Gast", teamCount);
    if (m.home.team != 0 && m.home.team == m.guest.team) r.fail("Mannschaft spielt gegen sich selbst");
    for (int team : {m.home.team, m.guest.team}) {
      if (group && team != 0 && std::find(group->teams.begin(), group->teams.end(), team) == group->teams.end())
        r.fail("Mannschaft " + std::to_string(team) + " ist nicht in Gruppe \"" + m.group + "\"");
    }
    const std::string status = r.text("Status", 10);
    if (!status.empty() && status != kCancelled) r.fail("Status \"" + status + "\" unbekannt");
    m.status = status.empty() ? MatchStatus::Normal : MatchStatus::Cancelled;
    m.score.fullTime = score(r, "Ergebnis nach 90 Minuten");
    m.score.extraTime = score(r, "Ergebnis nach Verlängerung"_cp);
    m.score.penalties = score(r, "Elfmeterschießen"_cp);
    if (!m.score.fullTime && (m.score.extraTime || m.score.penalties))
      r.fail("Verlängerung oder Elfmeterschießen ohne Ergebnis nach 90 Minuten"_cp);
    if (m.status == MatchStatus::Cancelled && m.score.fullTime) r.fail("abgesagtes Spiel mit Ergebnis");
    const long scorers = r.number("Zahl der Torschützen"_cp, 0, kMaxMatchScorers);
    r.end();
    for (long s = 0; s < scorers; ++s) {
      Record sr = in.next("Torschütze"_cp);
      Scorer sc;
      const std::string forSide = sr.text("Seite", 1);
      if (forSide != "H" && forSide != "G") sr.fail("Seite \"" + forSide + "\" ist weder H noch G");
      sc.forHome = forSide == "H";
      sc.name = sr.text("Torschütze"_cp, kScorerNameWidth);
      sc.minute = sr.text("Minute", kMinuteWidth);
      if (!isGoalMinute(sc.minute)) sr.fail("Minute \"" + sc.minute + "\" ist weder leer noch wie 9 oder 90+2");
      sc.penalty = sr.flag("Strafstoß"_cp);
      sc.ownGoal = sr.flag("Eigentor");
      sr.end();
      m.scorers.push_back(std::move(sc));
    }
    t.matches.push_back(std::move(m));
  }
}

void readDecisions(Records& in, Tournament& t) {
  const int teamCount = static_cast<int>(t.teams.size());
  const long count = in.next("Zahl der Entscheide").number("Zahl der Entscheide", 0, kMaxTournamentDecisions);
  for (long i = 0; i < count; ++i) {
    Record r = in.next("Entscheid");
    TableDecision d;
    const std::string kind = r.text("Art des Entscheids", 20);
    const auto k =
        std::find_if(kDecisionKinds.begin(), kDecisionKinds.end(), [&](const DecisionName& n) { return kind == n.name; });
    if (k == kDecisionKinds.end()) r.fail("Art des Entscheids \"" + kind + "\" unbekannt");
    d.kind = k->kind;
    d.stage = static_cast<int>(r.number("Runde des Entscheids", 0, kMaxTournamentStages - 1));
    if (d.stage >= static_cast<int>(t.stages.size())) r.fail("Runde " + std::to_string(d.stage) + " gibt es nicht");
    d.group = r.text("Gruppe", kGroupNameWidth);
    (void)recordGroup(r, t.stages[static_cast<std::size_t>(d.stage)], d.group);
    const long n = r.number("Zahl der Mannschaften des Entscheids", 1, teamCount < 1 ? 1 : teamCount);
    for (long m = 0; m < n; ++m) {
      const int team = teamNumber(r, "Mannschaft des Entscheids", teamCount, false);
      if (std::find(d.order.begin(), d.order.end(), team) != d.order.end())
        r.fail("Mannschaft " + std::to_string(team) + " steht zweimal im Entscheid");
      d.order.push_back(team);
    }
    r.end();
    t.decisions.push_back(std::move(d));
  }
}

void readValues(Records& in, const std::string& what, int teamCount, std::vector<TeamValue>& out) {
  const long count = in.next(what).number(what, 0, teamCount);
  for (long i = 0; i < count; ++i) {
    Record r = in.next(what);
    TeamValue v;
    v.team = teamNumber(r, "Mannschaft", teamCount, false);
    v.value = static_cast<int>(r.number("Wert", -kMaxTeamValue, kMaxTeamValue));
    r.end();
    for (const TeamValue& before : out)
      if (before.team == v.team) r.fail("Mannschaft " + std::to_string(v.team) + " steht zweimal da");
    out.push_back(v);
  }
}

// A text the list syntax can hold between double quotes.
std::string quotedText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
  return out + "\"";
}

std::string scoreText(const std::optional<GoalPair>& g) {
  return g ? quotedText(std::to_string(g->home) + ":" + std::to_string(g->guest)) : quotedText("");
}

}  // namespace

bool isGoalMinute(std::string_view m) {
  if (m.empty()) return true;
  auto digits = [](std::string_view s, std::size_t most) {
    return !s.empty() && s.size() <= most && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::size_t plus = m.find('+');
  return digits(m.substr(0, plus), 3) && (plus == std::string_view::npos || digits(m.substr(plus + 1), 2));
}

bool readTournament(std::string_view bytes, Tournament& tournament, std::string& error) {
  Tournament fresh;
  Records in(bytes);
  try {
    Record head = in.next("Kopfzeile");
    if (head.text("Dateiart", 20) != kFileKind) head.fail("keine Turnierdatei");
    if (const long v = head.number("Fassung", 0, 99); v != kLayoutVersion)
      head.fail("Fassung " + std::to_string(v) + " der Turnierdatei unbekannt");
    head.end();
    Record rules = in.next("Regelwerk");
    fresh.ruleSet = rules.text("Regelwerk", 40);
    rules.end();
    if (!tournamentRules(fresh.ruleSet)) rules.fail("Regelwerk \"" + fresh.ruleSet + "\" unbekannt");
    Record title = in.next("Titel");
    fresh.title = title.text("Titel", kTournamentTitleWidth);
    title.end();
    readTeams(in, fresh);
    readStages(in, fresh);
    readMatches(in, fresh);
    readDecisions(in, fresh);
    const int teamCount = static_cast<int>(fresh.teams.size());
    readValues(in, "Zahl der Fair-Play-Werte", teamCount, fresh.fairPlayPoints);
    readValues(in, "Zahl der Koeffizienten", teamCount, fresh.coefficients);
    in.end();
  } catch (const ListRecordFailure& f) {
    error = f.message();
    return false;
  }
  tournament = std::move(fresh);
  return true;
}

std::string tournamentFileText(const Tournament& t) {
  std::string out;
  auto line = [&out](std::initializer_list<std::string> items) {
    bool first = true;
    for (const std::string& item : items) {
      if (!first) out += ',';
      out += item;
      first = false;
    }
    out += "\r\n";
  };
  auto number = [](long n) { return std::to_string(n); };
  line({quotedText(kFileKind), number(kLayoutVersion)});
  line({quotedText(t.ruleSet)});
  line({quotedText(t.title)});
  line({number(static_cast<long>(t.teams.size()))});
  for (const TournamentTeam& team : t.teams) line({quotedText(team.longName), quotedText(team.label), quotedText(team.code)});
  line({number(static_cast<long>(t.stages.size()))});
  for (const Stage& s : t.stages) {
    const auto k = std::find_if(kStageKinds.begin(), kStageKinds.end(), [&](const KindName& n) { return n.kind == s.kind; });
    line({quotedText(k->name), quotedText(s.name), number(s.legs), number(s.matchesPerTeam), number(s.thirdPlace ? 1 : 0),
          number(static_cast<long>(s.groups.size()))});
    for (const TournamentGroup& g : s.groups) {
      out += quotedText(g.name) + "," + number(static_cast<long>(g.teams.size()));
      for (int team : g.teams) out += "," + number(team);
      out += "\r\n";
    }
  }
  line({number(static_cast<long>(t.matches.size()))});
  for (const TournamentMatch& m : t.matches) {
    line({number(m.stage), quotedText(m.group), number(m.round), number(m.replay ? 1 : 0), number(m.number), quotedText(m.date),
          number(m.home.team), quotedText(m.home.placeholder), number(m.guest.team), quotedText(m.guest.placeholder),
          quotedText(m.status == MatchStatus::Cancelled ? kCancelled : ""), scoreText(m.score.fullTime),
          scoreText(m.score.extraTime), scoreText(m.score.penalties), number(static_cast<long>(m.scorers.size()))});
    for (const Scorer& s : m.scorers)
      line({quotedText(s.forHome ? "H" : "G"), quotedText(s.name), quotedText(s.minute), number(s.penalty ? 1 : 0),
            number(s.ownGoal ? 1 : 0)});
  }
  line({number(static_cast<long>(t.decisions.size()))});
  for (const TableDecision& d : t.decisions) {
    const auto k =
        std::find_if(kDecisionKinds.begin(), kDecisionKinds.end(), [&](const DecisionName& n) { return n.kind == d.kind; });
    out += quotedText(k->name) + "," + number(d.stage) + "," + quotedText(d.group) + "," + number(static_cast<long>(d.order.size()));
    for (int team : d.order) out += "," + number(team);
    out += "\r\n";
  }
  for (const std::vector<TeamValue>* values : {&t.fairPlayPoints, &t.coefficients}) {
    line({number(static_cast<long>(values->size()))});
    for (const TeamValue& v : *values) line({number(v.team), number(v.value)});
  }
  return out;
}

bool loadTournament(Tournament& tournament, const std::string& fileName, const std::filesystem::path& workDir,
                    std::string* asRead, std::string* error) {
  std::string why;
  const auto path = seasonFilePath(fileName, workDir);
  std::string bytes;
  Tournament fresh;
  if (!path) {
    why = "kein Dateiname in DATEN";
  } else {
    try {
      bytes = readFileWhole(*path, kMaxTournamentFileBytes);
    } catch (const Error& e) {
      static_assert(kMaxTournamentFileBytes == kMaxSeasonFileBytes, "the limit the message names");
      why = e.number() == errc::kFileNotFound   ? "nicht gefunden"
            : refusedForSize(e)                  ? "gr\x94\xe1" "er als " + std::string(kMaxSeasonFileText)
            : e.number() == errc::kNotAFile      ? "keine Turnierdatei (keine Datei)"
            : e.number() == errc::kPermissionDenied ? "keine Berechtigung"
                                                 : "nicht lesbar (Fehler " + std::to_string(e.number()) + ")";
    }
    if (why.empty()) readTournament(bytes, fresh, why);
  }
  if (!why.empty()) {
    if (error) *error = why;
    return false;
  }
  std::string name = fileName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  fresh.fileName = name;
  tournament = std::move(fresh);
  if (asRead) *asRead = std::move(bytes);
  return true;
}

bool saveTournament(const Tournament& tournament, const std::filesystem::path& workDir,
                    std::optional<std::string>& asRead) {
  const auto path = seasonFilePath(tournament.fileName, workDir);
  if (!path) throw Error(errc::kBadFileName, tournament.fileName);
  return saveFileAsRead(*path, asRead, tournamentFileText(tournament), kMaxTournamentFileBytes);
}

std::array<std::string, 3> tournamentLoadFailureLines(const std::string& fileName, const std::string& why) {
  constexpr std::size_t kWidth = 70;
  std::string name = fileName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  std::string first = "Turnierdatei " + name.substr(0, 12) + " nicht lesbar:";
  std::string second = why.substr(0, kWidth);
  if (first.size() < second.size()) first.append(second.size() - first.size(), ' ');
  return {first, second, "Taste ... "};
}

}  // namespace tabulon
