#include "platform/terminal_platform.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/byte_charset.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/fd_io.h"
#include "platform/instance_lock.h"
#include "platform/program_files.h"
#include "platform/screen_diff.h"
#include "platform/signals.h"
#include "platform/temporary_files.h"
#include "platform/terminal_palette.h"
#include "platform/terminal_settings.h"

namespace tabulon {
namespace {

// Left and right margins go first: a flush sets them only for the bytes of one scroll,
// but the way out clears them whatever happened; the top and bottom ones go with the
// alternate screen (clearing them homes the cursor, which leaving it puts back).
constexpr char kResetModes[] = "\x1b[?69l\x1b[?2004l\x1b[?2026l\x1b[?1006l\x1b[?1000l\x1b[0m\x1b[?25h";
// Keys the terminal layer acts on itself.
const Key kCtrlZ = "\x1a";
const Key kCtrlL = "\x0c";
constexpr char kLeaveAlt[] = "\x1b[r\x1b[?1049l";
// Whether the terminal has left and right margins (DECRQM for DECLRMM). Asked only of
// terminals that call themselves xterm: they read a query they do not know and answer
// that they do not know it, where an older terminal might print its last letter.
constexpr char kAskMargins[] = "\x1b[?69$p";
bool mayAskForMargins(const char* term) { return term && std::strncmp(term, "xterm", 5) == 0; }

// A terminal that hung up takes nothing more; there is no one left to tell.
void writeAll(int fd, std::string_view s) { writeFully(fd, s); }

bool localeIsUtf8() {
  const char* cs = ::nl_langinfo(CODESET);
  return cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

// The terminal's code set where the locale is not UTF-8.
std::optional<ByteCharset> localeCharset() {
  if (localeIsUtf8()) return std::nullopt;
  return byteCharset(::nl_langinfo(CODESET));
}

// `text` in lines of at most `width` characters, broken at blanks (a word longer than
// a line is broken where the line ends), joined by CR LF.
std::string wrapAtBlanks(std::string_view text, int width) {
  const auto length = [](std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return static_cast<int>(n);
  };
  std::string out, line;
  const auto endLine = [&] {
    if (!out.empty()) out += "\r\n";
    out += line;
    line.clear();
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t blank = text.find(' ', pos);
    std::string_view word = text.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos);
    pos = blank == std::string_view::npos ? text.size() : blank + 1;
    if (word.empty()) continue;
    if (!line.empty() && length(line) + 1 + length(word) > width) endLine();
    while (length(word) > width) {
      // Cut after `width` characters, never inside one.
      std::size_t cut = 0;
      for (int n = 0; cut < word.size(); ++cut) {
        if ((static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) continue;
        if (n == width) break;
        ++n;
      }
      line.assign(word.substr(0, cut));
      endLine();
      word.remove_prefix(cut);
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) endLine();
  return out;
}

}  // namespace

// --- the console: what is drawn, and the bytes that bring the terminal up to it.
class TerminalConsole final : public Console {
 public:
  // `charset`: the terminal's code set where the locale is not UTF-8.
  explicit TerminalConsole(const std::optional<ByteCharset>& charset)
      : diff_(charset ? ScreenDiff(*charset) : ScreenDiff(true)) {}

  void flush() override {
    if (tooSmall_) return;
    std::string out = diff_.render(*this);
    if (!out.empty()) put("\x1b[?2026h" + out + "\x1b[?2026l");
  }
  void invalidate() override { diff_.invalidate(); }
  void useMargins(bool on) { diff_.useMargins(on); }
  void markShown() { diff_.assumeShown(cells()); }
  void forgetTerminalState() { diff_.forgetTerminalState(); }
  void setTooSmall(bool small, int rows, int cols);
  bool tooSmall() const { return tooSmall_; }
  const std::optional<ByteCharset>& charset() const { return diff_.charset(); }
  std::size_t bytes = 0;

 private:
  void put(const std::string& s) {
    writeAll(STDOUT_FILENO, s);
    bytes += s.size();
  }

  ScreenDiff diff_;
  bool tooSmall_ = false;
};

void TerminalConsole::setTooSmall(bool small, int rows, int cols) {
  if (small) {
    const std::string size = ", jetzt " + std::to_string(cols) + " x " + std::to_string(rows) + ".";
    const int width = std::max(cols, 1);
    const auto notice = [&](const std::string& tooSmall, const std::string& please) {
      return wrapAtBlanks(tooSmall + size, width) + "\r\n" + wrapAtBlanks(please, width);
    };
    std::string text = notice("Das Terminal ist zu klein f\xc3\xbcr TABULON: n\xc3\xb6tig sind 80 x 25 Zeichen",
                              "Bitte das Fenster vergr\xc3\xb6\xc3\x9f" "ern.");
    if (const auto& charset = diff_.charset()) {
      // The code set's own umlauts where it has them, else the words spelt in ASCII.
      const std::string cp = cp437::fromUtf8(text);
      text = charset->hasAll(cp) ? charset->bytes(cp)
                                 : notice("Das Terminal ist zu klein fuer TABULON: noetig sind 80 x 25 Zeichen",
                                          "Bitte das Fenster vergroessern.");
    }
    put("\x1b[0m\x1b[2J\x1b[H" + text);
    diff_.forgetTerminalState();
  }
  if (tooSmall_ && !small) diff_.invalidate();
  tooSmall_ = small;
}

// --- the platform

bool onATerminal() {
  const char* term = std::getenv("TERM");
  return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO) && term && *term && std::strcmp(term, "dumb") != 0;
}

TerminalPlatform::TerminalPlatform(const std::optional<Handover>& inherited)
    : console_(std::make_unique<TerminalConsole>(localeCharset())),
      decoder_(localeIsUtf8(), true),
      palette_(paletteSequenceFor(std::getenv("TERM"), std::getenv("TABULON_PALETTE"))) {
  if (const auto& charset = console_->charset()) decoder_.setTypedBytes(charset->typed);
  struct termios current {};
  ::tcgetattr(STDIN_FILENO, &current);
  const int currentFlags = ::fcntl(STDIN_FILENO, F_GETFL);
  // What the first program found, as far as it can be true: a hand-over file is only
  // a file, and whoever wrote it may have put anything there.
  struct termios handed {};
  const bool handedSize = inherited && inherited->origin.termios.size() == sizeof handed;
  if (handedSize) std::memcpy(&handed, inherited->origin.termios.data(), sizeof handed);
  const struct termios origin = settingsToRestore(handedSize ? &handed : nullptr, current);
  origin_.termios.assign(reinterpret_cast<const char*>(&origin), sizeof origin);
  origin_.fileFlags = currentFlags;
  origin_.altScreen = true;
  if (inherited) {
    // Typed straight after the key that made the switch: this program's to read.
    keys_.assign(inherited->keys.begin(), inherited->keys.end());
    lastByte_ = std::chrono::steady_clock::now();
    decoded(decoder_.feed(inherited->heldInput));
    if (currentFlags >= 0) origin_.fileFlags = (currentFlags & ~O_NONBLOCK) | (inherited->origin.fileFlags & O_NONBLOCK);
    origin_.altScreen = inherited->origin.altScreen;
    console_->setCells(inherited->cells);
    console_->setCursor(inherited->cursorRow, inherited->cursorCol);
    console_->showCursor(inherited->cursorVisible);
    console_->markShown();
    margins_ = inherited->margins;
    console_->useMargins(margins_ == 2);
  }
  signals::setCrashRestore({kResetModes, paletteReset(palette_), origin_.altScreen ? kLeaveAlt : nullptr},
                           origin);
  signals::install();
  setUp();
  if (!inherited) writeAll(STDOUT_FILENO, "\x1b[?1049h");
  askForMargins();
  checkSize();
}

void TerminalPlatform::askForMargins() {
  if (margins_ == 0 && mayAskForMargins(std::getenv("TERM"))) writeAll(STDOUT_FILENO, kAskMargins);
}

TerminalPlatform::~TerminalPlatform() { restore(); }

void TerminalPlatform::setUp() {
  struct termios origin {};
  std::memcpy(&origin, origin_.termios.data(), sizeof origin);
  const struct termios raw = rawFrom(origin);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  writeAll(STDOUT_FILENO, "\x1b[?25l\x1b[?1000h\x1b[?1006h\x1b[?2004h");
  writeAll(STDOUT_FILENO, pcPaletteSequence(palette_));
  restored_ = false;
}

Platform TerminalPlatform::platform() { return Platform{*console_, *this, *this, *this, *this, *this, printer_}; }
Console& TerminalPlatform::console() { return *console_; }
std::size_t TerminalPlatform::bytesWritten() const { return console_->bytes; }

void TerminalPlatform::restore() {
  giveBack();
  removeTemporaryFiles();
}

void TerminalPlatform::giveBack() {
  if (restored_) return;
  restored_ = true;
  writeAll(STDOUT_FILENO, kResetModes);
  writeAll(STDOUT_FILENO, paletteReset(palette_));
  if (origin_.altScreen) writeAll(STDOUT_FILENO, kLeaveAlt);
  // Swallow what the terminal still sends (mouse reports in flight), up to the answer
  // to a cursor-position request, so nothing stray reaches the shell.
  writeAll(STDOUT_FILENO, "\x1b[6n");
  auto until = std::chrono::steady_clock::now() + Millis(200);
  InputDecoder drain;
  for (bool answered = false; !answered;) {
    auto left = std::chrono::duration_cast<Millis>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    struct pollfd pfd {STDIN_FILENO, POLLIN, 0};
    if (::poll(&pfd, 1, static_cast<int>(left.count())) <= 0 || !(pfd.revents & POLLIN)) break;
    char buf[512];
    ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) break;
    for (const auto& e : drain.feed({buf, static_cast<std::size_t>(n)}))
      if (e.kind == InputEvent::Kind::CursorReport) answered = true;
  }
  struct termios t {};
  std::memcpy(&t, origin_.termios.data(), sizeof t);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &t);
  if (origin_.fileFlags >= 0) ::fcntl(STDIN_FILENO, F_SETFL, origin_.fileFlags);
  signals::uninstall();
}

