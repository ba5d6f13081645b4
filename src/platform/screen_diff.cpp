#include "platform/screen_diff.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

#include "platform/cp437.h"

namespace tabulon {
namespace {

using TerminalState = ScreenDiff::TerminalState;

// A control sequence of a few bytes, built without the heap (a flush builds many
// only to measure them).
struct Seq {
  std::array<char, 24> bytes{};
  std::size_t size = 0;

  Seq& add(char c) {
    bytes[size++] = c;
    return *this;
  }
  Seq& add(const char* s) {
    while (*s) add(*s++);
    return *this;
  }
  Seq& number(int n) {
    if (n >= 10) number(n / 10);
    return add(static_cast<char>('0' + n % 10));
  }
  std::string_view view() const { return {bytes.data(), size}; }
};

Seq csi(int n, char final) { return Seq{}.add("\x1b[").number(n).add(final); }
// CUF and the like: the count 1 is left out.
Seq csiCount(int n, char final) { return n == 1 ? Seq{}.add("\x1b[").add(final) : csi(n, final); }

// The terminal writes in its own default colours (after SGR 0).
constexpr int kDefaultPen = -2;

// The SGR that switches the terminal from colour `from` (-1: unknown, or the default
// pen) to `attr`.
Seq attrBytes(int from, std::uint8_t attr) {
  if (from == attr) return {};
  // The default pen does not blink: only colours, and blink where wanted.
  if (from == kDefaultPen) from = attr & 0x7f;
  // PC colour numbers have red and blue the other way round from ANSI.
  auto ansi = [](int pc) { return (pc & 0b1010) | ((pc & 1) << 2) | ((pc >> 2) & 1); };
  const int fg = ansi(attr & 15), bg = ansi((attr >> 4) & 7);
  const bool blink = attr & 0x80;
  Seq out;
  out.add("\x1b[");
  if (from < 0) out.add("0;");
  out.number(fg < 8 ? 30 + fg : 90 + fg - 8).add(';').number(40 + bg);
  if (from < 0 || blink != bool(from & 0x80)) out.add(blink ? ";5" : ";25");
  return out.add('m');
}

// The shortest way from where the terminal's cursor stands to (row, col).
Seq moveBytes(const TerminalState& t, int row, int col) {
  if (t.row == row && t.col == col) return {};
  Seq best = Seq{}.add("\x1b[").number(row).add(';').number(col).add('H');
  const auto consider = [&](const Seq& s) {
    if (s.size < best.size) best = s;
  };
  if (t.row == row) {
    // A cursor that waits to wrap after column 80 is moved by CR and CHA as usual;
    // CUF and CUB are only counted from a known column.
    if (col == 1) consider(Seq{}.add('\r'));
    consider(csi(col, 'G'));
    if (t.col > 0 && col > t.col) consider(csiCount(col - t.col, 'C'));
    if (t.col > 0 && col < t.col) consider(csiCount(t.col - col, 'D'));
  } else if (t.row > 0 && t.col == col) {
    consider(csi(row, 'd'));
    consider(row > t.row ? csiCount(row - t.row, 'B') : csiCount(t.row - row, 'A'));
  }
  return best;
}

class Writer {
 public:
  Writer(bool utf8, TerminalState t) : utf8_(utf8), t_(t) {}
  // Goes on with what `row` wrote, from where this one ended.
  void append(Writer&& row) {
    out += row.out;
    t_ = row.t_;
  }

  std::size_t glyphSize(std::uint8_t ch) const { return utf8_ ? cp437::glyph(ch).size() : 1; }

  void moveTo(int row, int col) { out += moveBytes(t_, row, col).view(), t_.row = row, t_.col = col; }
  void put(int row, int col, Cell cell) {
    moveTo(row, col);
    out += attrBytes(t_.attr, cell.attr).view();
    t_.attr = cell.attr;
    if (utf8_) out += cp437::glyph(cell.ch);
    else out += cp437::asciiFallback(cell.ch);
    // After column 80 the terminal waits to wrap: the column is not known then.
    t_.col = col < kCols ? col + 1 : 0;
  }
  // All 80 cells of a row.
  void paintRow(int row, const Cell* cells) {
    for (int c = 1; c <= kCols; ++c) put(row, c, cells[c - 1]);
  }
  // The cells of a row that differ from what the terminal shows there (`known` false:
  // the terminal's cell is not known). Between two of them the cursor either moves or
  // writes the unchanged cells again, whichever is shorter: both leave the terminal in
  // the same state once the next changed cell is written, so choosing each gap alone
  // gives the shortest row.
  void diffRow(int row, const Cell* now, const Cell* shown, const bool* known) {
    for (int c = 1; c <= kCols; ++c) {
      if (known[c - 1] && now[c - 1] == shown[c - 1]) continue;
      if (t_.row == row && t_.col > 0 && t_.col < c) {
        const std::size_t move = moveBytes(t_, row, c).size + attrBytes(t_.attr, now[c - 1].attr).size;
        if (bridgeSize(now, t_.col, c, move) < move)
          for (int k = t_.col; k < c; ++k) put(row, k, now[k - 1]);
      }
      put(row, c, now[c - 1]);
    }
  }
  // Deletes `n` cells at `col` (DCH): the rest of the row moves left. Inserts `n`
  // blanks at `col` (ICH): the rest moves right. The terminal may be wider than 80
  // columns: the blanks it makes at its right end take the current background, so the
  // pen is the default one, as the cells there are.
  void deleteCells(int row, int col, int n) {
    resetPen();
    moveTo(row, col);
    out += csiCount(n, 'P').view();
  }
  void insertCells(int row, int col, int n) {
    resetPen();
    moveTo(row, col);
    out += csiCount(n, '@').view();
  }
  void resetPen() {
    if (t_.attr != kDefaultPen) out += "\x1b[0m";
    t_.attr = kDefaultPen;
  }

