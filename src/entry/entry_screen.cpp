#include "entry/entry_screen.h"

#include <algorithm>
#include <array>

#include "entry/entry_form.h"
#include "framework/files.h"
#include "framework/frame.h"
#include "framework/input.h"
#include "framework/menus.h"
#include "framework/numeric_template.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "framework/unsaved_entries.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "season/leagues.h"
#include "season/season_file.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kFirstLineRow = 8;
constexpr int kLineColumn = 15;
// The goal fields behind the two names, where R's match-day screen shows the result.
constexpr int kHomeColumn = 61, kGuestColumn = 64;
constexpr int kMarkerColumn = 12;
constexpr int kBarRow = 25;

// Row 25, R's command bar in its colours; a click on an item is its hotkey. The
// hotkeys act in either case; the focus stays in the goal fields meanwhile.
constexpr std::array<MenuItem, 4> kBar{{
    {" Speichern ", 'S', ""},
    {" Löschen ", 'L', ""},
    {" Spieltag ", 'T', ""},
    {" Menü ", 'M', ""},
}};
constexpr std::array<int, 4> kBarColumns{4, 17, 28, 40};

// A left click on a goal field; the target is in EntryScreen::clicked.
const Key kFieldClick = extendedKey('\xF0');

struct EntryScreen {
  EntryModule& m;
  EntryForm form;
  int colourMode = 1;
  std::optional<std::pair<int, GoalField>> clicked;

  Context& ctx() const { return m.ctx; }
  const SeasonData& season() const { return m.season; }
  int pairings() const { return static_cast<int>(form.pairings.size()); }
};

std::uint8_t lineAttr(const EntryScreen& s, int i) { return makeAttr(0, s.colourMode == 2 && i % 2 == 1 ? 3 : 7); }

void drawHeading(const EntryScreen& s) {
  Console& con = s.ctx().console();
  const std::uint8_t text = makeAttr(0, 7);
  const int md = s.form.matchDay;
  // The league from the table of leagues, blanks for one it does not know.
  std::string league = leagueName(s.season().seasonFileName);
  league.resize(std::max<std::size_t>(league.size(), 23), ' ');
  con.print(3, 29, league, text);
  con.print(4, 30, "  Saison " + s.season().seasonLabel, text);
  con.fill(5, 28, 27, ' ', text);
  con.print(5, 28, formatTemplate("##. Spieltag am & ", {double(md), s.season().matchDayDate(md)}), text);
}

void drawHints(const EntryScreen& s) {
  Console& con = s.ctx().console();
  const std::uint8_t text = makeAttr(0, 7);
  const int row = kFirstLineRow + s.pairings() + 2;
  con.print(row, 5, " Tore 0 bis 99   Enter Tab : - nächstes Feld   \x18 \x19 Paarung   \x1b \x1a Feld"_cp, text);
  con.print(row + 1, 5, " Rücktaste korrigiert   Esc zurück zur Spieltagsliste"_cp, text);
  const bool anyMarked = std::any_of(s.form.pairings.begin(), s.form.pairings.end(),
                                     [](const EntryPairing& p) { return !p.result.empty() && p.startHome.empty(); });
  if (anyMarked) con.print(row + 2, 5, " %:% Ergebnis, das E nicht zeigen kann: Ziffern ersetzen es, L löscht es"_cp, text);
}

// A pairing's line as R's match-day screen has it up to the result: blank, home " - "
// guest, two blanks.
std::string pairingText(const SeasonData& season, const EntryPairing& p) {
  return " " + season.team(p.home).longName + " - " + season.team(p.guest).longName + "  ";
}

void drawPairing(const EntryScreen& s, int i) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const SeasonData& season = s.season();
  const EntryPairing& p = s.form.pairings[static_cast<std::size_t>(i)];
  const int row = kFirstLineRow + i;
  const std::uint8_t attr = lineAttr(s, i + 1);
  const bool current = i == s.form.current;
  con.fill(row, 11, 60, ' ', makeAttr(0, 7));
  con.setCell(row, kMarkerColumn, {static_cast<std::uint8_t>(current ? '\x10' : ' '), makeAttr(0, 7)});
  const std::string line = pairingText(season, p);
  con.print(row, kLineColumn, line, attr);
  if (season.favouriteIndex != 0) {
    const TextColours fav = season.favouriteColour();
    overprintName(ctx, row, kLineColumn, line, season.favouriteLongName, makeAttr(fav.foreground, fav.background),
                  true);
  }
  const std::optional<GoalField> focused = current ? std::optional(s.form.field) : std::nullopt;
  // A result the fields cannot show stands as R's matrix shows one too wide for its cell.
  GoalFields shown = p;
  if (p.marked()) shown.homeGoals = shown.guestGoals = "%";
  drawGoalFields(con, row, kHomeColumn, shown, focused, s.form.fresh, makeAttr(15, (attr >> 4) & 7), attr);
  con.print(row, kGuestColumn + 2, "  ", attr);
}