void TerminalPlatform::checkSize() {
  struct winsize ws {};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0) {
    console_->setTooSmall(false, kRows, kCols);
    return;
  }
  console_->setTooSmall(ws.ws_row < kRows || ws.ws_col < kCols, ws.ws_row, ws.ws_col);
}

void TerminalPlatform::suspend() {
  console_->flush();
  giveBack();
  ::raise(SIGTSTP);
  // Continued: take the terminal again and repaint everything.
  signals::install();
  setUp();
  if (origin_.altScreen) writeAll(STDOUT_FILENO, "\x1b[?1049h");
  askForMargins();
  console_->invalidate();
  checkSize();
  console_->flush();
  signals::takeContinue();
}

void TerminalPlatform::handleSignals() {
  signals::drainWake();
  if (int sig = signals::termination()) throw TerminalGone{sig};
  if (signals::takeStop()) suspend();
  if (signals::takeContinue()) {
    // Stopped from outside (SIGSTOP), maybe in the middle of a program switch: the
    // shell may have changed the terminal and the screen meanwhile.
    setUp();
    console_->invalidate();
    checkSize();
    console_->flush();
  }
  if (signals::takeResize()) {
    checkSize();
    console_->flush();
  }
}

void TerminalPlatform::decoded(const std::vector<InputEvent>& events) {
  for (const auto& e : events) {
    if (e.kind == InputEvent::Kind::ModeReport && e.mode == 69) {
      // Set, reset or always set: the margins are there.
      margins_ = e.modeState >= 1 && e.modeState <= 3 ? 2 : 1;
      console_->useMargins(margins_ == 2);
    } else if (e.kind == InputEvent::Kind::Mouse) {
      // While the notice says the terminal is too small, nothing on it can be clicked.
      if (!(console_->tooSmall() && e.mouse.pressed)) mouseReports_.push_back(e.mouse);
    } else if (e.kind == InputEvent::Kind::Key && e.key == kCtrlZ) {
      suspend();
    } else if (e.kind == InputEvent::Kind::Key && e.key == kCtrlL) {
      // Another program wrote over the screen: paint all of it anew.
      console_->invalidate();
      if (console_->tooSmall()) checkSize();
      console_->flush();
    } else if (e.kind == InputEvent::Kind::Key && (!console_->tooSmall() || e.key == keys::kCtrlC)) {
      // Ctrl+C ends the program, the notice or not.
      keys_.push_back(e.key);
    }
  }
}

