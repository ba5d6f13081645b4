/*
 * Lets the user set the options for the fixture plan, then prints or saves it. fixturePlanOutput
 * owns the PlanDialog and turns mouse and keyboard input into calls of optionClick, which changes
 * the state and the marks on the screen together; output translates that state into PlanOptions.
 * Starting an output returns to the same dialog with its options kept, and only the menu command
 * or Esc leaves it.
 */
#include "results/fixture_plan_dialog.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/background.h"
#include "framework/input.h"
#include "framework/print_job.h"
#include "framework/screen.h"
#include "framework/text_export.h"
#include "platform/cp437.h"
#include "results/fixture_plan.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kBoxColumn = 28;  // the inside of every option box
constexpr int kTextColumn = 27;
constexpr int kRangeRow = 10;
const std::uint8_t kBlackOnGrey = makeAttr(0, 7);

// The values are the option's screen row minus 6, which optionClick relies on: row 7 gives 1, row
// 10 gives 4.
enum Range { kWholeSeason = 1, kFirstHalf = 2, kSecondHalf = 3, kMatchDays = 4 };

// The defaults here must agree with the X marks that drawDialog prints, since the two are written
// separately.
struct PlanDialog {
  int range = kFirstHalf;
  int names = 2;  // 1 short labels, 2 long names
  bool separatorLines = false;
  int destination = 1;  // 1 printer, 2 the PLAN file
  int from = 0, to = 0;  // range 4; 0 = not entered
};

// Replaces only the cell between the brackets; the text of the row stays.
void mark(Context& ctx, int row, bool on) {
  ctx.console().setCell(row, kBoxColumn, {static_cast<std::uint8_t>(on ? 'X' : ' '), kBlackOnGrey});
}

// Reprints the row with blanks in both gaps, which also wipes numbers entered earlier. From column
// 27 the gaps cover columns 39 to 43 and 47 to 51, where rangeEntry puts its fields at 40 and 48.
void rangeRow(Context& ctx, bool marked) {
  ctx.console().print(kRangeRow, kTextColumn, marked ? "[X] Spieltag     bis     " : "[ ] Spieltag     bis     ",
                      kBlackOnGrey);
}

void drawDialog(Context& ctx, const SeasonData& season) {
  Console& con = ctx.console();
  backgroundRedraw(ctx);
  raisedBox(ctx, 3, 16, 22, 65);
  shadow(ctx, 3, 16, 48, 18);
  con.print(4, 31, " SPIELPLAN AUSGEBEN ", normalAttr(ctx));
  con.print(5, 31, "  SAISON " + season.seasonLabel + "  ", normalAttr(ctx));
  plainBox(ctx, 6, 21, 21, 60);
  // The marks are fixed text for a fresh PlanDialog: first half, long names, printer. Moving a row
  // here also means changing optionClick, kOptionRows and kOptionLetters.
  const std::pair<int, std::string> texts[] = {
      {7, "[ ] Kompletter Spielplan"},
      {8, "[X] Hinrunden-Spielplan"},
      {9, "[ ] Rückrunden-Spielplan"_cp},
      {10, "[ ] Spieltag     bis"},
      {12, "[ ] Kurze Mannschaftsnamen"},
      {13, "[X] Lange Mannschaftsnamen"},
      {14, "[ ] Trennlinien"},
      {16, "[X] Drucker"},
      {17, "[ ] Datei: " + planFileName(season)},
  };
  for (const auto& [row, text] : texts) con.print(row, kTextColumn, text, kBlackOnGrey);
  const std::uint8_t hotkey = makeAttr(ctx.scheme.hotkeyFg, ctx.scheme.normalBg);
  con.print(20, 31, " Start   ", normalAttr(ctx));
  con.print(20, 41, " Menü    "_cp, normalAttr(ctx));
  con.setCell(20, 32, {'S', hotkey});
  con.setCell(20, 42, {'M', hotkey});
  setPointerTarget(ctx, 7, 28);
}

