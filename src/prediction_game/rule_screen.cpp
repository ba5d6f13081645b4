#include "prediction_game/rule_screen.h"

#include <array>

#include "framework/input.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "framework/text_field.h"
#include "framework/unsaved_entries.h"
#include "platform/cp437.h"
#include "prediction_game/round_file.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kTop = 6, kLeft = 12, kWidth = 56, kLabelColumn = 15, kFieldColumn = 50;
constexpr int kNumbers = 5;

constexpr std::array<MenuItem, 4> kBar{{
    {" Speichern ", 'S', ""},
    {" Vorgabe 4-3-2 ", 'V', ""},
    {" Regel 3-2-1 ", 'R', ""},
    {" Zurück ", 'Z', ""},
}};
constexpr std::array<int, 4> kBarColumns{3, 15, 31, 45};

struct RuleForm {
  std::array<TextField, kNumbers> fields;
  bool afterExtraTime = false;
  int focus = 0;  // kNumbers: the knockout line
};

RuleForm formOf(const TipRule& r) {
  RuleForm f;
  const std::array<int, kNumbers> values{r.exact, r.difference, r.tendency, r.otherDraw, r.bonus};
  for (int i = 0; i < kNumbers; ++i)
    f.fields[static_cast<std::size_t>(i)] = makeTextField(std::to_string(values[static_cast<std::size_t>(i)]), 2, FieldKind::Digits);
  f.afterExtraTime = r.afterExtraTime;
  return f;
}

// The rule the form shows; nullopt while a field is empty.
std::optional<TipRule> ruleOf(const RuleForm& f, TipRule rule) {
  std::array<int*, kNumbers> values{&rule.exact, &rule.difference, &rule.tendency, &rule.otherDraw, &rule.bonus};
  for (int i = 0; i < kNumbers; ++i) {
    const std::string& t = f.fields[static_cast<std::size_t>(i)].text;
    if (t.empty()) return std::nullopt;
    *values[static_cast<std::size_t>(i)] = std::stoi(t);
  }
  rule.afterExtraTime = f.afterExtraTime;
  return rule;
}

void draw(const TotoModule& m, const RuleForm& f, bool knockout, bool changed) {
  Context& ctx = m.ctx;
  Console& con = ctx.console();
  drawOutputFrame(ctx);
  const std::uint8_t text = makeAttr(0, 7);
  con.print(3, 4, "Tipprunde   " + m.schedule.title, text);
  const std::uint8_t attr = normalAttr(ctx);
  const int height = knockout ? 10 : 8;
  windowFrame(ctx, kTop, kLeft, kWidth, height, attr);
  shadow(ctx, kTop, kLeft, kWidth, height);
  con.print(kTop, kLeft + 2, " Punkteregel ", makeAttr(14, 1));
  const std::array<std::string, kNumbers> labels{"Exaktes Ergebnis", "Richtige Tordifferenz", "Richtige Tendenz",
                                                  "Unentschieden, anders getippt",
                                                  "Bonustipp (" + m.schedule.bonusWhat + ")"};
  int cursorColumn = 0;
  for (int i = 0; i < kNumbers; ++i) {
    const int row = kTop + 2 + i;
    con.print(row, kLabelColumn, labels[static_cast<std::size_t>(i)], attr);
    const int col = drawTextField(con, f.fields[static_cast<std::size_t>(i)], row, kFieldColumn,
                                  i == f.focus ? highlightAttr(ctx) : makeAttr(15, 1));
    con.print(row, kFieldColumn + 3, "Punkte", attr);
    if (i == f.focus) cursorColumn = col;
  }
  if (knockout) {
    const int row = kTop + 2 + kNumbers + 1;
    con.print(row, kLabelColumn, "K.-o.-Spiele: der Tipp gilt", attr);
    con.print(row, kFieldColumn - 6, f.afterExtraTime ? " nach Verl./Elfm. " : " nach 90 Minuten  ",
              f.focus == kNumbers ? highlightAttr(ctx) : makeAttr(15, 1));
  }
  con.print(kTop + height, kLabelColumn, "Enter Tab \x19: weiter   \x18: zurück   Esc: Ende"_cp, makeAttr(7, 1));
  if (changed) con.print(23, 66, "[ Geändert ]"_cp, makeAttr(4, 7));
  drawHotkeyBar(ctx, 25, kBar, kBarColumns);
  if (f.focus < kNumbers) {
    con.setCursor(kTop + 2 + f.focus, cursorColumn);
    con.showCursor(true);
  } else {
    con.showCursor(false);
  }
}

