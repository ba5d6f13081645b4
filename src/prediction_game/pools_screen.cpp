#include "prediction_game/pools_screen.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "framework/line_output.h"
#include "framework/line_screen.h"
#include "framework/background.h"
#include "framework/files.h"
#include "framework/frame.h"
#include "framework/input.h"
#include "framework/menus.h"
#include "framework/numeric_template.h"
#include "framework/output_screen.h"
#include "framework/padding.h"
#include "framework/screen.h"
#include "framework/text_field.h"
#include "framework/unsaved_entries.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "prediction_game/round_file.h"
#include "prediction_game/toto_lines.h"
#include "season/calendar.h"
#include "season/leagues.h"
#include "season/pools_bet.h"
#include "season/season_file.h"
#include "season/season_list.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr std::size_t kMaxBetFileBytes = 64 * 1024;

enum PoolsItem { kNew = 1, kEdit, kBack };
constexpr std::array<MenuItem, 3> kPoolsMenu{{
    {" Neue Wette ", 'N', kPoolsHelpTopic},
    {" Bearbeiten ", 'B', kPoolsHelpTopic},
    {" Zurück     ", 'Z', kPoolsHelpTopic},
}};

int poolsMenu(Context& ctx, int selection) {
  ctx.block.helpTopic = kPoolsHelpTopic;
  backgroundRedraw(ctx);
  return popupChoice(ctx, kPoolsMenu, {6, 60, "", true}, selection);
}

// The season files of DATEN that load.
std::vector<SeasonData> loadSeasons(Context& ctx) {
  std::vector<SeasonData> seasons;
  const std::filesystem::path dir = ctx.workDir / kSeasonDirectory;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) throw Error(errc::kPathNotFound, dir.string());
  for (const std::string& name : findFiles(dir, kSeasonFilePattern)) {
    SeasonData s;
    if (loadSeason(s, name, ctx.workDir)) seasons.push_back(std::move(s));
  }
  return seasons;
}

// The week of a day typed (today's preset); nullopt after Esc.
std::optional<IsoWeek> askWeek(Context& ctx) {
  constexpr int kTop = 10, kLeft = 18;
  const std::uint8_t attr = normalAttr(ctx);
  windowFrame(ctx, kTop, kLeft, 42, 3, attr);
  shadow(ctx, kTop, kLeft, 42, 3);
  ctx.console().print(kTop, kLeft + 2, " Neue 13er-Wette ", makeAttr(14, 1));
  ctx.console().print(kTop + 2, kLeft + 2, "Woche des Tages:", attr);
  ctx.console().print(kTop + 3, kLeft + 2, "TT.MM.JJJJ  Enter: weiter   Esc: Abbruch", makeAttr(7, 1));
  TextEntryRequest req;
  req.row = kTop + 2;
  req.col = kLeft + 20;
  req.field = makeTextField(matchDayDateText(ctx.p.clock.today()), 10);
  req.check = [](const std::string& text) -> std::string {
    return parseMatchDayDate(text) ? "" : "Bitte ein Datum TT.MM.JJJJ eingeben.";
  };
  textEntry(ctx, req);
  if (req.end == FieldEnd::Esc) return std::nullopt;
  return isoWeekOf(*parseMatchDayDate(req.field.text));
}

struct PoolBetScreen {
  Context& ctx;
  const std::vector<SeasonData>& seasons;
  std::filesystem::path file;
  std::optional<std::string> asRead;
  PoolBet saved;  // as the file holds it (an empty bet for a new one)
  PoolBet bet;
  int match = 0, row = 0;  // the cursor: a match (0..12) of a row of tips (0..)

