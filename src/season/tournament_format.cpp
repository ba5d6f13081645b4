#include "season/tournament_format.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cctype>
#include <map>

#include "platform/cp437.h"
#include "season/club_table.h"
#include "season/group_table.h"
#include "season/knockout_ties.h"
#include "season/third_places.h"
#include "season/tournament_file.h"
#include "season/tournament_text.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

// The formats, a stage a line:
//   G name: groups            group stage          Z name: groups   second group stage
//   F name                    final-round group    L8 name          league phase, 8 matches a team
//   K1 name: matches          knockout round of one match (K2: two legs, the second
//                             legs after ";")      P name: matches  match for third place
// A match is "number home-guest"; "_" is a side the draw decides. The numbers are
// those of the tournament files (the order of the schedule; 2026 FIFA's own).
struct FormatText {
  const char* ruleSet;
  const char* text;
};

const FormatText kFormats[] = {
    {"FIFA-WM 1930",
     "G Vorrunde: 1 2 3 4\n"
     "K1 Halbfinale\n"
     "K1 Finale: 18 W17-W16\n"},
    {"FIFA-WM 1934",
     "K1 Achtelfinale\n"
     "K1 Viertelfinale: 9 W8-W6, 10 W3-W1, 11 W7-W4, 12 W2-W5\n"
     "K1 Halbfinale: 14 W11-W12, 15 W9-W10\n"
     "P Spiel um Platz 3: 16 L15-L14\n"
     "K1 Finale: 17 W14-W15\n"},
    {"FIFA-WM 1938",
     "K1 Achtelfinale\n"
     "K1 Viertelfinale: 11 W6-W7, 12 W1-W2, 13 W8-W4, 14 W3-W5\n"
     "K1 Halbfinale: 16 W12-W13, 17 W14-W11\n"
     "P Spiel um Platz 3: 18 L16-L17\n"
     "K1 Finale: 19 W16-W17\n"},
    {"FIFA-WM 1950",
     "G Vorrunde: 1 2 3 4\n"
     "F Finalrunde\n"},
    {"FIFA-WM 1954",
     "G Vorrunde: 1 2 3 4\n"
     "K1 Viertelfinale: 19 23-24, 20 13-14, 21 21-22, 22 11-12\n"
     "K1 Halbfinale: 23 W21-W19, 24 W22-W20\n"
     "P Spiel um Platz 3: 25 L24-L23\n"
     "K1 Finale: 26 W24-W23\n"},
    {"FIFA-WM 1958",
     "G Vorrunde: 1 2 3 4\n"
     "K1 Viertelfinale: 28 12-21, 29 13-24, 30 14-23, 31 11-22\n"
     "K1 Halbfinale: 32 W28-W30, 33 W31-W29\n"
     "P Spiel um Platz 3: 34 L33-L32\n"
     "K1 Finale: 35 W33-W32\n"},
    {"FIFA-WM 1966",
     "G Vorrunde: 1 2 3 4\n"
     "K1 Viertelfinale: 25 11-22, 26 12-21, 27 14-23, 28 13-24\n"
     "K1 Halbfinale: 29 W26-W27, 30 W25-W28\n"
     "P Spiel um Platz 3: 31 L30-L29\n"
     "K1 Finale: 32 W30-W29\n"},
    {"FIFA-WM 1974",
     "G Vorrunde: 1 2 3 4\n"
     "Z Zweite Finalrunde: A B\n"
     "P Spiel um Platz 3: 37 2A-2B\n"
     "K1 Finale: 38 1A-1B\n"},
    {"FIFA-WM 1978",
     "G Vorrunde: 1 2 3 4\n"
     "Z Zweite Finalrunde: A B\n"
     "P Spiel um Platz 3: 37 2B-2A\n"
     "K1 Finale: 38 1A-1B\n"},
    {"FIFA-WM 1982",
     "G Vorrunde: 1 2 3 4 5 6\n"
     "Z Zweite Finalrunde: A B C D\n"
     "K1 Halbfinale: 49 1A-1C, 50 1B-1D\n"
     "P Spiel um Platz 3: 51 L49-L50\n"
     "K1 Finale: 52 W49-W50\n"},
    {"FIFA-WM 1986",
     "G Vorrunde: A B C D E F\n"
     "K1 Achtelfinale: 37 1B-3A/C/D, 38 1C-3A/B/F, 39 1D-3B/E/F, 40 1A-3C/D/E, 41 2A-2C, 42 1F-2E, 43 2F-2B, 44 1E-2D\n"
     "K1 Viertelfinale: 45 W39-W41, 46 W42-W37, 47 W40-W43, 48 W44-W38\n"
     "K1 Halbfinale: 49 W45-W46, 50 W47-W48\n"
     "P Spiel um Platz 3: 51 L49-L50\n"
     "K1 Finale: 52 W50-W49\n"},
    {"FIFA-WM 1990",
     "G Vorrunde: A B C D E F\n"
     "K1 Achtelfinale: 37 1B-3A/C/D, 38 2A-2C, 39 1C-3A/B/F, 40 1D-3B/E/F, 41 2F-2B, 42 1A-3C/D/E, 43 1E-2D, 44 1F-2E\n"
     "K1 Viertelfinale: 45 W43-W39, 46 W42-W41, 47 W40-W38, 48 W44-W37\n"
     "K1 Halbfinale: 49 W46-W45, 50 W47-W48\n"
     "P Spiel um Platz 3: 51 L49-L50\n"
     "K1 Finale: 52 W50-W49\n"},
    {"FIFA-WM 1994",
     "G Vorrunde: A B C D E F\n"
     "K1 Achtelfinale: 37 1C-3A/B/F, 38 2A-2C, 39 2F-2B, 40 1A-3C/D/E, 41 1F-2E, 42 1B-3A/C/D, 43 1D-3B/E/F, 44 1E-2D\n"
     "K1 Viertelfinale: 45 W43-W38, 46 W41-W42, 47 W44-W37, 48 W40-W39\n"
     "K1 Halbfinale: 49 W46-W48, 50 W45-W47\n"
     "P Spiel um Platz 3: 51 L49-L50\n"
     "K1 Finale: 52 W49-W50\n"},
    {"FIFA-WM 1998",
     "G Vorrunde: A B C D E F G H\n"
     "K1 Achtelfinale: 49 1A-2B, 50 1B-2A, 51 1D-2C, 52 1C-2D, 53 1F-2E, 54 1E-2F, 55 1H-2G, 56 1G-2H\n"
     "K1 Viertelfinale: 57 W50-W52, 58 W49-W51, 59 W53-W56, 60 W54-W55\n"
     "K1 Halbfinale: 61 W58-W60, 62 W57-W59\n"
     "P Spiel um Platz 3: 63 L61-L62\n"
     "K1 Finale: 64 W61-W62\n"},
    {"FIFA-WM 2002",
     "G Vorrunde: A B C D E F G H\n"
     "K1 Achtelfinale: 49 1E-2B, 50 1A-2F, 51 1F-2A, 52 1B-2E, 53 1G-2D, 54 1C-2H, 55 1H-2C, 56 1D-2G\n"
     "K1 Viertelfinale: 57 W50-W54, 58 W49-W53, 59 W52-W56, 60 W51-W55\n"
     "K1 Halbfinale: 61 W58-W59, 62 W57-W60\n"
     "P Spiel um Platz 3: 63 L61-L62\n"
     "K1 Finale: 64 W61-W62\n"},
    {"FIFA-WM 2006",
     "G Vorrunde: A B C D E F G H\n"
     "K1 Achtelfinale: 49 1A-2B, 50 1C-2D, 51 1B-2A, 52 1D-2C, 53 1E-2F, 54 1G-2H, 55 1F-2E, 56 1H-2G\n"
     "K1 Viertelfinale: 57 W49-W50, 58 W53-W54, 59 W51-W52, 60 W55-W56\n"
     "K1 Halbfinale: 61 W57-W58, 62 W59-W60\n"
     "P Spiel um Platz 3: 63 L61-L62\n"
     "K1 Finale: 64 W61-W62\n"},
    {"FIFA-WM 2010",
     "G Vorrunde: A B C D E F G H\n"
     "K1 Achtelfinale: 49 1A-2B, 50 1C-2D, 51 1D-2C, 52 1B-2A, 53 1E-2F, 54 1G-2H, 55 1F-2E, 56 1H-2G\n"
     "K1 Viertelfinale: 57 W53-W54, 58 W49-W50, 59 W52-W51, 60 W55-W56\n"
     "K1 Halbfinale: 61 W58-W57, 62 W59-W60\n"
     "P Spiel um Platz 3: 63 L61-L62\n"
     "K1 Finale: 64 W61-W62\n"},
    {"FIFA-WM 2014",
     "G Vorrunde: A B C D E F G H\n"
     "K1 Achtelfinale: 49 1A-2B, 50 1C-2D, 51 1B-2A, 52 1D-2C, 53 1E-2F, 54 1G-2H, 55 1F-2E, 56 1H-2G\n"
     "K1 Viertelfinale: 57 W53-W54, 58 W49-W50, 59 W55-W56, 60 W51-W52\n"
     "K1 Halbfinale: 61 W58-W57, 62 W60-W59\n"
     "P Spiel um Platz 3: 63 L61-L62\n"
     "K1 Finale: 64 W61-W62\n"},
    {"FIFA-WM 2018",
     "G Vorrunde: A B C D E F G H\n"
     "K1 Achtelfinale: 49 1A-2B, 50 1C-2D, 51 1B-2A, 52 1D-2C, 53 1E-2F, 54 1G-2H, 55 1F-2E, 56 1H-2G\n"
     "K1 Viertelfinale: 57 W49-W50, 58 W53-W54, 59 W51-W52, 60 W55-W56\n"
     "K1 Halbfinale: 61 W57-W58, 62 W59-W60\n"
     "P Spiel um Platz 3: 63 L61-L62\n"
     "K1 Finale: 64 W61-W62\n"},
    {"FIFA-WM 2022",
     "G Vorrunde: A B C D E F G H\n"
     "K1 Achtelfinale: 49 1A-2B, 50 1C-2D, 51 1D-2C, 52 1B-2A, 53 1E-2F, 54 1G-2H, 55 1F-2E, 56 1H-2G\n"
     "K1 Viertelfinale: 57 W53-W54, 58 W49-W50, 59 W55-W56, 60 W52-W51\n"
     "K1 Halbfinale: 61 W58-W57, 62 W60-W59\n"
     "P Spiel um Platz 3: 63 L61-L62\n"
     "K1 Finale: 64 W61-W62\n"},
    {"FIFA-WM 2026",
     "G Vorrunde: A B C D E F G H I J K L\n"
     "K1 Sechzehntelfinale: 73 2A-2B, 74 1E-3A/B/C/D/F, 75 1F-2C, 76 1C-2F, 77 1I-3C/D/F/G/H, 78 2E-2I, "
     "79 1A-3C/E/F/H/I, 80 1L-3E/H/I/J/K, 81 1D-3B/E/F/I/J, 82 1G-3A/E/H/I/J, 83 2K-2L, 84 1H-2J, "
     "85 1B-3E/F/G/I/J, 86 1J-2H, 87 1K-3D/E/I/J/L, 88 2D-2G\n"
     "K1 Achtelfinale: 89 W74-W77, 90 W73-W75, 91 W76-W78, 92 W79-W80, 93 W83-W84, 94 W81-W82, 95 W86-W88, "
     "96 W85-W87\n"
     "K1 Viertelfinale: 97 W89-W90, 98 W93-W94, 99 W91-W92, 100 W95-W96\n"
     "K1 Halbfinale: 101 W97-W98, 102 W99-W100\n"
     "P Spiel um Platz 3: 103 L101-L102\n"
     "K1 Finale: 104 W101-W102\n"},
    // The league phase seeds the play-offs (9/10 against 23/24 ...; which of the two
    // is drawn) and the round of 16 (1/2 against a winner of 15/16 - 17/18 ...); the
    // seeded team plays the second leg at home. Later rounds are drawn.
    {"UEFA-CL 2024",
     "L8 Ligaphase\n"
     "K2 Play-offs: 145 17/18-15/16, 146 21/22-11/12, 147 19/20-13/14, 148 23/24-9/10, 149 23/24-9/10, "
     "150 17/18-15/16, 151 21/22-11/12, 152 19/20-13/14; 153 13/14-19/20, 154 15/16-17/18, 155 11/12-21/22, "
     "156 9/10-23/24, 157 9/10-23/24, 158 15/16-17/18, 159 11/12-21/22, 160 13/14-19/20\n"
     "K2 Achtelfinale: 161 _-7/8, 162 _-5/6, 163 _-3/4, 164 _-7/8, 165 _-3/4, 166 _-1/2, 167 _-5/6, 168 _-1/2; "
     "169 1/2-_, 170 1/2-_, 171 3/4-_, 172 5/6-_, 173 7/8-_, 174 7/8-_, 175 5/6-_, 176 3/4-_\n"
     "K2 Viertelfinale\n"
     "K2 Halbfinale\n"
     "K1 Finale\n"},
};