bool TerminalPlatform::pump(std::optional<Millis> timeout) {
  using Clock = std::chrono::steady_clock;
  // The decoder's own timers: a lone Esc waits this long for a sequence behind it; a
  // paste whose end mark got lost ends after this much silence.
  constexpr Millis kEscWait{25};
  constexpr Millis kPasteWait{1000};
  const auto deadline = timeout ? std::optional(Clock::now() + *timeout) : std::nullopt;
  for (;;) {
    handleSignals();
    const auto bellDue = ringDueBells();
    const auto now = Clock::now();
    if (decoder_.pending() && now - lastByte_ >= kEscWait) {
      decoded(decoder_.timeout());
      return true;
    }
    if (decoder_.pasting() && now - lastByte_ >= kPasteWait) decoded(decoder_.endPaste());
    std::optional<Clock::time_point> wakeAt = deadline;
    const auto earlier = [&](Clock::time_point t) { wakeAt = wakeAt ? std::min(*wakeAt, t) : t; };
    if (bellDue) earlier(*bellDue);
    if (decoder_.pending()) earlier(lastByte_ + kEscWait);
    if (decoder_.pasting()) earlier(lastByte_ + kPasteWait);
    int waitMs = -1;
    if (wakeAt) waitMs = static_cast<int>(std::max<long long>(0, std::chrono::ceil<Millis>(*wakeAt - now).count()));
    struct pollfd pfd[2] = {{STDIN_FILENO, POLLIN, 0}, {signals::wakeFd(), POLLIN, 0}};
    const int r = ::poll(pfd, signals::wakeFd() >= 0 ? 2 : 1, waitMs);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) throw TerminalGone{0};
    if (pfd[1].revents & POLLIN) continue;  // a signal: handled at the top
    if (pfd[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buf[4096];
      ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) throw TerminalGone{0};
      lastByte_ = Clock::now();
      decoded(decoder_.feed({buf, static_cast<std::size_t>(n)}));
      return true;
    }
    // The caller's time is up; otherwise one of the decoder's timers ran out.
    if (deadline && Clock::now() >= *deadline) return false;
  }
}