  bool changed() const { return bet != saved || !asRead; }
  const SeasonData* seasonOf(const PoolMatch& m) const {
    const auto it = std::find_if(seasons.begin(), seasons.end(),
                                 [&m](const SeasonData& s) { return s.seasonFileName == m.seasonFile; });
    return it == seasons.end() ? nullptr : &*it;
  }
  PoolOutcomes outcomes() const {
    PoolOutcomes out;
    for (const PoolMatch& m : bet.matches) {
      const SeasonData* s = seasonOf(m);
      out.push_back(m.substitute ? std::optional(m.substitute) : s ? poolOutcome(m, *s) : std::nullopt);
    }
    return out;
  }
  std::vector<PoolMatchView> views() const {
    std::vector<PoolMatchView> out;
    for (const PoolMatch& m : bet.matches) {
      const SeasonData* s = seasonOf(m);
      const bool known = s && m.home >= 1 && m.home <= s->teamCount && m.guest >= 1 && m.guest <= s->teamCount;
      out.push_back({seasonExtension(m.seasonFile), known ? s->team(m.home).longName : "?",
                     known ? s->team(m.guest).longName : "?", known ? s->result(m.home, m.guest) : ""});
    }
    return out;
  }
};

constexpr std::array<MenuItem, 2> kChooserBar{{{" Weiter ", 'W', ""}, {" Zurück ", 'Z', ""}}};
constexpr std::array<int, 2> kChooserColumns{3, 12};

// The 13 matches from the week's candidates; nullopt after Esc. Space or Enter marks
// the highlighted match (or takes the mark back), ↑ ↓ Bild auf/ab Pos1 End move, W goes
// on with 13 marked.
std::optional<std::vector<PoolMatch>> chooseMatches(Context& ctx, IsoWeek week,
                                                    const std::vector<PoolCandidate>& candidates) {
  constexpr int kFirstRow = 6, kVisible = 16;
  Console& con = ctx.console();
  const int total = static_cast<int>(candidates.size());
  std::vector<bool> chosen(candidates.size(), false);
  int selected = 0, first = 0;
  for (;;) {
    drawOutputFrame(ctx);
    const std::uint8_t text = makeAttr(0, 7);
    const int count = static_cast<int>(std::count(chosen.begin(), chosen.end(), true));
    con.print(3, 4, "13er-Wette   " + poolWeekText(week), text);
    con.print(4, 4, formatTemplate("Bitte 13 Spiele wählen: ## gewählt"_cp, {double(count)}), text);
    con.print(23, 4, "Leertaste, Enter: wählen   \x18 \x19 Bild auf/ab Pos1 End   W: weiter   Esc"_cp, text);
    if (selected < first) first = selected;
    if (selected >= first + kVisible) first = selected - kVisible + 1;
    int number = 0;
    for (int i = 0; i < total; ++i) {
      if (chosen[static_cast<std::size_t>(i)]) ++number;
      if (i < first || i >= first + kVisible) continue;
      const PoolCandidate& c = candidates[static_cast<std::size_t>(i)];
      const std::string mark = chosen[static_cast<std::size_t>(i)] ? formatTemplate("##", {double(number)}) : "  ";
      const std::string line = " " + mark + "  " + c.date + "  " + padded(c.league, 3) + "  " + fixedWidth(c.home, 20) + " - " +
                               fixedWidth(c.guest, 20) + " ";
      con.print(kFirstRow + i - first, 3, line, i == selected ? highlightAttr(ctx) : text);
    }
    drawHotkeyBar(ctx, 25, kChooserBar, kChooserColumns);
    const Key key = standardKeyRead(ctx, [](Context& c) { return hotkeyBarClick(c, 25, kChooserBar, kChooserColumns); });
    const char letter = hotkeyLetter(key);
    int to = selected;
    if (key == keys::kUp) to = selected - 1;
    else if (key == keys::kDown) to = selected + 1;
    else if (key == keys::kPgUp) to = std::max(0, selected - kVisible);
    else if (key == keys::kPgDn) to = std::min(total - 1, selected + kVisible);
    else if (key == keys::kHome) to = 0;
    else if (key == keys::kEnd) to = total - 1;
    if (to != selected || key == keys::kUp || key == keys::kDown) {
      if (to < 0 || to >= total) warningBeep(ctx);
      else selected = to;
      continue;
    }
    if (key == keys::kSpace || key == keys::kEnter) {
      auto&& flag = chosen[static_cast<std::size_t>(selected)];
      if (!flag && count >= kPoolMatches) warningBeep(ctx);
      else flag = !flag;
    } else if (letter == 'W') {
      if (count != kPoolMatches) {
        showMessage(ctx, {formatTemplate(count == 1 ? "Es ist ## Spiel gewählt; die 13er-"_cp : "Es sind ## Spiele gewählt; die 13er-"_cp,
                                         {double(count)}),
                          "Wette hat genau 13. Taste ...", ""},
                    true);
        continue;
      }
      std::vector<PoolMatch> out;
      for (std::size_t i = 0; i < candidates.size(); ++i)
        if (chosen[i]) out.push_back(candidates[i].match);
      return out;
    } else if (letter == 'Z' || key == keys::kEsc) {
      return std::nullopt;
    } else if (!isNoKey(key)) {
      warningBeep(ctx);
    }
  }
}