std::vector<std::string> split(std::string_view s, char by) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == by) {
      std::string part(s.substr(start, i - start));
      part.erase(0, part.find_first_not_of(' '));
      part.erase(part.find_last_not_of(' ') + 1);
      if (!part.empty()) out.push_back(part);
      start = i + 1;
    }
  return out;
}

TournamentFormat parseFormat(const FormatText& f) {
  TournamentFormat format;
  format.ruleSet = f.ruleSet;
  for (const std::string& line : split(f.text, '\n')) {
    const std::size_t blank = line.find(' ');
    const std::string kind = line.substr(0, blank);
    const std::size_t colon = line.find(':');
    FormatStage stage;
    stage.name = cp437::fromUtf8(line.substr(blank + 1, colon == std::string::npos ? std::string::npos : colon - blank - 1));
    const std::string rest = colon == std::string::npos ? "" : line.substr(colon + 1);
    if (kind == "G" || kind == "Z") {
      stage.kind = kind == "G" ? StageKind::Groups : StageKind::SecondGroups;
      stage.groups = split(rest, ' ');
    } else if (kind == "F") {
      stage.kind = StageKind::FinalGroup;
      stage.groups = {""};
    } else if (kind[0] == 'L') {
      stage.kind = StageKind::LeaguePhase;
      stage.groups = {""};
      stage.matchesPerTeam = std::stoi(kind.substr(1));
    } else {
      stage.kind = StageKind::Knockout;
      stage.legs = kind == "K2" ? 2 : 1;
      stage.thirdPlace = kind == "P";
      const auto legs = split(rest, ';');
      for (std::size_t leg = 0; leg < legs.size(); ++leg)
        for (const std::string& entry : split(legs[leg], ',')) {
          FormatMatch m;
          const std::size_t space = entry.find(' ');
          const std::size_t dash = entry.find('-');
          m.number = std::stoi(entry.substr(0, space));
          m.stage = static_cast<int>(format.stages.size());
          m.leg = static_cast<int>(leg) + 1;
          m.home = entry.substr(space + 1, dash - space - 1);
          m.guest = entry.substr(dash + 1);
          if (m.home == "_") m.home.clear();
          if (m.guest == "_") m.guest.clear();
          format.matches.push_back(m);
        }
    }
    format.stages.push_back(stage);
  }
  return format;
}