// Two match-day numbers, asked again until both are valid or the first is cancelled.
void rangeEntry(Context& ctx, PlanDialog& d, int lastMatchDay) {
  for (;;) {
    // Both stay 0 until two valid numbers are in, so a cancelled entry leaves the range ticked but
    // without match days, which output then refuses.
    d.from = d.to = 0;
    rangeRow(ctx, true);
    NumericEntryRequest first{.row = kRangeRow, .col = 40, .length = 3};
    numericEntry(ctx, first);
    if (first.cancelled) {
      rangeRow(ctx, true);
      return;
    }
    // Zero asks again without a beep; only a number above the last match day beeps.
    if (first.value == 0) continue;
    if (first.value > lastMatchDay) {
      warningBeep(ctx);
      continue;
    }
    for (;;) {
      NumericEntryRequest second{.row = kRangeRow, .col = 48, .length = 3};
      numericEntry(ctx, second);
      if (second.cancelled) break;  // back to the first number
      if (second.value == 0) continue;
      if (second.value > lastMatchDay) {
        warningBeep(ctx);
        continue;
      }
      d.from = first.value;
      d.to = second.value;
      // Entering 20 and then 5 gives 5 to 20, which keeps the from <= to that PlanOptions asks
      // for.
      if (d.to < d.from) std::swap(d.from, d.to);
      return;
    }
  }
}

// A left click off row 20: only the inside of a box counts.
void optionClick(Context& ctx, PlanDialog& d, int lastMatchDay, int row, int col) {
  if (col != kBoxColumn) return;
  if (row >= 7 && row <= 10) {
    // The four ranges exclude each other, so all boxes are cleared before one is set. rangeRow
    // also removes the numbers of an earlier choice, and picking the match-day range again asks
    // for both anew.
    for (int r = 7; r <= 10; ++r) mark(ctx, r, false);
    rangeRow(ctx, false);
    mark(ctx, row, true);
    d.range = row - 6;
    if (d.range == kMatchDays) rangeEntry(ctx, d, lastMatchDay);
  } else if (row == 12 || row == 13) {
    mark(ctx, 12, false);
    mark(ctx, 13, false);
    mark(ctx, row, true);
    // Row 12 gives 1 for the short labels, row 13 gives 2 for the long names.
    d.names = row - 11;
  } else if (row == 14) {
    d.separatorLines = !d.separatorLines;
    mark(ctx, 14, d.separatorLines);
  } else if (row == 16 || row == 17) {
    for (int r = 16; r <= 18; ++r) mark(ctx, r, false);
    mark(ctx, row, true);
    // Row 16 gives 1, the printer; row 17 gives 2, the file.
    d.destination = row - 15;
  }
}

// The option rows, top to bottom, for the keyboard: cursor up and down step through
// them, Space ticks the one the cursor stands on, and a row's first letter ticks it
// where no other row or key has that letter (s is Start, m Menü).
constexpr int kOptionRows[] = {7, 8, 9, 10, 12, 13, 14, 16, 17};
constexpr std::pair<char, int> kOptionLetters[] = {{'k', 7}, {'h', 8}, {'r', 9}, {'l', 13}, {'t', 14}, {'d', 16}};

// Wraps round at both ends: up from row 7 is index (0 - 1 + 9) % 9 = 8, row 17. Adding n keeps the
// remainder from going negative. The row must be in kOptionRows, or the search runs past the end
// of the table.
int steppedRow(int row, int step) {
  const int n = static_cast<int>(std::size(kOptionRows));
  int i = 0;
  while (kOptionRows[i] != row) ++i;
  return kOptionRows[(i + step + n) % n];
}

// Returns 0 when no row has the letter; since option rows start at 7, the caller can use the
// result as a condition. Keys longer than one character never match.
int letterRow(const Key& key) {
  for (const auto& [letter, row] : kOptionLetters)
    if (key.size() == 1 && key[0] == letter) return row;
  return 0;
}

bool isOptionRow(int row) { return std::find(std::begin(kOptionRows), std::end(kOptionRows), row) != std::end(kOptionRows); }