// The bet's screen layout: the matches in rows 6-18, the tips of row r in column
// kTipColumn + 3r.
constexpr int kFirstMatchRow = 6, kNameColumn = 11, kResultColumn = 39, kOutcomeColumn = 45, kTipColumn = 49;

enum BetItem { kNewRow = 1, kRemoveRow, kSubstitute, kQuotas, kEvaluation, kSave, kLeave };
constexpr std::array<MenuItem, 7> kBetBar{{
    {" Neue Reihe ", 'N', ""},
    {" Löschen ", 'L', ""},
    {" Ersatz ", 'E', ""},
    {" Quoten ", 'Q', ""},
    {" Auswertung ", 'A', ""},
    {" Speichern ", 'S', ""},
    {" Zurück ", 'Z', ""},
}};
constexpr std::array<int, 7> kBetBarColumns{2, 15, 25, 34, 43, 56, 68};

void drawBet(PoolBetScreen& s) {
  Context& ctx = s.ctx;
  Console& con = ctx.console();
  const std::uint8_t text = makeAttr(0, 7);
  drawOutputFrame(ctx);
  con.print(3, 4, "13er-Wette   " + poolWeekText({s.bet.year, s.bet.week}), text);
  con.print(5, 3, "Nr. Liga Spiel", makeAttr(15, 7));
  con.print(5, kResultColumn + 1, "Erg.", makeAttr(15, 7));
  for (int r = 0; r < static_cast<int>(s.bet.rows.size()); ++r)
    con.print(5, kTipColumn + 3 * r, formatTemplate("##", {double(r + 1)}), makeAttr(15, 7));
  const PoolOutcomes outcomes = s.outcomes();
  const std::vector<PoolMatchView> views = s.views();
  for (int i = 0; i < static_cast<int>(s.bet.matches.size()); ++i) {
    const int row = kFirstMatchRow + i;
    const PoolMatchView& v = views[static_cast<std::size_t>(i)];
    const std::uint8_t attr = makeAttr(0, i % 2 == 0 ? 3 : 7);
    con.print(row, 3, formatTemplate("## ", {double(i + 1)}) + " " + padded(v.league, 3) + " " + fixedWidth(v.home, 13) + "-" +
                          fixedWidth(v.guest, 13) + " ",
              attr);
    con.print(row, kResultColumn, resultCells(v.result), makeAttr(15, 7));
    const auto& o = outcomes[static_cast<std::size_t>(i)];
    const bool substitute = s.bet.matches[static_cast<std::size_t>(i)].substitute != 0;
    con.print(row, kOutcomeColumn, std::string(substitute ? "E" : " ") + (o ? std::string(1, *o) : " "), makeAttr(15, 7));
    for (int r = 0; r < static_cast<int>(s.bet.rows.size()); ++r) {
      const char tip = s.bet.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
      const bool here = r == s.row && i == s.match;
      const bool right = o && tip == *o;
      con.print(row, kTipColumn + 3 * r, std::string(" ") + tip + " ",
                here ? makeAttr(15, 1) : right ? makeAttr(15, 2) : makeAttr(0, 7));
    }
  }
  con.print(20, 3, "richtig", text);
  con.print(21, 3, "Rang (13, 12, 11, 10 richtig: 1. bis 4.)", text);
  for (int r = 0; r < static_cast<int>(s.bet.rows.size()); ++r) {
    const PoolRowResult result = evaluatePoolRow(s.bet.rows[static_cast<std::size_t>(r)], outcomes);
    con.print(20, kTipColumn + 3 * r, formatTemplate("##", {double(result.right)}), text);
    const std::string rank = result.decided < kPoolMatches ? " ." : result.winClass ? formatTemplate(" #", {double(result.winClass)}) : " -";
    con.print(21, kTipColumn + 3 * r, rank, text);
  }
  if (s.bet.rows.empty()) con.print(kFirstMatchRow, kTipColumn, "N: eine Reihe", text);
  con.print(22, 3, "Tipps 1 0 2  Leertaste: kein Tipp  \x18\x19\x1b\x1a Pos1 End"_cp, text);
  if (s.changed()) con.print(23, 66, "[ Geändert ]"_cp, makeAttr(4, 7));
  drawHotkeyBar(ctx, 25, kBetBar, kBetBarColumns);
}