const std::vector<TournamentFormat>& formats() {
  static const std::vector<TournamentFormat> all = [] {
    std::vector<TournamentFormat> v;
    for (const FormatText& f : kFormats) v.push_back(parseFormat(f));
    return v;
  }();
  return all;
}

bool digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "9/10": league places.
bool leaguePlaces(const std::string& p, std::vector<int>* places = nullptr) {
  if (p.find('/') == std::string::npos) return false;
  const auto parts = split(p, '/');
  if (parts.empty() || !std::all_of(parts.begin(), parts.end(), [](const std::string& x) { return digits(x) && x.size() <= 3; }))
    return false;
  if (places)
    for (const std::string& x : parts) places->push_back(std::stoi(x));
  return true;
}

// "W74" / "L101": the match number.
int matchReference(const std::string& p, char kind) {
  if (p.size() < 2 || p[0] != kind || !digits(p.substr(1)) || p.size() > 6) return 0;
  return std::stoi(p.substr(1));
}

// "3A/B/C/D/F": the groups.
bool thirdsPlaceholder(const std::string& p, std::string* groups = nullptr) {
  if (p.size() < 4 || p[0] != '3' || p.find('/') == std::string::npos) return false;
  std::string letters;
  for (std::size_t i = 1; i < p.size(); i += 2) {
    if (!std::isupper(static_cast<unsigned char>(p[i])) || (i + 1 < p.size() && p[i + 1] != '/')) return false;
    letters += p[i];
  }
  if (groups) *groups = letters;
  return true;
}

