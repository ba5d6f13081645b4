#include "framework/field_screen.h"

#include <cstdlib>

#include "framework/input.h"
#include "framework/output_screen.h"
#include "framework/screen.h"

namespace tabulon {

namespace {

// The key as the bar's hotkeys are compared: upper case, the umlauts too.
std::uint8_t hotkeyCode(const Key& key) {
  if (key.size() != 1) return 0;
  auto c = static_cast<std::uint8_t>(key[0]);
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 'A');
  // An umlaut is the hotkey of its vowel (" Übernehmen " is U).
  if (c == 0x84 || c == 0x8e) return 'A';
  if (c == 0x94 || c == 0x99) return 'O';
  if (c == 0x81 || c == 0x9a) return 'U';
  return c;
}

}  // namespace

void drawFieldBar(Context& ctx, std::span<const MenuItem> items, std::span<const int> columns) {
  ctx.console().fill(25, 1, kCols, ' ', makeAttr(ctx.scheme.normalFg, 0));
  drawHotkeyBar(ctx, 25, items, columns);
}

void drawFieldFrame(Context& ctx, bool framed) {
  for (int row = 2; row <= 24; ++row) ctx.console().fill(row, 1, kCols, ' ', makeAttr(0, 7));
  if (framed) raisedBox(ctx, 2, 1, 24, 80);
  ctx.console().fill(25, 1, kCols, ' ', makeAttr(ctx.scheme.normalFg, 0));
}

void paintFieldScreen(Context& ctx, const std::vector<GridField>& fields, int& focus,
                      const std::function<std::string(int)>& text, const std::function<std::uint8_t(int, bool)>& attr,
                      std::span<const MenuItem> bar, std::span<const int> barColumns) {
  if (focus >= static_cast<int>(fields.size())) focus = fields.empty() ? 0 : static_cast<int>(fields.size()) - 1;
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const GridField& f = fields[static_cast<std::size_t>(i)];
    TextField shown = makeTextField(text(i), f.width);
    drawTextField(ctx.console(), shown, f.row, f.col, attr(i, i == focus));
  }
  if (!fields.empty()) {
    const GridField& f = fields[static_cast<std::size_t>(focus)];
    setPointerTarget(ctx, f.row, f.col);
  }
  drawFieldBar(ctx, bar, barColumns);
}

FieldEnd editField(Context& ctx, const GridField& f, const std::string& text,
                   const std::function<std::string(const std::string&)>& check,
                   const std::function<void(const std::string&)>& commit) {
  TextEntryRequest req;
  req.row = f.row, req.col = f.col;
  req.field = makeTextField(text, f.width, f.kind);
  req.field.offered = true;
  if (f.accepts) req.field.accepts = f.accepts;
  req.check = check;
  textEntry(ctx, req);
  if (req.end != FieldEnd::Esc && req.changed) commit(req.field.text);
  return req.end;
}

namespace {

void move(Context& ctx, const std::vector<GridField>& fields, int& focus, int lines, int columns) {
  if (fields.empty()) return warningBeep(ctx);
  const GridField& at = fields[static_cast<std::size_t>(focus)];
  int best = -1;
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const GridField& f = fields[static_cast<std::size_t>(i)];
    if (columns != 0) {
      if (f.line == at.line && f.column == at.column + columns) best = i;
    } else if (f.line == at.line + lines) {
      // The same column, else the nearest one of that line.
      if (best < 0 || std::abs(f.column - at.column) < std::abs(fields[static_cast<std::size_t>(best)].column - at.column))
        best = i;
    }
  }
  if (best < 0) return warningBeep(ctx);
  focus = best;
}

int barItemOf(std::span<const MenuItem> bar, const Key& key) {
  const std::uint8_t code = hotkeyCode(key);
  if (code == 0) return 0;
  for (std::size_t i = 0; i < bar.size(); ++i)
    if (static_cast<std::uint8_t>(bar[i].hotkey) == code) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

void runFieldScreen(Context& ctx, std::vector<GridField>& fields, int& focus, std::span<const MenuItem> bar,
                    std::span<const int> barColumns, const std::function<void()>& repaint, const FieldScreenHooks& hooks) {
  for (;;) {
    repaint();
    const Key key = standardKeyRead(ctx, [&](Context& c) -> Key {
      if (c.mouse.row == 25) return hotkeyBarClick(c, 25, bar, barColumns);
      for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const GridField& f = fields[static_cast<std::size_t>(i)];
        if (c.mouse.row == f.row && c.mouse.col >= f.col && c.mouse.col < f.col + f.width) {
          focus = i;
          return keys::kEnter;
        }
      }
      return {};
    });
    if (hooks.ownKey(key)) continue;
    if (key == keys::kUp) move(ctx, fields, focus, -1, 0);
    else if (key == keys::kDown) move(ctx, fields, focus, 1, 0);
    else if (key == keys::kLeft) move(ctx, fields, focus, 0, -1);
    else if (key == keys::kRight) move(ctx, fields, focus, 0, 1);
    else if (key == keys::kHome || key == keys::kEnd) {
      if (fields.empty()) continue;
      const int column = fields[static_cast<std::size_t>(focus)].column;
      int target = -1;
      for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const GridField& f = fields[static_cast<std::size_t>(i)];
        if (f.column != column) continue;
        const int best = target < 0 ? 0 : fields[static_cast<std::size_t>(target)].line;
        if (target < 0 || (key == keys::kHome ? f.line < best : f.line > best)) target = i;
      }
      focus = target;
    } else if (key == keys::kEnter) {
      if (fields.empty()) {
        warningBeep(ctx);
        continue;
      }
      const int count = static_cast<int>(fields.size());
      switch (hooks.edit(focus)) {
        case FieldEnd::Tab: focus = (focus + 1) % count; break;
        case FieldEnd::BackTab: focus = (focus + count - 1) % count; break;
        case FieldEnd::Up: repaint(), move(ctx, fields, focus, -1, 0); break;
        case FieldEnd::Down: repaint(), move(ctx, fields, focus, 1, 0); break;
        default: break;
      }
    } else if (key == keys::kEsc) {
      if (hooks.command(0)) return;
    } else if (const int item = barItemOf(bar, key)) {
      if (hooks.command(item)) return;
    } else {
      warningBeep(ctx);
    }
  }
}

}  // namespace tabulon
