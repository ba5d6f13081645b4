#include "prediction_game/tips_screen.h"

#include <algorithm>
#include <array>

#include "framework/line_output.h"
#include "framework/goal_fields.h"
#include "framework/input.h"
#include "framework/menus.h"
#include "framework/numeric_template.h"
#include "framework/output_screen.h"
#include "framework/padding.h"
#include "framework/screen.h"
#include "framework/unsaved_entries.h"
#include "platform/cp437.h"
#include "prediction_game/round_file.h"
#include "prediction_game/toto_lines.h"
#include "season/tip_standings.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kBarRow = 25;
// One player's screen: the pairings as E shows them, the tip where E has the result.
constexpr int kFirstLineRow = 8, kMarkerColumn = 7, kLineColumn = 9, kTipColumn = 55, kResultColumn = 61,
              kPointsColumn = 68;
// The sheet: names from column 3, the matches 6 columns apart; players from row 8.
constexpr int kSheetFirstRow = 8, kSheetRows = 15, kSheetNameColumn = 3;
// A tournament's round of more matches than the screen holds scrolls: lines on one
// player's screen, columns on the sheet.
constexpr int kVisibleLines = 13;

constexpr std::array<MenuItem, 4> kPlayerBar{{
    {" Speichern ", 'S', ""},
    {" Löschen ", 'L', ""},
    {" Spieltag ", 'T', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 4> kPlayerBarColumns{4, 17, 28, 40};
constexpr std::array<MenuItem, 5> kSheetBar{{
    {" Speichern ", 'S', ""},
    {" Löschen ", 'L', ""},
    {" Leerbogen ", 'B', ""},
    {" Spieltag ", 'T', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 5> kSheetBarColumns{4, 17, 28, 41, 53};
constexpr MenuItem kTargets[] = {{" Ausgabe auf DRucker ", 'R', ""}, {" Ausgabe in Datei    ", 'D', ""}};

// A left click on a goal field; the target is in TipsScreen::clicked.
const Key kFieldClick = extendedKey('\xF0');

struct TipLine : GoalFields {
  int player = 0;
  TipKey key;
  bool hadTip = false;
  // Typed over, corrected or cleared: only such a line changes the round.
  bool edited() const { return (cleared && hadTip) || typedOver(); }
};

enum class TipsExit { Saved, Players, Day, Menu };

struct TipsScreen {
  TotoModule& m;
  int day = 1;
  int player = 0;  // 0: the sheet of all players
  std::vector<TipLine> lines;
  GoalCursor cursor;
  int firstRow = 0;    // the sheet: the first player row shown
  int firstMatch = 0;  // the sheet: the first match column shown
  int firstLine = 0;   // one player's screen: the first match line shown
  std::optional<std::pair<int, GoalField>> clicked;

  Context& ctx() const { return m.ctx; }
  const TipMatchDay& matchDay() const { return m.schedule.days[static_cast<std::size_t>(day - 1)]; }
  int matches() const { return static_cast<int>(matchDay().matches.size()); }
  bool sheet() const { return player == 0; }
  int step() const { return sheet() ? std::max(1, matches()) : 1; }
  int count() const { return static_cast<int>(lines.size()); }
  bool changed() const { return std::any_of(lines.begin(), lines.end(), [](const TipLine& l) { return l.edited(); }); }
  // The sheet's name column: as wide as the matches leave room for, 12 to 20; the
  // match columns that fit beside it.
  int nameWidth() const { return std::clamp(75 - 6 * matches(), 12, 20); }
  int visibleMatches() const { return std::min(matches(), (76 - nameWidth()) / 6); }
  int sheetMatchColumn(int k) const { return kSheetNameColumn + nameWidth() + 2 + 6 * (k - firstMatch); }
  int visibleLines() const { return std::min(count(), kVisibleLines); }
};

void fillLines(TipsScreen& s) {
  s.lines.clear();
  const int players = static_cast<int>(s.m.round.players.size());
  int firstOpen = -1;
  for (int p = s.sheet() ? 1 : s.player; p <= (s.sheet() ? players : s.player); ++p)
    for (const TipMatch& match : s.matchDay().matches) {
      TipLine l;
      l.player = p;
      l.key = match.key;
      if (const GoalPair* tip = s.m.round.tip(p, match.key)) {
        l.startHome = std::to_string(tip->home);
        l.startGuest = std::to_string(tip->guest);
        l.hadTip = true;
      }
      l.homeGoals = l.startHome;
      l.guestGoals = l.startGuest;
      l.locked = match.played;
      if (firstOpen < 0 && !l.locked) firstOpen = s.count();
      s.lines.push_back(std::move(l));
    }
  s.cursor = GoalCursor{std::max(firstOpen, 0), GoalField::Home, true};
}

TipRound applied(const TipsScreen& s) {
  TipRound round = s.m.round;
  for (const TipLine& l : s.lines) {
    if (!l.edited()) continue;
    const TipSlot slot{l.player, l.key};
    if (l.homeGoals.empty()) round.tips.erase(slot);
    else round.tips[slot] = {std::stoi(l.homeGoals), std::stoi(l.guestGoals)};
  }
  return round;
}

const std::string& playerName(const TipsScreen& s, int player) {
  return s.m.round.players[static_cast<std::size_t>(player - 1)].name;
}

void drawHeading(const TipsScreen& s) {
  Console& con = s.ctx().console();
  const std::uint8_t text = makeAttr(0, 7);
  con.print(3, 4, s.m.schedule.title, text);
  std::string day = s.matchDay().name;
  if (!s.matchDay().date.empty()) day += " am " + s.matchDay().date;
  con.print(4, 4, day + "   " + (s.sheet() ? "Tippbogen: alle Mitspieler" : "Tipps von " + playerName(s, s.player)), text);
}

std::uint8_t lineAttr(int i) { return makeAttr(0, i % 2 == 1 ? 3 : 7); }

void drawPlayerLine(const TipsScreen& s, int i) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const TipLine& l = s.lines[static_cast<std::size_t>(i)];
  const TipMatch& match = s.matchDay().matches[static_cast<std::size_t>(i)];
  const int row = kFirstLineRow + i - s.firstLine;
  const bool current = i == s.cursor.current;
  const std::uint8_t box = makeAttr(0, 7), attr = lineAttr(1);
  con.fill(row, kMarkerColumn - 1, 70, ' ', box);
  con.setCell(row, kMarkerColumn, {static_cast<std::uint8_t>(current ? '\x10' : ' '), box});
  con.print(row, kLineColumn, " " + fixedWidth(match.home, 20) + " - " + fixedWidth(match.guest, 20) + " ", attr);
  // A played match's tip stands greyed: it cannot be typed any more.
  const std::uint8_t goals = l.locked ? makeAttr(8, 7) : makeAttr(15, 7);
  drawGoalFields(con, row, kTipColumn, l, current ? std::optional(s.cursor.field) : std::nullopt, s.cursor.fresh, goals,
                 box);
  if (match.played) con.print(row, kResultColumn, resultCells(match.shownUnder(s.m.round.rule)), makeAttr(15, 7));
  const auto result = match.countsAgainst(s.m.round.rule);
  if (result && !l.homeGoals.empty() && !l.guestGoals.empty()) {
    const TipScore score = scoreTip(s.m.round.rule, {std::stoi(l.homeGoals), std::stoi(l.guestGoals)}, *result);
    con.print(row, kPointsColumn, formatTemplate("## P.", {double(score.points)}), box);
  }
}

void drawSheetRows(TipsScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const int players = static_cast<int>(s.m.round.players.size());
  const int currentRow = s.cursor.current / s.step();
  if (currentRow < s.firstRow) s.firstRow = currentRow;
  if (currentRow >= s.firstRow + kSheetRows) s.firstRow = currentRow - kSheetRows + 1;
  const int currentMatch = s.cursor.current % s.step();
  if (currentMatch < s.firstMatch) s.firstMatch = currentMatch;
  if (currentMatch >= s.firstMatch + s.visibleMatches()) s.firstMatch = currentMatch - s.visibleMatches() + 1;
  const std::uint8_t box = makeAttr(0, 7), text = makeAttr(0, 7);
  const int lastMatch = s.firstMatch + s.visibleMatches();
  // The matches' labels on top, the results under them.
  for (int row = 5; row <= 7; ++row) con.fill(row, 2, 78, ' ', box);
  con.print(6, kSheetNameColumn, "Mitspieler", makeAttr(15, 7));
  for (int k = s.firstMatch; k < lastMatch; ++k) {
    const TipMatch& match = s.matchDay().matches[static_cast<std::size_t>(k)];
    const int col = s.sheetMatchColumn(k);
    con.print(5, col, match.homeLabel, makeAttr(15, 7));
    con.print(6, col, "-" + match.guestLabel.substr(0, 4), makeAttr(15, 7));
    if (match.played) con.print(7, col, resultCells(match.shownUnder(s.m.round.rule)), text);
  }
  if (s.firstMatch > 0) con.setCell(6, kSheetNameColumn + s.nameWidth(), {'\x11', text});
  if (lastMatch < s.matches()) con.setCell(6, 79, {'\x10', text});
  for (int r = 0; r < kSheetRows; ++r) {
    const int row = kSheetFirstRow + r, p = s.firstRow + r;
    con.fill(row, 2, 78, ' ', box);
    if (p >= players) continue;
    con.print(row, kSheetNameColumn, fixedWidth(playerName(s, p + 1), static_cast<std::size_t>(s.nameWidth())),
              p == currentRow ? highlightAttr(ctx) : lineAttr(p + 1));
    for (int k = s.firstMatch; k < lastMatch; ++k) {
      const int i = p * s.step() + k;
      const TipLine& l = s.lines[static_cast<std::size_t>(i)];
      const bool here = i == s.cursor.current;
      drawGoalFields(con, row, s.sheetMatchColumn(k), l, here ? std::optional(s.cursor.field) : std::nullopt,
                     s.cursor.fresh, l.locked ? makeAttr(8, 7) : makeAttr(15, 7), box);
    }
  }
  con.fill(23, 4, 40, ' ', box);
  if (players > kSheetRows)
    con.print(23, 4, formatTemplate("Mitspieler ## bis ## von ##", {double(s.firstRow + 1),
                                                                     double(std::min(players, s.firstRow + kSheetRows)),
                                                                     double(players)}),
              box);
}

void drawLines(TipsScreen& s) {
  if (s.sheet()) {
    drawSheetRows(s);
    return;
  }
  const int visible = s.visibleLines();
  if (s.cursor.current < s.firstLine) s.firstLine = s.cursor.current;
  if (s.cursor.current >= s.firstLine + visible) s.firstLine = s.cursor.current - visible + 1;
  for (int i = s.firstLine; i < s.firstLine + visible; ++i) drawPlayerLine(s, i);
  if (s.count() > visible)
    s.ctx().console().print(7, 60, formatTemplate(" ##-## von ## ", {double(s.firstLine + 1), double(s.firstLine + visible),
                                                                      double(s.count())}),
                            makeAttr(0, 7));
}

void drawScreen(TipsScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  drawOutputFrame(ctx);
  drawHeading(s);
  const std::uint8_t text = makeAttr(0, 7);
  if (s.sheet()) {
    drawHotkeyBar(ctx, kBarRow, kSheetBar, kSheetBarColumns);
  } else {
    plainBox(ctx, 7, 6, kFirstLineRow + s.visibleLines(), 77);
    con.print(6, kTipColumn, "Tipp", text);
    con.print(6, kResultColumn + 1, "Erg.", text);
    con.print(6, kPointsColumn, "Pkt.", text);
    drawHotkeyBar(ctx, kBarRow, kPlayerBar, kPlayerBarColumns);
    const int row = kFirstLineRow + s.visibleLines() + 2;
    con.print(row, 5, " Tore 0 bis 99   Enter, Tab, : nächstes Feld   \x18 \x19 Paarung   \x1b \x1a Feld"_cp, text);
    con.print(row + 1, 5, " Rücktaste korrigiert   Esc zurück zur Spielerliste"_cp, text);
  }
  drawLines(s);
}

Key mapClick(TipsScreen& s) {
  const Context& ctx = s.ctx();
  const int row = ctx.mouse.row, col = ctx.mouse.col;
  if (row == kBarRow)
    return s.sheet() ? hotkeyBarClick(ctx, kBarRow, kSheetBar, kSheetBarColumns)
                     : hotkeyBarClick(ctx, kBarRow, kPlayerBar, kPlayerBarColumns);
  auto fieldAt = [&](int homeColumn) -> std::optional<GoalField> {
    if (col == homeColumn || col == homeColumn + 1) return GoalField::Home;
    if (col == homeColumn + 3 || col == homeColumn + 4) return GoalField::Guest;
    return std::nullopt;
  };
  if (s.sheet()) {
    const int p = s.firstRow + row - kSheetFirstRow;
    if (row < kSheetFirstRow || row >= kSheetFirstRow + kSheetRows || p >= static_cast<int>(s.m.round.players.size()))
      return {};
    for (int k = s.firstMatch; k < s.firstMatch + s.visibleMatches(); ++k)
      if (const auto field = fieldAt(s.sheetMatchColumn(k))) {
        s.clicked = {{p * s.step() + k, *field}};
        return kFieldClick;
      }
    return {};
  }
  const int i = row - kFirstLineRow + s.firstLine;
  if (row < kFirstLineRow || row >= kFirstLineRow + s.visibleLines() || i >= s.count()) return {};
  if (const auto field = fieldAt(kTipColumn)) {
    s.clicked = {{i, *field}};
    return kFieldClick;
  }
  return {};
}

void refusePlayed(Context& ctx) {
  showMessage(ctx, {"Das Spiel ist schon gespielt", "Ein Tipp ist nicht mehr möglich."_cp, "Taste ..."}, true);
}

// Writes the tips into the round's file. False, with the screen and the typed tips as
// they were, when a tip is half typed (the cursor goes to it), nothing changed, the
// file changed on disk since it was read, or the write fails.
bool save(TipsScreen& s) {
  Context& ctx = s.ctx();
  for (int i = 0; i < s.count(); ++i) {
    const TipLine& l = s.lines[static_cast<std::size_t>(i)];
    if (!l.halfTyped()) continue;
    s.cursor = {i, l.homeGoals.empty() ? GoalField::Home : GoalField::Guest, true};
    drawLines(s);
    showMessage(ctx, {"Der Tipp ist unvollständig: bitte beide"_cp, "Tore eingeben oder den Tipp löschen (L)."_cp,
                      "Taste ..."},
                true);
    return false;
  }
  if (!s.changed()) {
    showMessage(ctx, {"Es wurde kein Tipp geändert."_cp, "Die Datei bleibt, wie sie ist.", "Taste ..."}, false);
    return false;
  }
  if (!saveRound(s.m, applied(s))) {
    drawScreen(s);
    return false;
  }
  const GoalCursor cursor = s.cursor;
  fillLines(s);
  s.cursor = {cursor.current, cursor.field, true};
  const std::string whose = s.sheet() ? "Die Tipps aller Mitspieler" : "Die Tipps von " + playerName(s, s.player);
  showMessage(ctx,
              {whose + (s.m.overTournament ? " (" + s.matchDay().label + ")" : " zum " + std::to_string(s.day) + ". Spieltag"),
               "sind in DATEN/" + roundFileName(s.m) + " gespeichert.",
               "Taste ..."},
              false);
  return true;
}

// Leaving with tips not saved asks first. True when the screen may be left.
bool mayLeave(TipsScreen& s) { return mayLeaveScreen(s.ctx(), s.changed(), [&s] { return save(s); }); }

void blankSheet(TipsScreen& s) {
  Context& ctx = s.ctx();
  const int target = popupChoice(ctx, kTargets, 16, 29, 1);
  if (target == 0) return;
  const std::vector<std::string> lines = blankSheetLines(s.m.round, s.m.schedule, s.day);
  if (target == 1) printLines(ctx, "TABULON Tippbogen " + s.m.competition, lines);
  else fileLines(ctx, tipTextFileName(s.m.round.competition), "Der Tippbogen", lines);
}

TipsExit typeTips(TotoModule& m, int day, int player) {
  Context& ctx = m.ctx;
  TipsScreen s{m, day, player, {}, {}, 0, 0, 0, std::nullopt};
  fillLines(s);
  UnsavedEntries unsaved(ctx, {.pending = [&s] { return s.changed(); },
                               .save = [&s] {
                                 if (!save(s)) throw SaveRefused{};
                               }});
  drawScreen(s);
  const int n = s.count();
  auto at = [&s](int i) -> GoalFields& { return s.lines[static_cast<std::size_t>(i)]; };
  for (;;) {
    drawLines(s);
    s.clicked.reset();
    const Key key = standardKeyRead(ctx, [&s](Context&) { return mapClick(s); });
    if (key == kFieldClick) {
      if (s.clicked) s.cursor = {s.clicked->first, s.clicked->second, true};
      continue;
    }
    const FormKey used = handleGoalKey(s.cursor, n, at, key, s.step());
    if (used == FormKey::Taken) continue;
    if (used == FormKey::Refused) {
      warningBeep(ctx);
      continue;
    }
    if (used == FormKey::Locked) {
      refusePlayed(ctx);
      continue;
    }
    const char letter = hotkeyLetter(key);
    if (letter == 'S') {
      if (save(s)) return TipsExit::Saved;
    } else if (letter == 'L' && n > 0) {
      if (!clearGoalLine(s.cursor, s.lines[static_cast<std::size_t>(s.cursor.current)])) refusePlayed(ctx);
    } else if (letter == 'B' && s.sheet()) {
      blankSheet(s);
      drawScreen(s);
    } else if (letter == 'T') {
      if (mayLeave(s)) return TipsExit::Day;
    } else if (letter == 'M') {
      if (mayLeave(s)) return TipsExit::Menu;
    } else if (key == keys::kEsc) {
      if (mayLeave(s)) return TipsExit::Players;
    } else {
      warningBeep(ctx);
    }
  }
}

int chooseDay(TotoModule& m, int preselected) {
  std::vector<std::string> entries;
  for (int d = 1; d <= m.schedule.dayCount(); ++d) {
    if (!m.overTournament) {
      entries.push_back('\xFF' + formatTemplate("##. SpTg", {double(d)}) + '\xFF');
      continue;
    }
    // A tournament's rounds by name, 20 wide (two columns of the list).
    entries.push_back(fixedWidth(m.schedule.days[static_cast<std::size_t>(d - 1)].label, 20));
  }
  return chooseOutputEntry(m.ctx,
                           m.overTournament
                               ? std::array<const char*, 4>{" Bitte wählen Sie die", " Runde aus, deren", " Tipps eingegeben", " werden sollen."}
                               : std::array<const char*, 4>{" Bitte wählen Sie den", " Spieltag aus, dessen", " Tipps eingegeben", " werden sollen."},
                           std::move(entries), std::clamp(preselected, 1, std::max(1, m.schedule.dayCount())));
}

// The player whose tips are typed, or players + 1 for the sheet of all; 0 after Esc.
int choosePlayer(TotoModule& m, int day, int preselected) {
  std::vector<std::string> entries = playerEntries(m.round);
  entries.push_back(fixedWidth("Tippbogen (alle)", 20));
  // The question in UTF-8, as the chooser takes it; a round's name is code page 437.
  const std::string when = m.overTournament
                               ? " " + cp437::toUtf8(m.schedule.days[static_cast<std::size_t>(day - 1)].label) + " ?"
                               : " zum " + std::to_string(day) + ". Spieltag ?";
  return chooseOutputEntry(m.ctx, {" Wessen Tipps", when.c_str(), "", " (oder der Tippbogen)"}, std::move(entries),
                           preselected);
}

}  // namespace

void enterTips(TotoModule& m) {
  Context& ctx = m.ctx;
  if (m.round.players.empty()) {
    showMessage(ctx, {"Die Tipprunde hat noch keine Mitspieler:", "erst unter Mitspieler eintragen.", "Taste ..."}, true);
    return;
  }
  if (m.schedule.dayCount() == 0) return;
  int day = m.schedule.firstOpenDay();
  for (;;) {
    day = chooseDay(m, day);
    if (day == 0) return;
    int player = 1;
    for (;;) {
      const int players = static_cast<int>(m.round.players.size());
      const int chosen = choosePlayer(m, day, player);
      if (chosen == 0) break;
      const TipsExit exit = typeTips(m, day, chosen > players ? 0 : chosen);
      if (exit == TipsExit::Menu) return;
      if (exit == TipsExit::Day) break;
      // Saved, the list stands on the next player, so that one after the other is
      // typed.
      player = exit == TipsExit::Saved && chosen <= players ? chosen + 1 : chosen;
    }
  }
}

}  // namespace tabulon