// The terminal's cursor in the box the keys act on.
void showFocus(Context& ctx, int row) {
  ctx.console().setCursor(row, kBoxColumn);
  ctx.console().showCursor(true);
}

void output(ResultsModule& m, const PlanDialog& d) {
  Context& ctx = m.ctx;
  const SeasonData& season = m.season;
  const int n = season.teamCount, last = season.matchDayCount();
  PlanOptions o;
  switch (d.range) {
    case kWholeSeason: o.from = 1, o.to = last; break;
    // With 18 teams the first half is match days 1 to 17 and the second 18 to 34.
    case kFirstHalf: o.from = 1, o.to = n - 1; break;
    case kSecondHalf: o.from = n, o.to = last; break;
    default: o.from = d.from, o.to = d.to; break;
  }
  // A match-day range whose entry was cancelled still has 0 in both fields.
  if (o.from == 0 || o.to == 0) {
    MessageBoxRequest box;
    box.lines = {"Es wurden keine Spieltage ausgewählt !"_cp, "Taste ... ", ""};
    box.alert = true;
    messageBox(ctx, box);
    return;
  }
  o.shortNames = d.names == 1;
  o.separatorLines = d.separatorLines;

  if (d.destination == 1) {
    // Without a running print job there is nothing to write or to end, so the user is back in the
    // dialog.
    if (!printJobStart(ctx, "TABULON Spielplan " + season.seasonLabel).printing()) return;
    writeFixturePlan(printerChannel(ctx), season, o);
    printJobEnd(ctx);
    return;
  }
  saveTextExport(ctx, planFileName(season), "Der Spielplan", fixturePlanLines(season, o));
}

}  // namespace

OutputExit fixturePlanOutput(ResultsModule& m) {
  Context& ctx = m.ctx;
  drawDialog(ctx, m.season);
  PlanDialog d;
  // The focus is separate from the ticks: it starts on row 7 although row 8 is the one ticked.
  int focus = kOptionRows[0];
  // However the dialog is left (an error ends the module too), the cursor goes with it.
  struct HideCursor {
    Console& con;
    ~HideCursor() { con.showCursor(false); }
  } hideCursor{ctx.console()};
  // The keyboard takes the same path as a click; passing kBoxColumn satisfies the column test in
  // optionClick.
  const auto tick = [&](int row) {
    pointerHide(ctx);
    ctx.console().showCursor(false);  // the range entry draws a cursor of its own
    optionClick(ctx, d, m.season.matchDayCount(), row, kBoxColumn);
  };
  for (;;) {
    showFocus(ctx, focus);
    if (!ctx.mouse.visible) pointerOn(ctx);
    Key key = pollKeyAndMouse(ctx);
    if (ctx.mouse.clicked) {
      const int row = ctx.mouse.row, col = ctx.mouse.col;
      // Row 20 holds the two buttons. A click there is turned into the key s or m and runs on into
      // the key branches below, while a click elsewhere is dealt with here and skips them.
      if (row != 20) {
        // Only a hit inside a box moves the keyboard focus; a click beside it changes nothing.
        if (col == kBoxColumn && isOptionRow(row)) focus = row;
        pointerHide(ctx);
        optionClick(ctx, d, m.season.matchDayCount(), row, col);
        continue;
      }
      // Column 40, between the buttons, leaves the key as it was polled.
      if (col >= 31 && col <= 39) key = "s";
      else if (col >= 41 && col <= 49) key = "m";
    }
    if (key == keys::kUp || key == keys::kDown) {
      focus = steppedRow(focus, key == keys::kUp ? -1 : 1);
    } else if (key == keys::kSpace) {
      tick(focus);
    } else if (const int row = letterRow(key)) {
      focus = row;
      tick(row);
    } else if (key == "s") {
      pointerHide(ctx);
      ctx.console().showCursor(false);
      output(m, d);
    } else if (key == "m" || key == keys::kEsc) {
      pointerHide(ctx);
      return OutputExit::Menu;
    } else if (isNoKey(key)) {
      waitForAnyInput(ctx);
    }
  }
}

}  // namespace tabulon