Key TerminalPlatform::take() {
  // Whatever a program drew before it looks for a key is shown, even when a key was
  // typed ahead.
  console_->flush();
  if (keys_.empty()) pump(Millis(0));
  if (keys_.empty()) return {};
  Key k = keys_.front();
  keys_.pop_front();
  keySinceMousePoll_ = true;
  return k;
}

bool TerminalPlatform::waitForEvents(std::optional<Millis> timeout) {
  console_->flush();
  auto deadline = timeout ? std::optional(std::chrono::steady_clock::now() + *timeout) : std::nullopt;
  for (;;) {
    if (!keys_.empty() || !mouseReports_.empty()) return true;
    std::optional<Millis> left;
    if (deadline) {
      left = std::chrono::duration_cast<Millis>(*deadline - std::chrono::steady_clock::now());
      if (left->count() <= 0) return false;
    }
    pump(left);
  }
}

void TerminalPlatform::dropTypeAhead() {
  pump(Millis(0));
  const bool ctrlC = std::find(keys_.begin(), keys_.end(), keys::kCtrlC) != keys_.end();
  keys_.clear();
  if (ctrlC) keys_.push_back(keys::kCtrlC);
}

int TerminalPlatform::reset() {
  model_.reset();
  return 3;
}

bool TerminalPlatform::applyOneMouseReport(bool stopAtPress) {
  if (mouseReports_.empty()) return false;
  MouseReport r = mouseReports_.front();
  mouseReports_.pop_front();
  model_.apply(r);
  return !(stopAtPress && r.pressed);
}

MousePressInfo TerminalPlatform::pressInfo(int button) {
  // A loop that got a key in this round sees the mouse as it was: a click that came
  // with it waits for the next round instead of overriding the key.
  if (std::exchange(keySinceMousePoll_, false)) return model_.pressInfo(button);
  pump(Millis(0));
  // A press and its release often arrive together: show the press first, as a
  // driver asked while the button is down would.
  while (applyOneMouseReport(true)) {
  }
  return model_.pressInfo(button);
}