bool saveBet(PoolBetScreen& s) {
  if (!saveTotoFile(s.ctx, s.file, s.asRead, poolBetText(s.bet), kMaxBetFileBytes)) return false;
  s.saved = s.bet;
  showMessage(s.ctx, {"Die 13er-Wette ist in DATEN/" + s.file.filename().string(), "gespeichert. Taste ...", ""}, false);
  return true;
}

void substitute(PoolBetScreen& s) {
  Context& ctx = s.ctx;
  PoolMatch& m = s.bet.matches[static_cast<std::size_t>(s.match)];
  const PoolMatchView v = s.views()[static_cast<std::size_t>(s.match)];
  if (!v.result.empty()) {
    showMessage(ctx, {"Das Spiel hat ein Ergebnis: ein Ersatz-", "ergebnis gibt es nur, wo es ausfiel.", "Taste ..."},
                true);
    return;
  }
  constexpr MenuItem kChoices[] = {{" 1  Heimsieg      ", '1', ""},
                                   {" 0  Unentschieden ", '0', ""},
                                   {" 2  Auswärtssieg  ", '2', ""},
                                   {" kein Ersatz      ", 'K', ""}};
  const int start = m.substitute == '0' ? 2 : m.substitute == '2' ? 3 : m.substitute == '1' ? 1 : 4;
  const int choice = popupChoice(ctx, kChoices, 9, 30, start);
  if (choice == 0) return;
  m.substitute = choice == 4 ? 0 : "102"[choice - 1];
}

void quotas(PoolBetScreen& s) {
  Context& ctx = s.ctx;
  Console& con = ctx.console();
  constexpr int kTop = 8, kLeft = 20;
  const std::uint8_t attr = normalAttr(ctx);
  std::array<TextField, kPoolClasses> fields;
  for (int c = 0; c < kPoolClasses; ++c) {
    fields[static_cast<std::size_t>(c)] = makeTextField(s.bet.quotas[static_cast<std::size_t>(c)], 14);
    fields[static_cast<std::size_t>(c)].accepts = [](std::uint8_t ch) { return (ch >= '0' && ch <= '9') || ch == '.' || ch == ','; };
  }
  int focus = 0;
  for (;;) {
    windowFrame(ctx, kTop, kLeft, 40, 7, attr);
    shadow(ctx, kTop, kLeft, 40, 7);
    con.print(kTop, kLeft + 2, " Quoten in EUR ", makeAttr(14, 1));
    int cursorColumn = 0;
    for (int c = 0; c < kPoolClasses; ++c) {
      con.print(kTop + 2 + c, kLeft + 3, std::to_string(c + 1) + ". Rang", attr);
      const int col = drawTextField(con, fields[static_cast<std::size_t>(c)], kTop + 2 + c, kLeft + 14,
                                    c == focus ? highlightAttr(ctx) : makeAttr(15, 1));
      if (c == focus) cursorColumn = col;
    }
    con.print(kTop + 7, kLeft + 2, "Enter: weiter, im 4. Rang fertig  Esc"_cp, makeAttr(7, 1));
    con.setCursor(kTop + 2 + focus, cursorColumn);
    con.showCursor(true);
    const Key key = standardKeyRead(ctx, [](Context&) { return Key(keys::kEnter); }, false, true);
    con.showCursor(false);
    if (isNoKey(key)) continue;
    TextField& field = fields[static_cast<std::size_t>(focus)];
    const FieldKeyOutcome out = handleFieldKey(field, key);
    if (out.beep || !out.handled) warningBeep(ctx);
    if (out.end == FieldEnd::None) continue;
    if (out.end == FieldEnd::Esc) return;
    if (!field.text.empty() && !quotaCents(field.text)) {
      showMessage(ctx, {"Eine Quote wie 1.234,50 oder leer.", "Taste ...", ""}, true);
      continue;
    }
    if (out.end == FieldEnd::Up || out.end == FieldEnd::BackTab) {
      focus = (focus + kPoolClasses - 1) % kPoolClasses;
      continue;
    }
    if (out.end == FieldEnd::Enter && focus == kPoolClasses - 1) break;
    focus = (focus + 1) % kPoolClasses;
  }
  for (int c = 0; c < kPoolClasses; ++c) s.bet.quotas[static_cast<std::size_t>(c)] = fields[static_cast<std::size_t>(c)].text;
}