bool save(TotoModule& m, const TipRule& rule) {
  TipRound updated = m.round;
  updated.rule = rule;
  if (!saveRound(m, updated)) return false;
  showMessage(m.ctx, {"Die Punkteregel ist in DATEN/" + roundFileName(m), "gespeichert. Taste ...", ""}, false);
  return true;
}

}  // namespace

void editRule(TotoModule& m) {
  Context& ctx = m.ctx;
  Console& con = ctx.console();
  const bool knockout = m.schedule.hasKnockout();
  RuleForm f = formOf(m.round.rule);
  const int lastFocus = knockout ? kNumbers : kNumbers - 1;
  auto shown = [&] { return ruleOf(f, m.round.rule); };
  auto changed = [&] { return shown() != std::optional(m.round.rule); };
  UnsavedEntries guard(ctx, {.pending = changed,
                             .save = [&] {
                               const auto rule = shown();
                               if (!rule || !save(m, *rule)) throw SaveRefused{};
                             }});
  auto refuseEmpty = [&] {
    showMessage(ctx, {"Bitte eine Zahl von 0 bis 99 eingeben.", "Taste ...", ""}, true);
  };
  for (;;) {
    draw(m, f, knockout, changed());
    const Key key = standardKeyRead(ctx, [](Context& c) { return hotkeyBarClick(c, 25, kBar, kBarColumns); }, false, true);
    if (isNoKey(key)) continue;
    const char letter = hotkeyLetter(key);
    if (letter == 'S' || letter == 'V' || letter == 'R' || letter == 'Z' || key == keys::kEsc) {
      con.showCursor(false);
      if (letter == 'V' || letter == 'R') {
        // The tips' four numbers; the bonus and the knockout line stay as they are.
        const TipRule preset = letter == 'V' ? TipRule{} : threeTwoOneRule();
        const std::array<int, 4> values{preset.exact, preset.difference, preset.tendency, preset.otherDraw};
        for (int i = 0; i < 4; ++i)
          f.fields[static_cast<std::size_t>(i)] = makeTextField(std::to_string(values[static_cast<std::size_t>(i)]), 2, FieldKind::Digits);
        continue;
      }
      const auto rule = shown();
      if (letter == 'S') {
        if (!rule) refuseEmpty();
        else if (!changed()) showMessage(ctx, {"Die Punkteregel ist nicht geändert."_cp, "Taste ...", ""}, false);
        else save(m, *rule);
        continue;
      }
      if (mayLeaveScreen(ctx, changed(), [&] {
            if (!rule) refuseEmpty();
            return rule && save(m, *rule);
          }))
        return;
      continue;
    }
    if (f.focus == kNumbers) {
      if (key == keys::kSpace || key == keys::kLeft || key == keys::kRight) f.afterExtraTime = !f.afterExtraTime;
      else if (key == keys::kUp || key == keys::kShiftTab) f.focus = kNumbers - 1;
      else if (key == keys::kEnter || key == keys::kTab || key == keys::kDown) f.focus = 0;
      else warningBeep(ctx);
      continue;
    }
    TextField& field = f.fields[static_cast<std::size_t>(f.focus)];
    const FieldKeyOutcome out = handleFieldKey(field, key);
    if (out.beep || !out.handled) warningBeep(ctx);
    if (out.end == FieldEnd::None || out.end == FieldEnd::Esc) continue;
    if (field.text.empty()) {
      refuseEmpty();
      continue;
    }
    if (out.end == FieldEnd::Up || out.end == FieldEnd::BackTab) f.focus = f.focus == 0 ? lastFocus : f.focus - 1;
    else f.focus = f.focus == lastFocus ? 0 : f.focus + 1;
  }
}

}  // namespace tabulon