void drawPairings(const EntryScreen& s) {
  for (int i = 0; i < s.pairings(); ++i) drawPairing(s, i);
}

void drawScreen(const EntryScreen& s) {
  drawOutputFrame(s.ctx());
  plainBox(s.ctx(), 7, 10, kFirstLineRow + s.pairings(), 71);
  drawHeading(s);
  drawPairings(s);
  drawHints(s);
  drawHotkeyBar(s.ctx(), kBarRow, kBar, kBarColumns);
}

// Row 25 items become their hotkeys, a goal field its own click.
Key mapClick(EntryScreen& s) {
  const int row = s.ctx().mouse.row, col = s.ctx().mouse.col;
  if (row == kBarRow) return hotkeyBarClick(s.ctx(), kBarRow, kBar, kBarColumns);
  const int i = row - kFirstLineRow;
  if (i < 0 || i >= s.pairings()) return {};
  if (col == kHomeColumn || col == kHomeColumn + 1) s.clicked = {{i, GoalField::Home}};
  else if (col == kGuestColumn || col == kGuestColumn + 1) s.clicked = {{i, GoalField::Guest}};
  else return {};
  return kFieldClick;
}

std::string fileShown(const SeasonData& season) {
  std::string name = season.seasonFileName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

enum class OverChanges { Saved, MatchDayChanged, NotReadable };

// The file changed since E read it (an import added later match days, say): the
// typed results go into the file as it is now, where this match day is in it as E
// read it. Saved: `updated` and `bytes` are what the file now holds.
OverChanges saveOverChanges(EntryScreen& s, const std::filesystem::path& path, SeasonData& updated,
                            std::string& bytes) {
  SeasonData now;
  std::string nowBytes;
  if (!loadSeason(now, s.season().seasonFileName, s.ctx().workDir, &nowBytes)) return OverChanges::NotReadable;
  if (!matchDayAsRead(s.form, now)) return OverChanges::MatchDayChanged;
  applyForm(s.form, now);
  std::string merged = seasonFileText(now);
  // Changed once more meanwhile: refused as any other change.
  if (!replaceFileIfUnchanged(path, nowBytes, merged)) return OverChanges::NotReadable;
  updated = std::move(now);
  bytes = std::move(merged);
  return OverChanges::Saved;
}

// Writes the match day into the season file. False, with the screen and the typed
// results as they were, when a pairing is half typed (the cursor goes to it), when
// another program changed this match day in the file since it was read (or removed
// or replaced the file), or when the write fails.
bool save(EntryScreen& s) {
  Context& ctx = s.ctx();
  EntryForm& form = s.form;
  if (const auto half = firstHalfTyped(form)) {
    form.current = *half;
    const EntryPairing& p = form.pairings[static_cast<std::size_t>(*half)];
    form.field = p.homeGoals.empty() ? GoalField::Home : GoalField::Guest;
    form.fresh = true;
    drawPairings(s);
    showMessage(ctx, {"Das Ergebnis ist unvollständig: bitte beide"_cp, "Tore eingeben oder die Paarung löschen (L)."_cp,
               "Taste ..."},
         true);
    return false;
  }
  if (!hasChanges(form)) {
    showMessage(ctx, {"Es wurde kein Ergebnis geändert."_cp, "Die Saisondatei bleibt, wie sie ist.", "Taste ..."}, false);
    return false;
  }
  SeasonData updated = s.season();
  applyForm(form, updated);
  std::string bytes = seasonFileText(updated);
  const auto path = seasonFilePath(updated.seasonFileName, ctx.workDir);
  if (!path) throw Error(errc::kFileNotFound, updated.seasonFileName);
  bool merged = false;
  try {
    if (!replaceFileIfUnchanged(*path, s.m.asRead, bytes)) {
      const OverChanges over = saveOverChanges(s, *path, updated, bytes);
      if (over != OverChanges::Saved) {
        const std::string what = over == OverChanges::MatchDayChanged
                                     ? "von einem anderen Programm geändert, auch der " + std::to_string(form.matchDay) +
                                           ". Spieltag:"
                                     : "von einem anderen Programm geändert:";
        showMessage(ctx,
             {"Die Saisondatei " + fileShown(updated) + " wurde seit dem Laden", cp437::fromUtf8(what),
              "nicht gespeichert ! Neu laden: Esc, Verwerfen, Esc, Enter. Taste ..."},
             true);
        return false;
      }
      merged = true;
    }
  } catch (const Error& e) {
    // The old file is as it was: the results stay on the screen for another try. On a
    // full disk the message may not have been able to keep the rows under it.
    showSaveFailure(ctx, "DATEN/" + fileShown(updated), e);
    drawScreen(s);
    return false;
  }
  s.m.season = std::move(updated);
  s.m.asRead = bytes;
  // Nothing is unsaved any more, also for a Ctrl+C while the message stands.
  const int current = form.current;
  const GoalField field = form.field;
  form = entryForm(s.season(), form.matchDay);
  form.current = current;
  form.field = field;
  if (merged)
    showMessage(ctx,
         {formatTemplate("Die Ergebnisse des ##. Spieltags sind in DATEN/", {double(form.matchDay)}) +
              fileShown(s.season()),
          "gespeichert, zu dem, was ein anderes Programm inzwischen", "in die Datei geschrieben hat. Taste ..."},
         false);
  else
    showMessage(ctx,
         {formatTemplate("Die Ergebnisse des ##. Spieltags sind", {double(form.matchDay)}),
          "in DATEN/" + fileShown(s.season()) + " gespeichert.", "Taste ..."},
         false);
  return true;
}

// Leaving with results not saved asks the question of Ctrl+C: " Speichern ",
// " Verwerfen " or " Zurück ". True when the screen may be left (saved or
// discarded); `saved` tells which.
bool mayLeave(EntryScreen& s, bool& saved) {
  saved = false;
  return mayLeaveScreen(s.ctx(), hasChanges(s.form), [&] { return saved = save(s); });
}

}  // namespace

