#include "framework/output_screen.h"

#include <cctype>

#include "framework/background.h"
#include "framework/list_chooser.h"
#include "framework/screen.h"
#include "platform/cp437.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

void clearRow25(Context& ctx) { ctx.console().fill(25, 1, kCols, ' ', makeAttr(ctx.scheme.normalFg, 0)); }

}  // namespace

int chooseOutputEntry(Context& ctx, const std::array<const char*, 4>& question, std::vector<std::string> entries,
                      int selected) {
  backgroundRedraw(ctx);
  clearRow25(ctx);
  listChooserFrame(ctx);
  ListChooserRequest req;
  for (int i = 0; i < 4; ++i) req.texts.emplace_back(5 + i, cp437::fromUtf8(question[static_cast<std::size_t>(i)]));
  // The four arrows are code page 437 cells: left, up, down, right. They are joined as single
  // characters, so no hex escape can run on into the text after it.
  const std::string keyLine = std::string(" POs1  ") + '\x1b' + ' ' + '\x18' + ' ' + '\x19' + ' ' + '\x1a' + " Ende  ";
  req.texts.insert(req.texts.end(), {{17, keyLine},
                                     {18, " ENTER = Bestätigen  "_cp},
                                     {19, " ESC = Abbruch       "},
                                     {20, " oder Maus.          "}});
  req.entries = std::move(entries);
  req.selected = selected;
  drawListChooser(ctx, req);
  return chooseFromList(ctx, req);
}

void drawOutputFrame(Context& ctx) {
  for (int row = 2; row <= 24; ++row) ctx.console().fill(row, 1, kCols, ' ', makeAttr(0, 7));
  raisedBox(ctx, 2, 1, 24, 80);
  clearRow25(ctx);
}

int popupChoice(Context& ctx, std::span<const MenuItem> items, int topRow, int itemColumn, int selection) {
  return popupChoice(ctx, items, PopupPlace{topRow, itemColumn, "", false}, selection);
}

int popupChoice(Context& ctx, std::span<const MenuItem> items, const PopupPlace& place, int selection) {
  MenuRequest req;
  setMenuItems(req, items);
  req.topRow = place.topRow;
  req.itemColumn = place.itemColumn;
  req.title = place.title;
  req.selection = selection;
  req.saveUnder = true;
  req.restoreOnEsc = true;
  req.helpFollowsSelection = place.helpFollowsSelection;
  popupMenu(ctx, req);
  if (req.selection != 0) restoreArea(ctx);
  return req.selection;
}

int outputCommandBar(Context& ctx, std::span<const MenuItem> items, std::span<const int> columns, int toggleItem,
                     int colourMode, const CommandBarPlace& place) {
  MenuRequest bar;
  setMenuItems(bar, items);
  // The label offers the mode to switch to, not the current one: mode 1 shows " 2-Farbig ".
  bar.items[static_cast<std::size_t>(toggleItem)] = colourMode == 1 ? " 2-Farbig " : " 1-Farbig ";
  bar.barRow = place.row;
  bar.sideArrowKeys = place.sideArrowKeys;
  // Item numbers start at 1, so columns[0] belongs to item 1.
  for (std::size_t i = 0; i < columns.size(); ++i) bar.itemColumns[i + 1] = columns[i];
  bar.selection = ctx.menuMemory.lastSelection != 0 ? ctx.menuMemory.lastSelection : place.firstItem;
  commandBar(ctx, bar);
  return bar.selection;
}

int flowingCommandBar(Context& ctx, std::span<const MenuItem> items, int firstColumn, int start, int disabled) {
  MenuRequest bar;
  setMenuItems(bar, items);
  bar.barRow = 25;
  bar.sideArrowKeys = true;
  int col = firstColumn;
  for (std::size_t i = 1; i <= items.size(); ++i) {
    if (i > 1 && bar.items[i].find(static_cast<char>(bar.hotkeys[i])) == std::string::npos) ++col;
    bar.itemColumns[i] = col;
    col += static_cast<int>(bar.items[i].size()) + 1;
  }
  if (disabled != 0) bar.disabled[static_cast<std::size_t>(disabled)] = true;
  bar.selection = ctx.menuMemory.lastSelection >= 1 && ctx.menuMemory.lastSelection <= static_cast<int>(items.size())
                      ? ctx.menuMemory.lastSelection
                      : start;
  commandBar(ctx, bar);
  return bar.selection;
}