// "1A", "21": place and group name.
bool groupPlace(const std::string& p, int* place = nullptr, std::string* group = nullptr) {
  if (p.size() < 2 || p[0] < '1' || p[0] > '9' || p.find('/') != std::string::npos) return false;
  const std::string name = p.substr(1);
  if (!std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
    return false;
  if (place) *place = p[0] - '0';
  if (group) *group = name;
  return true;
}

bool groupKind(StageKind k) { return k == StageKind::Groups || k == StageKind::SecondGroups || k == StageKind::FinalGroup; }

// The latest group stage before `before` that has a group named `group`; -1 for none.
int groupStageOf(const Tournament& t, int before, const std::string& group) {
  for (int s = std::min(before, static_cast<int>(t.stages.size())) - 1; s >= 0; --s) {
    const Stage& st = t.stages[static_cast<std::size_t>(s)];
    if (!groupKind(st.kind)) continue;
    for (const TournamentGroup& g : st.groups)
      if (g.name == group) return s;
  }
  return -1;
}

int leaguePhaseStage(const Tournament& t, int before) {
  for (int s = std::min(before, static_cast<int>(t.stages.size())) - 1; s >= 0; --s)
    if (t.stages[static_cast<std::size_t>(s)].kind == StageKind::LeaguePhase) return s;
  return -1;
}

// A placeholder the results decide: a group place, a third's slot, a match's winner or
// loser (league places are drawn).
bool followsResults(const std::string& p) {
  return matchReference(p, 'W') || matchReference(p, 'L') || thirdsPlaceholder(p) || groupPlace(p);
}

bool hasResult(const TournamentMatch& m) { return m.score.fullTime || m.status == MatchStatus::Cancelled; }

// Resolves the sides of a tournament stage by stage; what a side names (a match, a
// group, the thirds) lies in an earlier stage, already resolved, and is computed once.
class Resolver {
 public:
  explicit Resolver(const Tournament& t) : t_(t) {
    for (std::size_t i = 0; i < t.matches.size(); ++i) indexOf_.emplace(t.matches[i].number, static_cast<int>(i));
  }

  // The team `side` of match `m` stands for, 0 while not decided. A side that follows
  // the results is decided anew while its match has none; a team entered with a result
  // stays, as does one drawn or given by the data without a placeholder.
  int resolve(const TournamentMatch& m, const MatchSide& side, const MatchSide& other) {
    if (t_.hasTeam(side.team) && (hasResult(m) || !followsResults(side.placeholder))) return side.team;
    return decided(m, side, other);
  }

  // The team the results give `side` of match `m`, whatever team it holds; 0 while
  // they do not decide it.
  int decided(const TournamentMatch& m, const MatchSide& side, const MatchSide& other) {
    const std::string& p = side.placeholder;
    const int won = matchReference(p, 'W'), lost = matchReference(p, 'L');
    if (won || lost) {
      const auto at = indexOf_.find(won ? won : lost);
      if (at == indexOf_.end()) return 0;
      const int stage = t_.matches[static_cast<std::size_t>(at->second)].stage;
      if (stage >= m.stage) return 0;
      for (const KnockoutTie& tie : ties(stage))
        if (std::find(tie.matches.begin(), tie.matches.end(), at->second) != tie.matches.end())
          return tie.state != TieState::Decided ? 0 : won ? tie.winner : tie.loser;
      return 0;
    }
    std::string groups;
    if (thirdsPlaceholder(p, &groups)) {
      int place = 0;
      std::string winnerGroup;
      if (!groupPlace(other.placeholder, &place, &winnerGroup) || place != 1) return 0;
      const int stage = groupStageOf(t_, m.stage, winnerGroup);
      if (stage < 0) return 0;
      for (const ThirdPlacePairing& pairing : pairings(stage))
        if (pairing.winner == other.placeholder && groups.find(pairing.thirdGroup) != std::string::npos)
          return pairing.thirdTeam;
      return 0;
    }
    int place = 0;
    std::string group;
    if (groupPlace(p, &place, &group)) {
      const int stage = groupStageOf(t_, m.stage, group);
      return stage < 0 ? 0 : groupPlaceTeam(table(stage, group), place);
    }
    return 0;
  }

 private:
  const std::vector<KnockoutTie>& ties(int stage) {
    auto at = ties_.find(stage);
    if (at == ties_.end()) at = ties_.emplace(stage, knockoutTies(t_, stage)).first;
    return at->second;
  }
  const GroupTable& table(int stage, const std::string& group) {
    const auto key = std::pair{stage, group};
    auto at = tables_.find(key);
    if (at == tables_.end()) at = tables_.emplace(key, groupTable(t_, stage, group)).first;
    return at->second;
  }
  const std::vector<ThirdPlacePairing>& pairings(int stage) {
    auto at = pairings_.find(stage);
    if (at == pairings_.end()) at = pairings_.emplace(stage, thirdPlacePairings(t_, stage)).first;
    return at->second;
  }

  const Tournament& t_;
  std::map<int, int> indexOf_;  // match number -> index, the first of a number
  std::map<int, std::vector<KnockoutTie>> ties_;
  std::map<std::pair<int, std::string>, GroupTable> tables_;
  std::map<int, std::vector<ThirdPlacePairing>> pairings_;
};

}  // namespace

