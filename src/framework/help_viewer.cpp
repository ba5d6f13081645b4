#include "framework/help_viewer.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <string>

#include "framework/files.h"
#include "framework/input.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "platform/errors.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kLeft = 5;
constexpr int kInnerWidth = 70;
constexpr int kTextCol = 7;
constexpr std::uint8_t kBlackOnCyan = makeAttr(0, 3);

// The records of the help file; records outside it read as blank lines.
class HelpRecords {
 public:
  explicit HelpRecords(std::string bytes) : bytes_(std::move(bytes)) {}
  static int count(std::string_view bytes) {
    const std::size_t n = (bytes.size() + kHelpRecordSize - 1) / kHelpRecordSize;
    return static_cast<int>(std::min<std::size_t>(n, INT_MAX / 2));
  }
  static std::string_view raw(std::string_view bytes, int r) {
    if (r < 1 || r > count(bytes)) return {};
    const std::size_t from = static_cast<std::size_t>(r - 1) * kHelpRecordSize;
    return bytes.substr(from, kHelpRecordSize);
  }
  // The 66 characters shown for record r: markers blank, short records filled up.
  std::string line(int r) const {
    std::string_view rec = raw(bytes_, r);
    std::string out(kHelpRecordSize, ' ');
    if (rec.find("##") != std::string_view::npos) return out;
    for (std::size_t i = 0; i < rec.size(); ++i)
      if (rec[i] != '\r' && rec[i] != '\n') out[i] = rec[i];  // tolerate records with a line end
    return out;
  }

 private:
  std::string bytes_;
};

std::uint8_t windowColours(const Context& ctx) {
  const std::string& t = ctx.block.configTexts[5];
  auto colour = [&](std::size_t k, int fallback) {
    if (k >= t.size()) return fallback;
    const int v = static_cast<unsigned char>(t[k]) - 100;
    return v < 0 || v > 31 ? fallback : v;
  };
  return makeAttr(colour(0, ctx.scheme.normalFg), colour(1, ctx.scheme.normalBg));
}

// What the viewer changes and puts back when it closes.
struct Interrupted {
  int rightButtonMode = 0;
  int targetX = 0, targetY = 0;
  bool pointerVisible = false;
  int cursorRow = 1, cursorCol = 1;
  bool cursorVisible = false;
};

Interrupted takeOver(Context& ctx) {
  Interrupted s;
  s.rightButtonMode = ctx.block.configNumbers[6];
  s.targetX = ctx.mouse.targetX;
  s.targetY = ctx.mouse.targetY;
  s.pointerVisible = ctx.mouse.visible;
  s.cursorRow = ctx.console().cursorRow();
  s.cursorCol = ctx.console().cursorCol();
  s.cursorVisible = ctx.console().cursorVisible();
  return s;
}

// Puts the interrupted screen back. The pending key is dropped while F1 is still off,
// so an F1 typed ahead cannot reopen the viewer from inside its own closing, and while
// the window still shows, so a key typed once it is gone is never the one dropped.
void putBack(Context& ctx, const Interrupted& s, const std::filesystem::path& image, bool dropPendingKey) {
  if (dropPendingKey) ctx.p.keyboard.poll();
  pointerHide(ctx);
  ctx.block.configNumbers[6] = static_cast<std::int16_t>(s.rightButtonMode);
  std::exception_ptr failure;
  try {
    loadRowsFromFile(ctx, image);
  } catch (...) {
    failure = std::current_exception();
  }
  std::error_code ec;
  std::filesystem::remove(image, ec);
  ctx.console().setCursor(s.cursorRow, s.cursorCol);
  ctx.console().showCursor(s.cursorVisible);
  ctx.mouse.targetX = s.targetX;
  ctx.mouse.targetY = s.targetY;
  ctx.p.keyboard.enableHelp(true);
  if (s.pointerVisible) pointerOn(ctx);
  if (failure) std::rethrow_exception(failure);
}

class Viewer {
 public:
  Viewer(Context& ctx, HelpRecords records, HelpTopicRecords topic)
      : ctx_(ctx), records_(std::move(records)), first_(topic.first), n_(topic.lines),
        g_(helpGeometry(topic.lines)), colours_(windowColours(ctx)) {}

  void drawWindow() {
    setPointerTarget(ctx_, g_.bottom(), 28);
    windowFrame(ctx_, g_.top, kLeft, kInnerWidth, g_.height, colours_);
    con().print(g_.top, 10, "┤       ├"_cp, colours_);
    con().print(g_.top, 11, " HILFE ", kBlackOnCyan);
    shadow(ctx_, g_.top, kLeft, kInnerWidth, g_.height);
  }

  // Shows and scrolls until Esc.
  void run() {
    int r = show(first_);
    for (;;) {
      drawKeyLine();
      pointerOn(ctx_);
      int next = 0;
      do {
        const Key key = readKey();
        if (key.back() == '\x1b') return;
        next = scrolled(r, key.back());
      } while (next == kIgnored);
      r = show(next + 1);
    }
  }

 private:
  static constexpr int kIgnored = INT_MIN;

  Console& con() { return ctx_.console(); }
  int last() const { return first_ + n_; }  // the end marker

