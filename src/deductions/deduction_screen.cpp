#include "deductions/deduction_screen.h"

#include <algorithm>
#include <array>

#include "deductions/side_file_save.h"
#include "framework/input.h"
#include "framework/list_edit_screen.h"
#include "framework/menus.h"
#include "framework/numeric_template.h"
#include "framework/padding.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "framework/text_field.h"
#include "platform/cp437.h"
#include "season/leagues.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kHeadingRow = 3, kHeaderRow = 5, kFirstRow = 7, kVisible = 15, kLineColumn = 5;
constexpr int kNameWidth = 20;
constexpr int kLineEnd = 78;  // the last column before the frame's blank margin

// Counts from 1 in the order of kBar, because 0 stands for a command bar left without a choice. A
// new entry has to go into BarItem, kBar and kBarColumns at the same place.
enum BarItem { kUp = 1, kDown, kNew, kChange, kRemove, kSave, kBack };
constexpr std::array<MenuItem, 7> kBar{{
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" Neu ", 'N', ""},
    {" Ändern ", '\x8e', ""},
    {" Löschen ", 'L', ""},
    {" Speichern ", 'S', ""},
    {" Zurück ", 'Z', ""},
}};
// Each column is the one before plus the width of that entry's text plus one blank: " Neu " starts
// at 11 and is 5 wide, so " Ändern " starts at 11 + 5 + 1 = 17.
constexpr std::array<int, 7> kBarColumns{3, 7, 11, 17, 26, 36, 48};

struct DeductionScreen {
  DeductionScreen(IpModule& module, SideFile sideFile) : m(module), file(std::move(sideFile)) {}
  IpModule& m;
  SideFile file;
  std::vector<PointDeduction> list;
  std::vector<PointDeduction> saved;  // what the file holds
  int selected = 0;                   // 0-based; meaningless while the list is empty
  int first = 0;                      // the first line shown

  Context& ctx() const { return m.ctx; }
  // Compares content and order, so a change that is undone by hand counts as no change again.
  bool changed() const { return list != saved; }
};

void draw(DeductionScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const std::uint8_t text = makeAttr(0, 7);
  drawOutputFrame(ctx);
  con.print(kHeadingRow, 4, "Punktabzüge   "_cp + seasonTitle(s.m.season), text);
  con.print(kHeaderRow, kLineColumn, " Mannschaft            Punkte  ab Spieltag   Grund", makeAttr(15, 7));
  con.print(kHeaderRow + 1, kLineColumn, std::string(70, '\xC4'), text);
  const int count = static_cast<int>(s.list.size());
  if (s.selected >= count) s.selected = std::max(0, count - 1);
  if (s.selected < s.first) s.first = s.selected;
  if (s.selected >= s.first + kVisible) s.first = s.selected - kVisible + 1;
  for (int i = 0; i < kVisible && s.first + i < count; ++i) {
    // The line is filled to 70 characters, the length of the rule under the header, so that the
    // highlight covers the full width even with a short reason. The cut allows 78 - 5 + 1 = 74
    // characters.
    const int e = s.first + i;
    // A long reason is cut at the frame's margin: the form shows it whole.
    const std::string line = padded(deductionListLine(s.m.season, s.list[static_cast<std::size_t>(e)]), 70)
                                 .substr(0, kLineEnd - kLineColumn + 1);
    con.print(kFirstRow + i, kLineColumn, line, e == s.selected ? highlightAttr(ctx) : text);
  }
  if (count == 0) con.print(kFirstRow, kLineColumn, " Keine Punktabzüge in dieser Saison. N: neuer Punktabzug"_cp, text);
  if (s.changed()) con.print(23, 66, "[ Geändert ]"_cp, makeAttr(4, 7));
}