const TournamentFormat* tournamentFormat(std::string_view ruleSet) {
  for (const TournamentFormat& f : formats())
    if (f.ruleSet == ruleSet) return &f;
  return nullptr;
}

int applyFormat(Tournament& t) {
  const TournamentFormat* format = tournamentFormat(t.ruleSet);
  if (!format) return 0;
  int written = 0;
  for (const FormatMatch& fm : format->matches) {
    const FormatStage& fs = format->stages[static_cast<std::size_t>(fm.stage)];
    for (TournamentMatch& m : t.matches) {
      if (m.number != fm.number || m.replay || m.stage < 0 || m.stage >= static_cast<int>(t.stages.size())) continue;
      const Stage& s = t.stages[static_cast<std::size_t>(m.stage)];
      if (s.kind != StageKind::Knockout || s.name != fs.name || (s.legs == 2 ? m.round : 1) != fm.leg) continue;
      for (const auto& [side, placeholder] : {std::pair{&m.home, &fm.home}, std::pair{&m.guest, &fm.guest}})
        if (!placeholder->empty()) {
          side->placeholder = *placeholder;
          ++written;
        }
    }
  }
  return written;
}

Tournament tournamentFromFormat(const TournamentFormat& format) {
  Tournament t;
  t.ruleSet = format.ruleSet;
  for (const FormatStage& fs : format.stages) {
    Stage s;
    s.kind = fs.kind;
    s.name = fs.name;
    s.legs = fs.legs;
    s.matchesPerTeam = fs.matchesPerTeam;
    s.thirdPlace = fs.thirdPlace;
    for (const std::string& g : fs.groups) s.groups.push_back({g, {}});
    t.stages.push_back(s);
  }
  std::vector<FormatMatch> matches = format.matches;
  std::stable_sort(matches.begin(), matches.end(), [](const FormatMatch& a, const FormatMatch& b) { return a.number < b.number; });
  for (const FormatMatch& fm : matches) {
    TournamentMatch m;
    m.stage = fm.stage;
    m.round = fm.leg;
    m.number = fm.number;
    m.home.placeholder = fm.home;
    m.guest.placeholder = fm.guest;
    t.matches.push_back(m);
  }
  return t;
}

