#include "framework/line_screen.h"

#include <algorithm>
#include <array>

#include "framework/line_output.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "framework/text_export.h"

namespace tabulon {

namespace {

constexpr int kHeadingRow = 3, kHeaderRow = 4, kLastRow = 23, kMarkRow = 24, kColumn = 3, kWidth = kLineScreenWidth;

enum Item { kUp = 1, kDown, kPageUp, kPageDown, kFirst, kLast, kPrint, kFile, kBack };
constexpr std::array<MenuItem, 8> kItems{{
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" ◄ ", '\x11', ""},
    {" ► ", '\x10', ""},
    {" POs1 ", 'O', ""},
    {" End ", 'E', ""},
    {" DRuck ", 'R', ""},
    {" Datei ", 'D', ""},
}};

// What DRuck and Datei take: heading, an empty line and header above the lines.
std::vector<std::string> outputLines(const LineScreen& s) {
  std::vector<std::string> out;
  if (!s.heading.empty()) out.insert(out.end(), {s.heading, ""});
  if (!s.header.empty()) out.push_back(s.header);
  out.insert(out.end(), s.lines.begin(), s.lines.end());
  return out;
}

void draw(Context& ctx, const LineScreen& s, int firstRow, int page, int first) {
  Console& con = ctx.console();
  const std::uint8_t text = makeAttr(0, 7);
  drawOutputFrame(ctx);
  if (!s.heading.empty()) con.print(kHeadingRow, kColumn + 1, s.heading.substr(0, kWidth - 2), text);
  if (!s.header.empty()) con.print(kHeaderRow, kColumn, s.header.substr(0, kWidth), makeAttr(15, 7));
  const int count = static_cast<int>(s.lines.size());
  for (int i = 0; i < page && first + i < count; ++i)
    con.print(firstRow + i, kColumn, s.lines[static_cast<std::size_t>(first + i)].substr(0, kWidth), text);
  if (s.positionMark && count > page) {
    const std::string where = " " + std::to_string(first + 1) + "-" + std::to_string(std::min(first + page, count)) + "/" +
                              std::to_string(count) + " ";
    con.print(kMarkRow, 78 - static_cast<int>(where.size()), where, text);
  }
}

}  // namespace

void showLineScreen(Context& ctx, const LineScreen& s) {
  const int firstRow = s.heading.empty() ? kHeadingRow : kHeaderRow + 1;
  const int page = kLastRow - firstRow + 1;
  const int last = std::max(0, static_cast<int>(s.lines.size()) - page);
  int first = std::clamp(s.first, 0, last);
  std::array<MenuItem, kItems.size() + 1> items{};
  std::copy(kItems.begin(), kItems.end(), items.begin());
  items.back() = s.back;
  MenuRequest bar;
  setMenuItems(bar, items);
  bar.barRow = 25;
  bar.sideArrowKeys = true;
  // The items one after another from column 2.
  for (std::size_t i = 1, col = 2; i <= items.size(); col += bar.items[i].size() + 1, ++i)
    bar.itemColumns[i] = static_cast<int>(col);
  bar.selection = kDown;
  for (;;) {
    if (s.help) ctx.block.helpTopic = s.help;
    draw(ctx, s, firstRow, page, first);
    commandBar(ctx, bar);
    int to = first;
    switch (bar.confirmed ? bar.selection : 0) {
      case 0:
      case kBack:
        return;
      case kUp: to = first - 1; break;
      case kDown: to = first + 1; break;
      case kPageUp: to = first == 0 ? -1 : std::max(0, first - page); break;
      case kPageDown: to = first == last ? last + 1 : std::min(last, first + page); break;
      case kFirst: to = 0; break;
      case kLast: to = last; break;
      case kPrint: {
        const std::vector<std::string> lines = outputLines(s);
        printLines(ctx, s.printTitle, lines, s.keepParagraphs ? paragraphStarts(lines) : std::vector<std::size_t>{});
        continue;
      }
      case kFile:
        if (s.fileMargin) fileLines(ctx, s.fileName, s.what, outputLines(s));
        else saveTextExport(ctx, s.fileName, s.what, outputLines(s));
        continue;
      default:
        continue;
    }
    if (to < 0 || to > last) warningBeep(ctx);
    else first = to;
  }
}

LineScreen plainLineScreen(std::vector<std::string> lines, std::string printTitle, std::string fileName,
                           std::string what) {
  LineScreen s;
  s.lines = std::move(lines);
  s.printTitle = std::move(printTitle);
  s.fileName = std::move(fileName);
  s.what = std::move(what);
  return s;
}

}  // namespace tabulon