  const TerminalState& state() const { return t_; }
  std::string out;

 private:
  // Bytes for writing cells from..to−1 again and then switching to the colour of cell
  // `to`; more than `limit` stops counting.
  std::size_t bridgeSize(const Cell* now, int from, int to, std::size_t limit) const {
    int attr = t_.attr;
    std::size_t size = 0;
    for (int k = from; k < to; ++k) {
      size += attrBytes(attr, now[k - 1].attr).size + glyphSize(now[k - 1].ch);
      attr = now[k - 1].attr;
      if (size >= limit) return std::numeric_limits<std::size_t>::max();
    }
    return size + attrBytes(attr, now[to - 1].attr).size;
  }

  bool utf8_;
  TerminalState t_;
};

// The longest shift of a row's cells that is tried (five cells of the results matrix).
constexpr int kMaxShift = 20;
// A shift costs about a dozen bytes (the pen reset, the moves, DCH or ICH).
constexpr int kMinShiftGain = 6;

// The shortest update of a changed row: its changed cells, or the cells from its first
// change on shifted sideways (a list or matrix scrolled) and the cells that then still
// differ. A shift right first takes as many cells off column 80 as it pushes in at its
// start, so that nothing is pushed past column 80 into the columns of a wider terminal.
Writer rowUpdate(bool utf8, const TerminalState& from, int row, const Cell* now, const Cell* sent) {
  std::array<bool, kCols> known;
  known.fill(true);
  Writer best(utf8, from);
  best.diffRow(row, now, sent, known.data());
  int first = 1;
  while (now[first - 1] == sent[first - 1]) ++first;
  // Only shifts that bring clearly more cells into place than there are already are
  // worth writing out (a scrolled row, not a changed one).
  int inPlace = 0;
  for (int c = first; c <= kCols; ++c) inPlace += now[c - 1] == sent[c - 1];
  const auto worthTrying = [&](int n, bool right) {
    const int needed = inPlace + kMinShiftGain + 1;
    int matches = 0;
    for (int c = first; c <= kCols; ++c) {
      if (matches + (kCols - c + 1) < needed) return false;  // cannot get there any more
      const int s = right ? c - n : c + n;
      matches += s >= first && s <= kCols && now[c - 1] == sent[s - 1];
    }
    return matches >= needed;
  };
  std::array<Cell, kCols> shifted;
  for (int n = 1; n <= kMaxShift && first + n <= kCols; ++n) {
    for (int right = 0; right <= 1; ++right) {
      if (!worthTrying(n, right)) continue;
      // Where each cell comes from; 0: a blank of the terminal's own.
      const auto source = [&](int c) { return c < first ? c : right ? (c >= first + n ? c - n : 0) : (c + n <= kCols ? c + n : 0); };
      for (int c = 1; c <= kCols; ++c) {
        const int s = source(c);
        known[static_cast<std::size_t>(c - 1)] = s != 0;
        if (s != 0) shifted[static_cast<std::size_t>(c - 1)] = sent[s - 1];
      }
      Writer w(utf8, from);
      if (right) {
        w.deleteCells(row, kCols + 1 - n, n);
        w.insertCells(row, first, n);
      } else {
        w.deleteCells(row, first, n);
      }
      w.diffRow(row, now, shifted.data(), known.data());
      if (w.out.size() < best.out.size()) best = std::move(w);
    }
  }
  return best;
}

}  // namespace

std::string ScreenDiff::render(const Console& con) {
  const CellGrid& now = con.cells();
  const auto rowOf = [](const CellGrid& g, int r) { return g.data() + (r - 1) * kCols; };
  const auto rowChanged = [&](int r) {
    for (int c = 0; c < kCols; ++c)
      if (rowOf(now, r)[c] != rowOf(sent_, r)[c]) return true;
    return false;
  };
  std::string out;
  if (!sentValid_) {
    Writer full(utf8_, TerminalState{0, 0, -1, term_.cursorVisible});
    full.out = "\x1b[0m\x1b[2J";
    for (int r = 1; r <= kRows; ++r) full.paintRow(r, rowOf(now, r));
    out = std::move(full.out);
    term_ = full.state();
  } else {
    Writer diff(utf8_, term_), rows(utf8_, term_);
    diff.out.reserve(8192);
    std::size_t changedRows = 0;
    for (int r = 1; r <= kRows; ++r) {
      if (!rowChanged(r)) continue;
      ++changedRows;
      diff.append(rowUpdate(utf8_, diff.state(), r, rowOf(now, r), rowOf(sent_, r)));
    }
    // A full paint writes at least a byte a cell: only a longer diff needs the comparison.
    if (diff.out.size() > changedRows * kCols)
      for (int r = 1; r <= kRows; ++r)
        if (rowChanged(r)) rows.paintRow(r, rowOf(now, r));
    Writer& shorter = !rows.out.empty() && rows.out.size() < diff.out.size() ? rows : diff;
    out = std::move(shorter.out);
    term_ = shorter.state();
  }
  sent_ = now;
  sentValid_ = true;
  const int visible = con.cursorVisible() ? 1 : 0;
  if (visible && (term_.row != con.cursorRow() || term_.col != con.cursorCol() || !out.empty())) {
    out += "\x1b[" + std::to_string(con.cursorRow()) + ";" + std::to_string(con.cursorCol()) + "H";
    term_.row = con.cursorRow();
    term_.col = con.cursorCol();
  }
  if (visible != term_.cursorVisible) {
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    term_.cursorVisible = visible;
  }
  return out;
}

void ScreenDiff::assumeShown(const CellGrid& cells) {
  sent_ = cells;
  sentValid_ = true;
}

}  // namespace tabulon