void editBet(PoolBetScreen& s) {
  Context& ctx = s.ctx;
  UnsavedEntries guard(ctx, {.pending = [&s] { return s.changed(); },
                             .save = [&s] {
                               if (!saveBet(s)) throw SaveRefused{};
                             }});
  const std::string file = "TOTO" + s.file.filename().string().substr(4);
  for (;;) {
    drawBet(s);
    const Key key = standardKeyRead(ctx, [](Context& c) { return hotkeyBarClick(c, 25, kBetBar, kBetBarColumns); });
    const int rows = static_cast<int>(s.bet.rows.size());
    const int matches = static_cast<int>(s.bet.matches.size());
    std::string* row = rows > 0 ? &s.bet.rows[static_cast<std::size_t>(s.row)] : nullptr;
    if (key == "1" || key == "0" || key == "2" || key == keys::kSpace || key == keys::kDelete || key == keys::kBackspace) {
      if (!row) {
        warningBeep(ctx);
        continue;
      }
      (*row)[static_cast<std::size_t>(s.match)] = key.size() == 1 && key[0] != ' ' && key[0] != '\b' ? key[0] : ' ';
      if (key == keys::kBackspace) s.match = std::max(0, s.match - 1);
      else if (s.match + 1 < matches) ++s.match;
      else if (s.row + 1 < rows) s.match = 0, ++s.row;
      continue;
    }
    auto move = [&](int dm, int dr) {
      const int m = s.match + dm, r = s.row + dr;
      if (m < 0 || m >= matches || r < 0 || r >= std::max(rows, 1)) warningBeep(ctx);
      else s.match = m, s.row = r;
    };
    bool moved = true;  // or no key at all
    if (key == keys::kUp) move(-1, 0);
    else if (key == keys::kDown || key == keys::kEnter) move(1, 0);
    else if (key == keys::kLeft) move(0, -1);
    else if (key == keys::kRight || key == keys::kTab) move(0, 1);
    else if (key == keys::kHome) s.match = 0;
    else if (key == keys::kEnd) s.match = matches - 1;
    else moved = isNoKey(key);
    if (moved) continue;
    const char letter = hotkeyLetter(key);
    if (letter == 'N') {
      if (s.bet.rows.size() >= kMaxPoolRows) {
        showMessage(ctx, {"Mehr als 10 Reihen hat ein Schein nicht.", "Taste ...", ""}, true);
        continue;
      }
      s.bet.rows.push_back(std::string(kPoolMatches, ' '));
      s.row = static_cast<int>(s.bet.rows.size()) - 1;
      s.match = 0;
    } else if (letter == 'L') {
      if (!row) {
        warningBeep(ctx);
        continue;
      }
      s.bet.rows.erase(s.bet.rows.begin() + s.row);
      s.row = std::max(0, std::min(s.row, static_cast<int>(s.bet.rows.size()) - 1));
    } else if (letter == 'E') {
      substitute(s);
    } else if (letter == 'Q') {
      quotas(s);
    } else if (letter == 'A') {
      showLineScreen(ctx, plainLineScreen(poolEvaluationLines(s.bet, s.views(), s.outcomes()), "TABULON 13er-Wette", file,
                                          "Die Auswertung"));
    } else if (letter == 'S') {
      saveBet(s);
    } else if (letter == 'Z' || key == keys::kEsc) {
      if (mayLeaveScreen(ctx, s.changed(), [&s] { return saveBet(s); })) return;
    } else {
      warningBeep(ctx);
    }
  }
}