namespace {

constexpr int kNewGroupTeams = 4;
// Match day by match day, the places in a group of four that meet (home first).
constexpr std::array<std::array<std::pair<int, int>, 2>, 3> kGroupOfFour{{
    {{{1, 2}, {3, 4}}},
    {{{1, 3}, {4, 2}}},
    {{{4, 1}, {2, 3}}},
}};

bool fitsNewWorldCup(const TournamentFormat& f) {
  if (f.ruleSet.rfind("FIFA-WM ", 0) != 0 || f.stages.empty() || f.stages[0].kind != StageKind::Groups) return false;
  for (std::size_t s = 1; s < f.stages.size(); ++s)
    if (f.stages[s].kind != StageKind::Knockout) return false;
  int lowest = INT_MAX;
  std::vector<bool> fixed(f.stages.size(), false);
  for (const FormatMatch& m : f.matches) {
    if (m.home.empty() || m.guest.empty()) return false;
    lowest = std::min(lowest, m.number);
    fixed[static_cast<std::size_t>(m.stage)] = true;
  }
  for (std::size_t s = 1; s < f.stages.size(); ++s)
    if (!fixed[s]) return false;
  // Six matches a group of four, then the knockout matches.
  const int groupMatches = static_cast<int>(f.stages[0].groups.size()) * 6;
  return lowest == groupMatches + 1 && f.matches.size() > 0;
}

}  // namespace