// The form of one deduction; nullopt after Esc.
std::optional<PointDeduction> editForm(DeductionScreen& s, PointDeduction d) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const SeasonData& season = s.m.season;
  constexpr int kTop = 9, kLeft = 8, kFieldColumn = 24;
  const std::uint8_t attr = normalAttr(ctx);
  // Points of 0 mark a new deduction: the field then starts empty instead of showing a 0 that
  // would not pass the check, and the window gets the title for a new one.
  std::array<TextField, 3> fields{
      makeTextField(d.points > 0 ? std::to_string(d.points) : "", 2, FieldKind::Digits),
      makeTextField(std::to_string(d.fromMatchDay), 2, FieldKind::Digits),
      makeTextField(d.reason, static_cast<int>(kMaxDeductionReason)),
  };
  const std::array<const char*, 3> labels{" Punkte:", " ab Spieltag:", " Grund:"};
  // "" when the field's value may stand, else the message's first line.
  auto invalid = [&](int f) -> std::string {
    const std::string& t = fields[static_cast<std::size_t>(f)].text;
    // An empty field counts as 0 and so fails both range checks. The reason has no check and may
    // stay empty.
    const int n = t.empty() ? 0 : leadingNumber(t);
    if (f == 0 && (n < 1 || n > 99)) return "Punkte: eine Zahl von 1 bis 99.";
    if (f == 1 && (n < 1 || n > season.matchDayCount()))
      return "Spieltag: eine Zahl von 1 bis " + std::to_string(season.matchDayCount()) + ".";
    return "";
  };
  auto refuse = [&](const std::string& why) {
    warningBeep(ctx);
    MessageBoxRequest req;
    req.lines = {padded(why, 36), padded("", 36), padded("Taste ...", 36)};
    req.alert = true;
    messageBox(ctx, req);
  };
  // Each pass draws the whole form again, which also paints over what a message box left behind,
  // and then handles one key for the focused field.
  int focus = 0;
  for (;;) {
    windowFrame(ctx, kTop, kLeft, 62, 6, attr);
    con.print(kTop, kLeft + 2, d.points > 0 ? " Punktabzug " : " Neuer Punktabzug ", makeAttr(14, 1));
    con.print(kTop + 1, kLeft + 1, " Mannschaft:    "_cp + season.team(d.team).longName, attr);
    for (int f = 0; f < 3; ++f) con.print(kTop + 3 + f, kLeft + 1, labels[static_cast<std::size_t>(f)], attr);
    int cursorColumn = kFieldColumn;
    // drawTextField returns the cursor's column for the field it draws; only the focused field's
    // is kept, and the cursor is placed after all three are drawn.
    for (int f = 0; f < 3; ++f) {
      const int col = drawTextField(con, fields[static_cast<std::size_t>(f)], kTop + 3 + f, kFieldColumn,
                                    f == focus ? highlightAttr(ctx) : makeAttr(15, 1));
      if (f == focus) cursorColumn = col;
    }
    con.print(kTop + 6, kLeft + 1, " Enter: weiter, im Grund übernehmen   Esc: Abbruch"_cp, makeAttr(7, 1));
    con.setCursor(kTop + 3 + focus, cursorColumn);
    con.showCursor(true);
    const Key key = standardKeyRead(ctx, [](Context&) { return Key(keys::kEnter); }, false, true);
    con.showCursor(false);
    if (isNoKey(key)) continue;
    const FieldKeyOutcome out = handleFieldKey(fields[static_cast<std::size_t>(focus)], key);
    if (out.beep || !out.handled) warningBeep(ctx);
    if (out.end == FieldEnd::None) continue;
    // Esc is handled before the check, so the form can be dropped while the focused field holds an
    // invalid value.
    if (out.end == FieldEnd::Esc) return std::nullopt;
    if (const std::string why = invalid(focus); !why.empty()) {
      refuse(why);
      continue;
    }
    if (out.end == FieldEnd::Up || out.end == FieldEnd::BackTab) {
      // Adding 2 modulo 3 is one step back with wrap-around: from the reason (2) to the match day
      // (1), and from the points (0) to the reason (2).
      focus = (focus + 2) % 3;
      continue;
    }
    if (out.end == FieldEnd::Enter && focus == 2) break;
    focus = (focus + 1) % 3;
  }
  // Going back from the points wraps to the reason without passing the match day, so Enter there
  // can arrive with a match day that was never checked. Both numbers are therefore checked once
  // more before they are taken.
  for (int f = 0; f < 2; ++f)
    if (const std::string why = invalid(f); !why.empty()) {
      refuse(why);
      return editForm(s, d);
    }
  d.points = leadingNumber(fields[0].text);
  d.fromMatchDay = leadingNumber(fields[1].text);
  d.reason = fields[2].text;
  // For a reason of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // whole text is erased.
  d.reason.erase(d.reason.find_last_not_of(' ') + 1);
  return d;
}

bool save(DeductionScreen& s) {
  if (!saveBesideSeason(s.ctx(), s.file, deductionFileText(s.list))) return false;
  s.saved = s.list;
  showMessage(s.ctx(), {"Die Punktabzüge wurden in der "_cp, "Datei " + s.file.path.filename().string(), "gespeichert. Taste ..."},
              false);
  return true;
}

}  // namespace

// The name is filled to 20 characters before it goes into the template, so that points, match day
// and reason stand in the same columns on every line with a name of up to that length.
std::string deductionListLine(const SeasonData& season, const PointDeduction& d) {
  return formatTemplate(" &    ##       ##.        &",
                        {padded(season.team(d.team).longName, kNameWidth), double(d.points), double(d.fromMatchDay),
                         d.reason});
}

void editDeductions(IpModule& m) {
  Context& ctx = m.ctx;
  const auto file = readBesideSeason(ctx, kDeductionFilePrefix, m.season.seasonFileName);
  if (!file) return;
  DeductionScreen s{m, *file};
  s.list = file->asRead ? readDeductions(*file->asRead, m.season) : std::vector<PointDeduction>{};
  s.saved = s.list;
  auto act = [&](int item) {
    const bool any = !s.list.empty();
    switch (item) {
      case kNew: {
        std::vector<std::string> names;
        for (int t = 1; t <= m.season.teamCount; ++t) names.push_back(m.season.team(t).longName);
        const int team = chooseOutputEntry(
            ctx, {" Bitte wählen Sie die", " Mannschaft, der", " Punkte abgezogen", " werden sollen."}, names);
        if (team == 0) break;
        draw(s);
        PointDeduction fresh{team, 0, 1, ""};
        if (const auto d = editForm(s, fresh)) {
          s.list.push_back(*d);
          s.selected = static_cast<int>(s.list.size()) - 1;
        }
        break;
      }
      case kChange:
        if (!any) {
          warningBeep(ctx);
          break;
        }
        if (const auto d = editForm(s, s.list[static_cast<std::size_t>(s.selected)]))
          s.list[static_cast<std::size_t>(s.selected)] = *d;
        break;
      case kRemove:
        if (!any) {
          warningBeep(ctx);
          break;
        }
        s.list.erase(s.list.begin() + s.selected);
        break;
      default:
        break;
    }
  };
  runListEditScreen(ctx, {kBar, kBarColumns, kNew, &s.selected, [&s] { return static_cast<int>(s.list.size()); },
                          [&s] { return s.changed(); }, [&s] { return save(s); }, [&s] { draw(s); }, act});
}

}  // namespace tabulon