void drawHotkeyBar(Context& ctx, int row, std::span<const MenuItem> items, std::span<const int> columns) {
  for (std::size_t i = 0; i < items.size() && i < columns.size(); ++i) {
    const std::string text = cp437::fromUtf8(items[i].text);
    ctx.console().print(row, columns[i], text, normalAttr(ctx));
    const char hotkey = items[i].hotkey;
    std::size_t at = text.find(hotkey);
    if (at == std::string::npos) at = text.find(static_cast<char>(std::tolower(static_cast<unsigned char>(hotkey))));
    // A vowel's hotkey may stand as its umlaut (" Übernehmen " is U).
    const char* umlauts = hotkey == 'U' ? "\x9a\x81" : hotkey == 'A' ? "\x8e\x84" : hotkey == 'O' ? "\x99\x94" : "";
    if (at == std::string::npos && *umlauts) at = text.find_first_of(umlauts);
    if (at == std::string::npos) continue;
    ctx.console().setCell(row, columns[i] + static_cast<int>(at),
                          {static_cast<std::uint8_t>(text[at]), makeAttr(ctx.scheme.hotkeyFg, ctx.scheme.normalBg)});
  }
}

Key hotkeyBarClick(const Context& ctx, int row, std::span<const MenuItem> items, std::span<const int> columns) {
  if (ctx.mouse.row != row) return {};
  for (std::size_t i = 0; i < items.size() && i < columns.size(); ++i) {
    const int width = static_cast<int>(cp437::fromUtf8(items[i].text).size());
    if (ctx.mouse.col >= columns[i] && ctx.mouse.col < columns[i] + width) return Key(1, items[i].hotkey);
  }
  return {};
}

char hotkeyLetter(const Key& key) {
  return key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : 0;
}

std::optional<std::string> fieldBox(Context& ctx, FieldBox box) {
  constexpr int kTop = 10, kLeft = 18, kWidth = 42, kHeight = 3;
  const std::uint8_t attr = normalAttr(ctx);
  windowFrame(ctx, kTop, kLeft, kWidth, kHeight, attr);
  shadow(ctx, kTop, kLeft, kWidth, kHeight);
  ctx.console().print(kTop, kLeft + 2, box.title, makeAttr(14, 1));
  ctx.console().print(kTop + 2, kLeft + 2, box.label, attr);
  ctx.console().print(kTop + 3, kLeft + 2, box.hint, makeAttr(7, 1));
  TextEntryRequest req;
  req.row = kTop + 2;
  req.col = kLeft + 2 + static_cast<int>(box.label.size()) + 2;
  req.field = std::move(box.field);
  req.check = std::move(box.check);
  textEntry(ctx, req);
  if (req.end == FieldEnd::Esc) return std::nullopt;
  return req.field.text;
}

int configuredColourMode(const Context& ctx) { return ctx.block.configNumbers[11] == 2 ? 2 : 1; }

int toggledColourMode(int mode) { return mode == 1 ? 2 : 1; }

void overprintName(Context& ctx, int row, int col, const std::string& line, const std::string& name,
                   std::uint8_t attr, bool blankBefore) {
  // find() reports an empty name at offset 0, so that case is sorted out first.
  const std::size_t at = name.empty() ? std::string::npos : line.find(name);
  if (at == std::string::npos) return;
  // Offsets count from 0: a name at offset 3 of a line in column 5 starts in column 8.
  const int nameCol = col + static_cast<int>(at);
  if (blankBefore) ctx.console().print(row, nameCol - 1, " " + name, attr);
  else ctx.console().print(row, nameCol, name, attr);
}

}  // namespace tabulon
