#include "world_cup/wm_program.h"

#include <algorithm>

#include "framework/background.h"
#include "framework/files.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "framework/line_screen.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "season/group_screen.h"
#include "season/knockout_lines.h"
#include "season/tournament_entry.h"
#include "season/tournament_format.h"
#include "season/tournament_list.h"
#include "season/tournament_scorers.h"
#include "world_cup/new_world_cup.h"
#include "world_cup/world_cup_menu.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr const char* kTitle = " FUSSBALL-WELTMEISTERSCHAFT ";
constexpr const char* kListTitle = " FUSSBALL-WM ";
const GroupScreenHelp kGroupHelp{"wmgruppen", "wmgruppe", "wmdritte"};
const GroupScreenHelp kFinalRoundHelp{"wmfinal", "wmgruppe", "wmdritte"};

// Row 1 as the launcher writes a module's title: WM is started without one.
void writeTitle(Context& ctx) {
  ctx.console().fill(1, 15, 66, ' ', normalAttr(ctx));
  ctx.console().print(1, 19, kTitle, normalAttr(ctx));
}

bool selectWorldCup(TournamentSession& m) {
  TournamentListRequest req;
  req.kind = TournamentKind::WorldCup;
  req.title = kListTitle;
  req.question = {" Bitte wählen Sie die", " Weltmeisterschaft,", " die gezeigt werden", " soll."};
  req.helpTopic = kWorldCupHelpTopic;
  return selectSessionTournament(m, req);
}

// A screen of WM's lines under "<title>   <what>": " Menü " goes back, the print job is
// "TABULON <what>", the text file WM + `kind` + the file's suffix (without the margin,
// as WM's other files).
LineScreen worldCupLines(const TournamentSession& m, const std::string& what, const char* kind,
                         const std::string& fileWhat, const char* help) {
  LineScreen screen;
  screen.heading = m.tournament.title + "   " + what;
  screen.positionMark = true;
  screen.printTitle = "TABULON " + what;
  screen.fileName = tournamentTextFileName(m.tournament, kind);
  screen.what = fileWhat;
  screen.fileMargin = false;
  screen.back = {" Menü ", 'M', ""};
  screen.help = help;
  return screen;
}

void showScorers(TournamentSession& m) {
  const ScorerTable table = scorerTable(m.tournament);
  std::vector<std::string> lines = scorerLines(m.tournament, table);
  LineScreen screen = worldCupLines(m, "Torschützen"_cp, "TS", "Die Torschützenliste"_cp, "wmtore");
  screen.header = lines.front();
  screen.lines.assign(lines.begin() + 1, lines.end());
  showLineScreen(m.ctx, screen);
}

void showSchedule(TournamentSession& m) {
  const std::vector<std::string> lines = fixtureLines(m.tournament);
  LineScreen screen = worldCupLines(m, "Spielplan", "SP", "Der Spielplan", "wmspielplan");
  screen.header = lines.front();
  screen.lines.assign(lines.begin() + 1, lines.end());
  // It opens at the next match without a result (the lines go by match number).
  std::vector<int> numbers;
  for (const TournamentMatch& x : m.tournament.matches)
    if (!x.score.fullTime && x.status == MatchStatus::Normal) numbers.push_back(x.number);
  if (!numbers.empty()) {
    const int next = *std::min_element(numbers.begin(), numbers.end());
    int before = 0;
    for (const TournamentMatch& x : m.tournament.matches) before += x.number < next ? 1 : 0;
    screen.first = before;
  }
  showLineScreen(m.ctx, screen);
}

// The bracket, then every knockout round with its ties and how each was decided.
void showBracket(TournamentSession& m) {
  const Tournament resolved = withResolvedSides(m.tournament);
  LineScreen screen = worldCupLines(m, "K.-o.-Runde", "KO", "Die K.-o.-Runde", "wmko");
  screen.lines = bracketLines(m.tournament, kLineScreenWidth);
  screen.keepParagraphs = true;
  for (std::size_t i = 0; i < resolved.stages.size(); ++i) {
    if (resolved.stages[i].kind != StageKind::Knockout) continue;
    if (!screen.lines.empty()) screen.lines.push_back("");
    for (const std::string& line : knockoutRoundLines(resolved, static_cast<int>(i))) screen.lines.push_back(line);
  }
  showLineScreen(m.ctx, screen);
}

// Whether DATEN holds a World Cup file; true also where DATEN is not there, which the
// list reports.
bool anyWorldCup(const Context& ctx) {
  std::error_code ec;
  const std::filesystem::path dir = ctx.workDir / "DATEN";
  return !std::filesystem::is_directory(dir, ec) || !findFiles(dir, kWorldCupPattern).empty();
}

enum class MenuExit { List, Load, Leave };

MenuExit worldCupMenuLoop(TournamentSession& m) {
  Context& ctx = m.ctx;
  int selection = 1;
  for (;;) {
    const std::vector<WorldCupMenuEntry> menu = worldCupMenu(m.tournament);
    std::vector<MenuItem> items;
    for (const WorldCupMenuEntry& e : menu) items.push_back({e.text.c_str(), e.hotkey, e.help});
    backgroundRedraw(ctx);
    ctx.block.windowDepth = 0;
    const int chosen = popupChoice(ctx, items, {6, 39, "[ " + m.tournament.title.substr(0, 15) + " ]", true}, selection);
    if (chosen == 0) return MenuExit::List;
    selection = chosen;
    const WorldCupMenuEntry& e = menu[static_cast<std::size_t>(selection - 1)];
    switch (e.item) {
      case WorldCupItem::Groups: showGroupOverview(m, e.stage, kGroupHelp); break;
      case WorldCupItem::Thirds: showThirdPlaced(m, e.stage, kGroupHelp); break;
      case WorldCupItem::FinalRound: showGroupOverview(m, e.stage, kFinalRoundHelp); break;
      case WorldCupItem::Schedule: showSchedule(m); break;
      case WorldCupItem::Bracket: showBracket(m); break;
      case WorldCupItem::Scorers: showScorers(m); break;
      case WorldCupItem::Entry:
        m.helpTopic = "wmeingabe";
        enterTournamentResults(m, {.byGroup = true, .scorers = true});
        break;
      case WorldCupItem::New:
        if (makeNewWorldCup(m)) selection = 1;
        break;
      case WorldCupItem::Load: m.startFlag = false; return MenuExit::Load;
      case WorldCupItem::Leave: return MenuExit::Leave;
    }
  }
}

}  // namespace

ProgramOutcome runWorldCupModule(TournamentSession& m) {
  return runModule(m.ctx, [&m] {
    writeTitle(m.ctx);
    // Without any World Cup in DATEN, the first is made new and shown at once.
    bool loaded = anyWorldCup(m.ctx) ? selectWorldCup(m) : makeNewWorldCup(m);
    while (loaded && worldCupMenuLoop(m) != MenuExit::Leave) loaded = selectWorldCup(m);
    // TABULON's main menu plain: no pop-up of a module that ran before WM.
    m.ctx.block.moduleCode = 0;
  });
}

ProgramOutcome runWorldCup(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  TournamentSession m(ctx);
  if (!startGuard(ctx)) return {};
  return runWorldCupModule(m);
}

}  // namespace tabulon
