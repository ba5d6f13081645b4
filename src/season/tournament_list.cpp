#include "season/tournament_list.h"

#include <algorithm>

#include "framework/files.h"
#include "framework/padding.h"
#include "framework/screen.h"
#include "season/season_list.h"
#include "season/tournament_file.h"

namespace tabulon {

namespace {

// The year of "CL2024.TUR"; 0 for another name.
int yearOf(const std::string& name) {
  if (name.size() < 6) return 0;
  int year = 0;
  for (std::size_t i = 2; i < 6; ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    year = year * 10 + (name[i] - '0');
  }
  return year;
}

}  // namespace

const char* tournamentFilePattern(TournamentKind kind) {
  return kind == TournamentKind::ChampionsLeague ? kChampionsLeaguePattern : kWorldCupPattern;
}

TournamentFiles tournamentFiles(const std::vector<std::string>& namesInDaten, TournamentKind kind, Date today) {
  TournamentFiles f;
  for (const std::string& n : namesInDaten)
    if (wildcardMatch(tournamentFilePattern(kind), n)) f.names.push_back(n);
  std::sort(f.names.begin(), f.names.end());
  if (f.names.empty()) return f;
  f.preselected = static_cast<int>(f.names.size()) - 1;
  if (kind == TournamentKind::ChampionsLeague) {
    const int running = today.month < 7 ? today.year - 1 : today.year;
    int best = -1;
    for (std::size_t i = 0; i < f.names.size(); ++i) {
      const int y = yearOf(f.names[i]);
      if (y == running) best = static_cast<int>(i);
      if (y < running && (best < 0 || yearOf(f.names[static_cast<std::size_t>(best)]) < y)) best = static_cast<int>(i);
    }
    f.preselected = best < 0 ? 0 : best;
  }
  return f;
}

bool selectTournamentFile(Context& ctx, const TournamentListRequest& req, Tournament& tournament, LineList& files) {
  DatenListRequest list;
  list.title = req.title;
  list.question = req.question;
  list.helpTopic = req.helpTopic;
  list.pattern = tournamentFilePattern(req.kind);
  list.startFlag = req.startFlag;
  list.preselect = [&](const LineList& listed, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(trimmed(listed[i]));
    int selected = tournamentFiles(names, req.kind, ctx.p.clock.today()).preselected + 1;
    for (int i = 1; i <= count && !req.preselect.empty(); ++i)
      if (names[static_cast<std::size_t>(i - 1)] == req.preselect) selected = i;
    return selected;
  };
  list.confirm = [&](const std::string& name) {
    std::string why;
    if (loadTournament(tournament, name, ctx.workDir, req.asRead, &why)) return true;
    warningBeep(ctx);
    MessageBoxRequest box;
    box.lines = tournamentLoadFailureLines(name, why);
    box.alert = true;
    messageBox(ctx, box);
    return false;
  };
  return chooseDatenFile(ctx, list, files);
}

bool selectSessionTournament(TournamentSession& s, TournamentListRequest req) {
  req.startFlag = s.startFlag;
  req.preselect = s.startFlag ? "" : s.tournament.fileName;
  req.asRead = &s.asRead;
  return selectTournamentFile(s.ctx, req, s.tournament, s.files);
}

}  // namespace tabulon