int chooseEntryMatchDay(EntryModule& m, int preselected) {
  std::vector<std::string> entries;
  for (int md = 1; md <= m.season.matchDayCount(); ++md)
    entries.push_back('\xFF' + formatTemplate("##. SpTg", {double(md)}) + '\xFF');
  return chooseOutputEntry(
      m.ctx, {" Bitte wählen Sie den", " Spieltag aus, dessen", " Ergebnisse eingegeben", " werden sollen."},
      std::move(entries), std::clamp(preselected, 1, std::max(1, m.season.matchDayCount())));
}

EntryOutcome enterResults(EntryModule& m, int md) {
  EntryScreen s{m, entryForm(m.season, md), configuredColourMode(m.ctx), std::nullopt};
  Context& ctx = m.ctx;
  // Ctrl+C with typed results asks as Esc does; saved, E ends.
  UnsavedEntries unsaved(ctx, {.pending = [&s] { return hasChanges(s.form); },
                               .save = [&s] {
                                 if (!save(s)) throw SaveRefused{};
                               }});
  drawScreen(s);
  auto afterSave = [&m] { return firstMatchDayWithoutAllResults(m.season); };
  for (;;) {
    drawPairings(s);
    s.clicked.reset();
    Key key = standardKeyRead(ctx, [&s](Context&) { return mapClick(s); });
    if (key == kFieldClick) {
      if (s.clicked) {
        s.form.current = s.clicked->first;
        s.form.field = s.clicked->second;
        s.form.fresh = true;
      }
      continue;
    }
    const FormKey used = handleFormKey(s.form, key);
    if (used == FormKey::Taken) continue;
    if (used == FormKey::Refused) {
      warningBeep(ctx);
      continue;
    }
    const char letter = hotkeyLetter(key);
    bool saved = false;
    if (letter == 'S') {
      if (save(s)) return {EntryExit::Chooser, afterSave()};
    } else if (letter == 'L') {
      clearCurrentPairing(s.form);
    } else if (letter == 'T' || key == keys::kEsc) {
      if (mayLeave(s, saved)) return {EntryExit::Chooser, saved ? afterSave() : md};
    } else if (letter == 'M') {
      if (mayLeave(s, saved)) return {EntryExit::Menu, md};
    } else {
      warningBeep(ctx);
    }
  }
}

}  // namespace tabulon