MousePressInfo TerminalPlatform::waitRelease(int button) {
  // A terminal may lose a release: the wait also ends at the next key or after a
  // second, as if the button had gone up then.
  constexpr Millis kLongestHold{1000};
  const auto until = std::chrono::steady_clock::now() + kLongestHold;
  const std::size_t keysBefore = keys_.size();
  for (;;) {
    while (model_.state() != 0 && applyOneMouseReport(false)) {
    }
    if (model_.state() == 0) return model_.pressInfo(button);
    const auto left = std::chrono::ceil<Millis>(until - std::chrono::steady_clock::now());
    if (keys_.size() > keysBefore || left.count() <= 0) {
      model_.releaseAll();
      return model_.pressInfo(button);
    }
    console_->flush();
    pump(left);
  }
}

int TerminalPlatform::secondsSinceMidnight() {
  std::time_t t = std::time(nullptr);
  std::tm tm {};
  ::localtime_r(&t, &tm);
  return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}

Date TerminalPlatform::today() {
  // TABULON_TODAY=YYYY-MM-DD stands in for the system date (for trying out seasons).
  if (const char* fixed = std::getenv("TABULON_TODAY")) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(fixed, "%4d-%2d-%2d", &y, &m, &d) == 3 && m >= 1 && m <= 12 && d >= 1 && d <= 31 && y > 1900)
      return Date{d, m, y};
  }
  std::time_t t = std::time(nullptr);
  std::tm tm {};
  ::localtime_r(&t, &tm);
  return Date{tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900};
}

void TerminalPlatform::tone(int hertz, int ticks) {
  if (const auto at = bell_.tone(hertz, ticks, std::chrono::steady_clock::now())) bellsDue_.push_back(*at);
  ringDueBells();
}

std::optional<std::chrono::steady_clock::time_point> TerminalPlatform::ringDueBells() {
  const auto now = std::chrono::steady_clock::now();
  while (!bellsDue_.empty() && bellsDue_.front() <= now) {
    writeAll(STDOUT_FILENO, "\a");
    bellsDue_.pop_front();
  }
  if (bellsDue_.empty()) return std::nullopt;
  return bellsDue_.front();
}

void TerminalPlatform::switchTo(const std::string& program, const std::string& blockBytes, const Console& c) {
  bool plainName = !program.empty() && program.size() <= 8;
  for (char ch : program) plainName = plainName && ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'));
  if (!plainName) throw Error(errc::kFileNotFound, program);
  const auto path = executableDirectory() / program;
  // Not there at all: the message says so, and that is all there is to say.
  if (::access(path.c_str(), F_OK) != 0) throw Error(errc::kFileNotFound, program);
  const auto failed = [&](const std::string& cause) -> Error {
    notes_.push_back("Programmwechsel zu " + program + " nicht m\xc3\xb6glich: " + cause);
    return Error(errc::kFileNotFound, program);
  };
  console_->flush();
  Handover h;
  h.blockBytes = blockBytes;
  h.cells = c.cells();
  h.cursorRow = c.cursorRow();
  h.cursorCol = c.cursorCol();
  h.cursorVisible = c.cursorVisible();
  h.origin = origin_;
  h.keys.assign(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(std::min(keys_.size(), kMaxHandedKeys)));
  if (decoder_.held().size() <= kMaxHeldInput) h.heldInput = decoder_.held();
  h.margins = margins_;
  std::filesystem::path file;
  try {
    file = writeHandoverFile(h);
  } catch (const Error& e) {
    throw failed(e.detail());
  }
  ::setenv(kHandoverEnv, file.c_str(), 1);
  signals::holdForSwitch();
  // One that came before the signals were held (during a save, say) would be lost
  // with this program: it ends the program here instead. One that comes after waits
  // for the next program.
  if (const int sig = signals::termination()) {
    removeHandoverFile(file);
    ::unsetenv(kHandoverEnv);
    signals::install();
    throw TerminalGone{sig};
  }
  handLockOn();
  if (origin_.fileFlags >= 0) ::fcntl(STDIN_FILENO, F_SETFL, origin_.fileFlags & ~O_NONBLOCK);
  const int err = replaceProcess(path, {program});
  keepLock();
  removeHandoverFile(file);
  ::unsetenv(kHandoverEnv);
  signals::install();
  throw failed(path.string() + ": " + std::strerror(err));
}

std::vector<std::string> TerminalPlatform::takeNotes() { return std::exchange(notes_, {}); }

}  // namespace tabulon