  // Records from r on, one a row from the second text row, until the last text row
  // or the end marker; returns the record shown last. Rows not reached keep what
  // they showed.
  int show(int r) {
    for (int row = g_.top + 2;; ++row, ++r) {
      con().print(row, kTextCol, records_.line(r), colours_);
      if (row >= g_.top + g_.height - 1 || r >= last()) return r;
    }
  }

  void drawKeyLine() {
    const int row = g_.bottom();
    con().print(row, 10, "╡                                     ╞"_cp, colours_);
    con().print(row, 12, "\x18\x18\x18\x18 \x19\x19\x19\x19 PgUp PgDn POs1 End  Abbr ", kBlackOnCyan);
    if (g_.height == n_ + 2) con().print(row, 10, "══════════════════════════════╡ Abbr ╞═"_cp, kBlackOnCyan);
  }

  // A click on the key line stands for the key it shows.
  Key clickedKey() const {
    const int c = ctx_.mouse.col;
    if (ctx_.mouse.row != g_.bottom() || c < 12 || c > 45) return {};
    return Key(1, "HPIQGO\x1b"[(c - 6) / 5 - 1]);
  }

  Key readKey() {
    for (;;) {
      Key key = pollKeyAndMouse(ctx_);
      if (ctx_.mouse.clicked) key = clickedKey();
      if (!isNoKey(key)) return key;
      waitForAnyInput(ctx_);
    }
  }

  // The record shown last before the next pass, from the one shown last now. The
  // viewer's rule looks at the key's last character only: the scan code of an
  // extended key, so a typed capital H, P, I, Q, G or O scrolls as well.
  int scrolled(int r, char k) const {
    const int h = g_.height, e = first_ + n_ - 1;
    int next = kIgnored;
    switch (k) {
      case 'H': next = std::max(r + 1 - h, first_ - 1); break;
      case 'P':
        if (r != e) next = r + 3 - h < first_ ? first_ : r + 3 - h;
        break;
      case 'I': next = std::max(r + 3 - 2 * h, first_ - 1); break;
      case 'Q':
        if (r != e) next = first_ + n_ < h + r ? first_ + n_ - h + 2 : r;
        break;
      case 'G': next = first_ - 1; break;
      case 'O':
        if (r != e) next = first_ + n_ - h + 2;
        break;
      default: break;
    }
    // An empty topic would otherwise page on into the records after it.
    if (next != kIgnored) next = std::clamp(next, first_ - 1, std::max(first_ - 1, last() - 1));
    return next;
  }

  Context& ctx_;
  HelpRecords records_;
  int first_, n_;
  HelpGeometry g_;
  std::uint8_t colours_;
};

}  // namespace

// Short topics stand in the middle of rows 3 to 22; longer ones use the full height.
HelpGeometry helpGeometry(int lines) {
  static constexpr int kTop[14] = {11, 10, 10, 10, 9, 8, 8, 8, 7, 6, 6, 6, 5, 4};
  if (lines >= 0 && lines < 14) return {kTop[lines], lines + 2};
  return {3, std::min(lines, 18)};
}

std::optional<HelpTopicRecords> findHelpTopic(std::string_view fileBytes, std::string_view key) {
  const std::string start = "##" + std::string(key) + "1";
  const std::string end = "##" + std::string(key) + "0";
  const int count = HelpRecords::count(fileBytes);
  int first = 0;
  for (int r = 1; r <= count; ++r) {
    const std::string_view rec = HelpRecords::raw(fileBytes, r);
    if (rec.find(start) != std::string_view::npos) {
      first = r + 1;
    } else if (first != 0 && rec.find(end) != std::string_view::npos) {
      return HelpTopicRecords{first, r - first};
    }
  }
  if (first == 0) return std::nullopt;
  return HelpTopicRecords{first, count + 1 - first};
}

void bindHelpKey(Context& ctx) {
  ctx.p.keyboard.bindHelp([&ctx] { showHelp(ctx); });
  ctx.p.keyboard.enableHelp(true);
}

void showHelp(Context& ctx) {
  // The topic is looked up before anything changes, so a failure leaves the
  // interrupted screen and F1 as they were for the error handler.
  std::string bytes = readFileWhole(ctx.screenFile(kHelpFile), kMaxHelpFileBytes);
  const auto topic = findHelpTopic(bytes, ctx.block.helpTopic);
  if (!topic) throw Error(errc::kIndexOutOfRange, "help topic " + ctx.block.helpTopic);

  const Interrupted saved = takeOver(ctx);
  pointerHide(ctx);
  const auto image = ctx.screenFile(kHelpScreenImage);
  try {
    saveRowsToFile(ctx, image, 3, 25);
  } catch (...) {
    if (saved.pointerVisible) pointerOn(ctx);
    throw;
  }
  ctx.p.keyboard.enableHelp(false);
  ctx.block.configNumbers[6] = 11;  // right click = Esc while the viewer is open

  try {
    Viewer viewer(ctx, HelpRecords(std::move(bytes)), *topic);
    viewer.drawWindow();
    viewer.run();
  } catch (...) {
    try {
      putBack(ctx, saved, image, false);
    } catch (...) {
      // The first failure is the one to report.
    }
    throw;
  }
  putBack(ctx, saved, image, true);
  ctx.afterHelp.marker = kHilfe;
  ctx.afterHelp.stamp = ctx.p.clock.secondsSinceMidnight();
  ctx.currentKey = kHilfe;
}

}  // namespace tabulon
