#include "deductions/notes_screen.h"

#include <array>
#include <vector>

#include "deductions/side_file_save.h"
#include "framework/input.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "framework/text_field.h"
#include "framework/unsaved_entries.h"
#include "platform/cp437.h"
#include "season/leagues.h"
#include "season/season_notes.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kHeadingRow = 3, kTop = 5, kLeft = 9;
constexpr int kLines = static_cast<int>(kMaxNoteLines), kWidth = static_cast<int>(kNoteLineWidth);

struct NotesScreen {
  IpModule& m;
  SideFile file;
  std::vector<TextField> fields;
  std::vector<std::string> saved;  // the lines the file holds
  int focus = 0;

  Context& ctx() const { return m.ctx; }
  // Drops blank lines at the end and blanks at the end of each line, but keeps empty lines in
  // between: "A ", "", "B", "  " become "A", "", "B". So neither moving through empty lines nor
  // trailing blanks count as a change.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const TextField& f : fields) out.push_back(f.text);
    while (!out.empty() && out.back().find_first_not_of(' ') == std::string::npos) out.pop_back();
    // On an empty or blank line npos + 1 wraps to 0, and the line becomes empty.
    for (std::string& line : out) line.erase(line.find_last_not_of(' ') + 1);
    return out;
  }
  bool changed() const { return lines() != saved; }
};

void draw(const NotesScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  drawOutputFrame(ctx);
  con.print(kHeadingRow, 4, "Saison-Info   " + seasonTitle(s.m.season), makeAttr(0, 7));
  windowFrame(ctx, kTop, kLeft, kWidth + 2, kLines, normalAttr(ctx));
  con.print(22, 4, " Enter Tab \x19: nächste Zeile   \x18: Zeile davor   Esc: fertig"_cp, makeAttr(0, 7));
  if (s.changed()) con.print(23, 66, "[ Geändert ]"_cp, makeAttr(4, 7));
  int cursorColumn = 0;
  for (int i = 0; i < kLines; ++i) {
    // Fields are drawn two columns inside the window's left edge, and the focused one tells where
    // the cursor goes. It is set last, after all the printing.
    const int col = drawTextField(con, s.fields[static_cast<std::size_t>(i)], kTop + 1 + i, kLeft + 2,
                                  i == s.focus ? highlightAttr(ctx) : normalAttr(ctx));
    if (i == s.focus) cursorColumn = col;
  }
  con.setCursor(kTop + 1 + s.focus, cursorColumn);
  con.showCursor(true);
}

// As Punktabzug confirms its save: the box names the file.
bool save(NotesScreen& s) {
  const std::vector<std::string> lines = s.lines();
  if (!saveBesideSeason(s.ctx(), s.file, seasonNotesText(lines))) return false;
  s.saved = lines;
  s.ctx().console().showCursor(false);
  showMessage(s.ctx(), {"Die Saison-Info wurde in der", "Datei " + s.file.path.filename().string(), "gespeichert. Taste ..."},
              false);
  return true;
}

}  // namespace

void editSeasonNotes(IpModule& m) {
  Context& ctx = m.ctx;
  const auto file = readBesideSeason(ctx, kSeasonNotesPrefix, m.season.seasonFileName);
  if (!file) return;
  NotesScreen s{m, *file, {}, {}, 0};
  s.saved = file->asRead ? readSeasonNotes(*file->asRead) : std::vector<std::string>{};
  // As lines() gives them back: blanks at a line's end are no change.
  for (std::string& line : s.saved) line.erase(line.find_last_not_of(' ') + 1);
  // There is a field for every line of the window, also below the last stored line, so the text
  // can grow without adding fields later.
  for (int i = 0; i < kLines; ++i)
    s.fields.push_back(makeTextField(i < static_cast<int>(s.saved.size()) ? s.saved[static_cast<std::size_t>(i)] : "", kWidth));
  // Declared after `s`, whose fields the callbacks read by reference. The throw passes on a failed
  // save, which save() itself only returns as false.
  UnsavedEntries guard(ctx, {.pending = [&s] { return s.changed(); },
                             .save = [&s] {
                               if (!save(s)) throw SaveRefused{};
                             }});
  Console& con = ctx.console();
  for (;;) {
    draw(s);
    const Key key = standardKeyRead(ctx, [](Context&) { return Key(); }, false, true);
    if (isNoKey(key)) continue;
    // Typing and deleting have already changed the field when this returns; the switch below only
    // moves the focus or leaves.
    const FieldKeyOutcome out = handleFieldKey(s.fields[static_cast<std::size_t>(s.focus)], key);
    if (out.beep || !out.handled) warningBeep(ctx);
    switch (out.end) {
      case FieldEnd::None:
        break;
      case FieldEnd::Enter:
      case FieldEnd::Tab:
      case FieldEnd::Down:
        // The focus stops at the first and the last line with a beep instead of wrapping.
        if (s.focus + 1 < kLines) ++s.focus;
        else warningBeep(ctx);
        break;
      case FieldEnd::Up:
      case FieldEnd::BackTab:
        if (s.focus > 0) --s.focus;
        else warningBeep(ctx);
        break;
      case FieldEnd::Esc: {
        if (!s.changed()) {
          con.showCursor(false);
          return;
        }
        con.showCursor(false);
        const UnsavedChoice choice = askAboutUnsavedEntries(ctx);
        // save runs only when it was chosen, and its failure keeps the loop going. The next draw
        // shows the cursor again, with the text unchanged.
        if (choice == UnsavedChoice::Discard || (choice == UnsavedChoice::Save && save(s))) return;
        break;
      }
    }
  }
}

}  // namespace tabulon