std::vector<const TournamentFormat*> newWorldCupFormats() {
  std::vector<const TournamentFormat*> out;
  for (const TournamentFormat& f : formats())
    if (fitsNewWorldCup(f)) out.push_back(&f);
  std::reverse(out.begin(), out.end());
  return out;
}

std::vector<std::string> drawPlaces(const TournamentFormat& format) {
  std::vector<std::string> out;
  if (format.stages.empty()) return out;
  for (const std::string& g : format.stages[0].groups)
    for (int k = 1; k <= kNewGroupTeams; ++k) out.push_back(g + (digits(g) ? "-" : "") + std::to_string(k));
  return out;
}

Tournament newWorldCup(const TournamentFormat& format, int year, const std::vector<std::string>& names) {
  Tournament t = tournamentFromFormat(format);
  t.title = "Fu\xE1" "ball-WM " + std::to_string(year);
  t.fileName = "WM" + std::to_string(year) + kTournamentFileSuffix;
  // The table of national teams by the name a German statistician uses.
  std::map<std::string, const ClubNames*> known;
  for (const auto& [dataName, team] : builtInTeamTable())
    if (!team.code.empty()) known.emplace(team.longName, &team);
  for (const std::string& name : names) {
    TournamentTeam team;
    team.longName = name.substr(0, kTeamLongNameWidth);
    if (const auto k = known.find(team.longName); k != known.end()) {
      team.label = k->second->label;
      team.code = k->second->code;
    } else {
      team.label = team.longName.substr(0, kTeamLabelWidth);
    }
    t.teams.push_back(team);
  }
  std::vector<TournamentGroup>& groups = t.stages[0].groups;
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (int k = 1; k <= kNewGroupTeams; ++k) groups[g].teams.push_back(static_cast<int>(g) * kNewGroupTeams + k);
  std::vector<TournamentMatch> groupMatches;
  for (std::size_t day = 0; day < kGroupOfFour.size(); ++day)
    for (const TournamentGroup& g : groups)
      for (const auto& [home, guest] : kGroupOfFour[day]) {
        TournamentMatch m;
        m.stage = 0;
        m.group = g.name;
        m.round = static_cast<int>(day) + 1;
        m.number = static_cast<int>(groupMatches.size()) + 1;
        m.home.team = g.teams[static_cast<std::size_t>(home - 1)];
        m.guest.team = g.teams[static_cast<std::size_t>(guest - 1)];
        groupMatches.push_back(m);
      }
  t.matches.insert(t.matches.begin(), groupMatches.begin(), groupMatches.end());
  return t;
}

