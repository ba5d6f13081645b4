// The screen shape of forms of text fields (S's teams, dates and fixture plan, the
// teams of a new World Cup, the goals of a match): fields on lines, the command bar
// on row 25 below them. `Exit` is what the screen's commands and Esc hand back.
//
// While no field is edited, the cursor keys move the highlight between lines (↑ ↓)
// and between the fields of a line (← →), Pos1 and End jump to the first and the last
// line; Enter (or a click on a field) edits the highlighted field, its text offered (the
// first character typed replaces it, a cursor key keeps it); letters are the
// command bar's hotkeys (a click on an item is its hotkey); Esc is the screen's own.
// Leaving an edited field has one rule: Enter, Tab, Shift+Tab, ↑ and ↓ commit the text
// once the field's check lets it go (the check's message otherwise, and the field
// stays edited); Esc puts the text back. Tab and Shift+Tab then move the highlight to
// the next or the previous field, ↑ and ↓ to the line above or below.
#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/menus.h"
#include "framework/text_field.h"
#include "framework/input.h"
#include "framework/screen.h"

namespace tabulon {

struct GridField {
  int row = 0, col = 0, width = 1;
  int line = 0, column = 0;  // place in the grid the cursor keys move in
  FieldKind kind = FieldKind::Text;
  bool (*accepts)(std::uint8_t) = nullptr;  // the filter of typed characters, as in TextField
};

// The pieces of FieldScreen that do not depend on `Exit`, built once.
struct FieldScreenHooks {
  std::function<bool(const Key&)> ownKey;
  std::function<FieldEnd(int)> edit;
  // Esc (item 0) or command bar item n: true when the screen ends.
  std::function<bool(int item)> command;
};
// Runs the keys of a field screen until `hooks.command` says it ends; `repaint` draws it.
void runFieldScreen(Context& ctx, std::vector<GridField>& fields, int& focus, std::span<const MenuItem> bar,
                    std::span<const int> barColumns, const std::function<void()>& repaint, const FieldScreenHooks& hooks);
// Paints the fields over what draw() left, the highlight on `focus`, and the bar.
void paintFieldScreen(Context& ctx, const std::vector<GridField>& fields, int& focus,
                      const std::function<std::string(int)>& text, const std::function<std::uint8_t(int, bool)>& attr,
                      std::span<const MenuItem> bar, std::span<const int> barColumns);
// Edits `field` as FieldScreen's default edit does: its text offered, `check` when it
// is left, `commit` for a changed text not left by Esc. Returns how it was left.
FieldEnd editField(Context& ctx, const GridField& field, const std::string& text,
                   const std::function<std::string(const std::string&)>& check,
                   const std::function<void(const std::string&)>& commit);

template <typename Exit>
class FieldScreen {
 public:
  FieldScreen(Context& ctx, std::span<const MenuItem> bar, std::span<const int> barColumns)
      : ctx_(ctx), bar_(bar), barColumns_(barColumns) {}
  virtual ~FieldScreen() = default;

  // Runs the screen until a command or Esc says where to go.
  Exit run();

 protected:
  // Paints the screen but its fields (run paints those and the bar over it); sets
  // fields_ to what the screen shows now.
  virtual void draw() = 0;
  virtual std::string fieldText(int i) const = 0;
  // "" lets the text go, else the message.
  virtual std::string check(int, const std::string&) const { return ""; }
  virtual void commit(int i, const std::string& text) = 0;
  // Edits field i; returns how it was left. By default a text field whose text, when
  // it was changed and left by anything but Esc, goes to commit.
  virtual FieldEnd edit(int i) {
    return editField(ctx_, fields_[static_cast<std::size_t>(i)], fieldText(i),
                     [this, i](const std::string& t) { return check(i, t); },
                     [this, i](const std::string& t) { commit(i, t); });
  }
  // Command bar item `item` was chosen; nullopt to stay on the screen.
  virtual std::optional<Exit> command(int item) = 0;
  virtual std::optional<Exit> escape() = 0;
  // A key of the screen's own before the usual ones; true when it was taken.
  virtual bool ownKey(const Key&) { return false; }
  virtual std::uint8_t fieldAttr(int, bool focused) const { return focused ? highlightAttr(ctx_) : normalAttr(ctx_); }

  Context& ctx_;
  std::vector<GridField> fields_;
  int focus_ = 0;

 private:
  void paint() {
    draw();
    paintFieldScreen(ctx_, fields_, focus_, [this](int i) { return fieldText(i); },
                     [this](int i, bool focused) { return fieldAttr(i, focused); }, bar_, barColumns_);
  }

  std::span<const MenuItem> bar_;
  std::span<const int> barColumns_;
};

template <typename Exit>
Exit FieldScreen<Exit>::run() {
  std::optional<Exit> exit;
  runFieldScreen(ctx_, fields_, focus_, bar_, barColumns_, [this] { paint(); },
                 {[this](const Key& k) { return ownKey(k); }, [this](int i) { return edit(i); },
                  [this, &exit](int item) {
                    exit = item == 0 ? escape() : command(item);
                    return exit.has_value();
                  }});
  return *exit;
}

// The bar on row 25: items in the normal colours, each hotkey in the hotkey colour.
void drawFieldBar(Context& ctx, std::span<const MenuItem> items, std::span<const int> columns);
// Rows 2-24 grey, in the raised box when `framed`; row 25 black.
void drawFieldFrame(Context& ctx, bool framed);

}  // namespace tabulon