// The bet file `name` of DATEN, or none; nullopt (after the numbered message) when it
// cannot be read.
std::optional<std::optional<std::string>> readBet(Context& ctx, const std::filesystem::path& file) {
  try {
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found)
      return std::optional<std::string>{};
    return std::optional<std::string>{readFileWhole(file, kMaxBetFileBytes)};
  } catch (const Error& e) {
    static_assert(kMaxBetFileBytes == 64 * 1024, "the limit the message names");
    if (refusedForSize(e))
      showUnreadable(ctx, "13er-Wette " + file.filename().string(), "gr\x94\xe1" "er als 64 KB");
    else
      showErrorMessage(ctx, e.number());
    return std::nullopt;
  }
}

void openBet(TotoModule& m, const std::vector<SeasonData>& seasons, const std::string& name,
             std::optional<IsoWeek> fresh) {
  Context& ctx = m.ctx;
  const auto path = seasonFilePath(name, ctx.workDir);
  if (!path) return;
  const auto read = readBet(ctx, *path);
  if (!read) return;
  PoolBetScreen s{ctx, seasons, *path, *read, {}, {}, 0, 0};
  if (*read) {
    // A file that does not read whole stays as it is: nothing of it is shown, so no
    // save can drop a part.
    std::string why;
    if (!readPoolBet(**read, s.saved, why)) {
      showUnreadable(ctx, "13er-Wette " + name, why);
      return;
    }
  } else if (fresh) {
    const std::vector<PoolCandidate> candidates = poolCandidates(seasons, *fresh);
    if (static_cast<int>(candidates.size()) < kPoolMatches) {
      showMessage(ctx,
                  {formatTemplate("In der ##. Woche #### sind in DATEN", {double(fresh->week), double(fresh->year)}),
                   formatTemplate(candidates.size() == 1 ? "nur ## Spiel: zu wenige für eine 13er-Wette."_cp
                                                         : "nur ## Spiele: zu wenige für eine 13er-Wette."_cp,
                                  {double(candidates.size())}),
                   "Taste ..."},
                  true);
      return;
    }
    const auto matches = chooseMatches(ctx, *fresh, candidates);
    if (!matches) return;
    s.saved.year = fresh->year;
    s.saved.week = fresh->week;
    s.bet = s.saved;
    s.bet.matches = *matches;
    s.bet.rows.push_back(std::string(kPoolMatches, ' '));
    editBet(s);
    return;
  } else {
    return;
  }
  s.bet = s.saved;
  editBet(s);
}

void newBet(TotoModule& m) {
  const auto week = askWeek(m.ctx);
  if (!week) return;
  openBet(m, loadSeasons(m.ctx), poolBetFileName(*week), week);
}

void chooseBet(TotoModule& m) {
  Context& ctx = m.ctx;
  const std::filesystem::path dir = ctx.workDir / kSeasonDirectory;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) throw Error(errc::kPathNotFound, dir.string());
  std::vector<std::string> names = findFiles(dir, kPoolBetPattern);
  if (names.empty()) {
    showMessage(ctx, {"Noch keine 13er-Wette in DATEN:", "erst eine Neue Wette anlegen. Taste ...", ""}, true);
    return;
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> entries;
  for (const std::string& n : names) entries.push_back(padded(n, 12));
  const int chosen = chooseOutputEntry(ctx, {" Welche 13er-Wette", " soll bearbeitet", " werden ?", ""}, entries,
                                       static_cast<int>(entries.size()));
  if (chosen == 0) return;
  openBet(m, loadSeasons(ctx), names[static_cast<std::size_t>(chosen - 1)], std::nullopt);
}

}  // namespace

void runPoolBets(TotoModule& m) {
  int selection = kNew;
  for (;;) {
    selection = poolsMenu(m.ctx, selection);
    if (selection == 0 || selection == kBack) return;
    if (selection == kNew) newBet(m);
    else chooseBet(m);
  }
}

}  // namespace tabulon