std::string placeholderText(const std::string& p) {
  if (const int n = matchReference(p, 'W')) return "Sieger Spiel " + std::to_string(n);
  if (const int n = matchReference(p, 'L')) return "Verlierer Spiel " + std::to_string(n);
  if (leaguePlaces(p)) return "Platz " + p;
  int place = 0;
  std::string group;
  if (!thirdsPlaceholder(p) && groupPlace(p, &place, &group) && digits(group))
    return std::to_string(place) + ". Gruppe " + group;
  return p;
}

namespace {

// Resolves `t` stage by stage (a side names matches and groups of earlier stages
// only); `open` too: also the sides without a team yet. Where a side of a match with a
// result holds another team than the results now give, `conflicts` gets it.
Tournament resolvedSides(const Tournament& t, bool open, std::vector<SideConflict>* conflicts = nullptr) {
  Tournament out = t;
  Resolver resolver(out);
  for (std::size_t s = 0; s < out.stages.size(); ++s) {
    std::vector<std::pair<std::size_t, std::pair<int, int>>> found;
    for (std::size_t i = 0; i < out.matches.size(); ++i) {
      const TournamentMatch& m = out.matches[i];
      if (m.stage != static_cast<int>(s)) continue;
      auto side = [&](const MatchSide& own, const MatchSide& other, bool home) {
        if (!open && !out.hasTeam(own.team)) return own.team;
        if (conflicts && out.hasTeam(own.team) && hasResult(m) && followsResults(own.placeholder))
          if (const int now = resolver.decided(m, own, other); now != 0 && now != own.team)
            conflicts->push_back({static_cast<int>(i), home, own.team, now});
        return resolver.resolve(m, own, other);
      };
      found.push_back({i, {side(m.home, m.guest, true), side(m.guest, m.home, false)}});
    }
    for (const auto& [i, teams] : found) {
      out.matches[i].home.team = teams.first;
      out.matches[i].guest.team = teams.second;
    }
  }
  return out;
}

}  // namespace

Tournament withResolvedSides(const Tournament& t) { return resolvedSides(t, true); }

void refreshResolvedSides(Tournament& t) { t = resolvedSides(t, false); }

std::vector<SideConflict> sideConflicts(const Tournament& t) {
  std::vector<SideConflict> out;
  resolvedSides(t, true, &out);
  return out;
}

std::vector<int> sideCandidates(const Tournament& t, int matchIndex, bool home) {
  if (matchIndex < 0 || matchIndex >= static_cast<int>(t.matches.size())) return {};
  const TournamentMatch& m = t.matches[static_cast<std::size_t>(matchIndex)];
  const MatchSide& side = home ? m.home : m.guest;
  if (t.hasTeam(side.team)) return {side.team};
  std::vector<int> places;
  if (!leaguePlaces(side.placeholder, &places)) return {};
  const int stage = leaguePhaseStage(t, m.stage);
  if (stage < 0) return {};
  const GroupTable table = groupTable(t, stage, "");
  std::vector<int> out;
  for (int p : places) {
    const int team = groupPlaceTeam(table, p);
    if (team == 0) return {};
    out.push_back(team);
  }
  return out;
}

std::string sideLabel(const Tournament& t, int matchIndex, bool home) {
  if (matchIndex < 0 || matchIndex >= static_cast<int>(t.matches.size())) return "offen";
  const TournamentMatch& m = t.matches[static_cast<std::size_t>(matchIndex)];
  const MatchSide& side = home ? m.home : m.guest;
  if (t.hasTeam(side.team)) return tournamentTeamName(t, side.team);
  if (!side.placeholder.empty()) return placeholderText(side.placeholder);
  return "offen";
}

}  // namespace tabulon
