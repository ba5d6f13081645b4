#include "framework/print_job.h"

#include <algorithm>

#include "framework/files.h"
#include "framework/frame.h"
#include "framework/input.h"
#include "framework/menus.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "platform/errors.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr std::size_t kControlFileLimit = 64 * 1024;

std::vector<std::string_view> splitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// The values of one sequence line; nullopt for a value that is no byte.
std::optional<std::string> parseSequence(std::string_view line) {
  const std::size_t star = line.find('*');
  if (star == std::string_view::npos) return std::string();
  std::string out;
  // Positions counted from 1: values at 2, 6, 10, ... while before the "*".
  for (std::size_t p = 2; p < star + 1; p += 4) {
    const std::string_view field = line.substr(p - 1, std::min<std::size_t>(3, star - (p - 1)));
    int value = 0;
    for (char c : field) {
      if (c == ' ') continue;
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    if (value > 255) return std::nullopt;
    out += static_cast<char>(value);
  }
  return out;
}

// `text` in at most `width` characters: a longer one keeps its end (where a path has
// the file's own name) behind "...".
std::string keepingTheEnd(const std::string& text, std::size_t width) {
  if (text.size() <= width) return text;
  return "..." + text.substr(text.size() - (width - 3));
}

void controlFileMessage(Context& ctx, const std::string& name) {
  warningBeep(ctx);
  Console& con = ctx.console();
  // From column 12 to the end of the row: the name shortened so that the words after
  // it stay on the screen.
  static constexpr std::string_view kBefore = " DRUCKER-DATEI [", kAfter = "] NICHT GEFUNDEN ! Taste ... ";
  const std::size_t room = kCols - 11 - kBefore.size() - kAfter.size();
  const std::string message = std::string(kBefore) + keepingTheEnd(name, room) + std::string(kAfter);
  con.print(25, 12, message, makeAttr(15, 4));
  waitForKey(ctx);
  con.fill(25, 12, std::max(60, static_cast<int>(message.size())), ' ', makeAttr(15, 0));
}

// The printer check failed: what was tried on the second line, as wide as the box can
// be (a longer one keeps its end).
void notReadyMessage(Context& ctx, const std::string& target) {
  static constexpr std::size_t kNarrowest = 30, kWidest = 76;
  const std::string tried = keepingTheEnd(target, kWidest);
  const std::size_t width = std::clamp(tried.size() + 1, kNarrowest, kWidest);
  MessageBoxRequest box;
  box.lines = {"FEHLER ! BITTE DRUCKER PRÜFEN "_cp, tried, "UND NEU VERSUCHEN ! TASTE ... "};
  box.lines[0].resize(width, ' ');
  box.alert = true;
  messageBox(ctx, box);
}

}  // namespace

std::optional<PrinterSequences> parsePrinterControlFile(std::string_view bytes) {
  const std::vector<std::string_view> lines = splitLines(bytes);
  if (lines.size() < kPrinterSequences + 1) return std::nullopt;
  PrinterSequences seqs{};
  for (int k = 1; k <= kPrinterSequences; ++k) {
    auto s = parseSequence(lines[static_cast<std::size_t>(k)]);
    if (!s) return std::nullopt;
    seqs[static_cast<std::size_t>(k)] = std::move(*s);
  }
  return seqs;
}

void readPrinterControlFile(Context& ctx) {
  const std::string& name = ctx.block.configTexts[3];
  std::optional<PrinterSequences> seqs;
  try {
    const std::string bytes = readFileWhole(ctx.workFile(name));
    if (bytes.size() <= kControlFileLimit) seqs = parsePrinterControlFile(bytes);
  } catch (const Error&) {
  }
  if (!seqs) {
    controlFileMessage(ctx, name);
    throw LeaveModule{};
  }
  ctx.printer.sequences = std::move(*seqs);
}

PrintJob printJobStart(Context& ctx, const std::string& title) {
  PrintJob job;
  const std::string& device = ctx.block.configTexts[2];
  if (!ctx.p.printer.ready(device)) {
    warningBeep(ctx);
    ctx.block.printerInitialised = 0;
    notReadyMessage(ctx, ctx.p.printer.describe(device));
    return job;
  }
  job.ready = true;
  readPrinterControlFile(ctx);

  static constexpr MenuItem kQuality[] = {{" Schriftqualität Near Letter ", 'N', ""},
                                          {" Schriftqualität Draft       ", 'D', ""},
                                          {" Abbruch                     ", 'A', ""}};
  MenuRequest menu;
  setMenuItems(menu, kQuality);
  menu.title = "[ Druckerausgabe ]";
  menu.topRow = 8;
  menu.itemColumn = 27;
  menu.saveUnder = true;
  // Not preset: the highlight starts where the previous menu of the program left it.
  menu.selection = ctx.menuMemory.selection;
  popupMenu(ctx, menu);
  restoreArea(ctx);
  if (menu.selection != 1 && menu.selection != 2) {
    job.cancelled = true;
    return job;
  }
  const int quality = menu.selection == 1 ? seq::kNearLetter : seq::kDraft;
  ctx.printer.channel.reset();
  ctx.printer.channel = std::make_unique<PrinterChannel>(ctx.p.printer.open(device, title));
  OutputChannel& out = *ctx.printer.channel;
  ctx.printer.startSent = ctx.block.printerInitialised == 0;
  if (ctx.printer.startSent) {
    out.control(printerSequence(ctx, seq::kStart1));
    out.control(printerSequence(ctx, seq::kStart2));
    ctx.block.printerInitialised = 1;
  }
  out.control(printerSequence(ctx, quality));
  out.line();
  return job;
}

OutputChannel& printerChannel(Context& ctx) {
  if (!ctx.printer.channel) throw Error(errc::kDeviceNotReady, "no print job");
  return *ctx.printer.channel;
}

const std::string& printerSequence(const Context& ctx, int k) {
  if (k < 1 || k > kPrinterSequences) throw Error(errc::kIndexOutOfRange, "printer sequence");
  return ctx.printer.sequences[static_cast<std::size_t>(k)];
}

void dropPrintJob(Context& ctx) {
  if (!ctx.printer.channel) return;
  ctx.printer.channel.reset();
  // The start sequence went with the job: the next one takes it.
  if (ctx.printer.startSent) ctx.block.printerInitialised = 0;
  ctx.printer.startSent = false;
}

void printJobAbandon(Context& ctx) {
  if (!ctx.printer.channel) return;
  std::unique_ptr<PrinterChannel> channel = std::move(ctx.printer.channel);
  try {
    channel->close();
  } catch (const Error&) {
    // Whether the start sequence arrived is not known: the next job sends it again.
    if (ctx.printer.startSent) ctx.block.printerInitialised = 0;
    throw;
  }
}

void printJobEnd(Context& ctx) {
  printJobAbandon(ctx);
  static constexpr MenuItem kPageFeed[] = {{" Seitenvorschub      ", 'S', ""}, {" Kein Seitenvorschub ", 'K', ""}};
  MenuRequest menu;
  setMenuItems(menu, kPageFeed);
  menu.topRow = 12;
  menu.itemColumn = 27;
  menu.saveUnder = true;
  menu.restoreOnEsc = true;
  menu.selection = 1;
  popupMenu(ctx, menu);
  if (menu.selection == 0) return;  // Esc restored the area itself
  restoreArea(ctx);
  if (menu.selection != 1) return;
  const std::string& device = ctx.block.configTexts[2];
  std::unique_ptr<PrinterStream> feed = ctx.p.printer.open(ctx.p.printer.pageFeedDevice(device), "TABULON Seitenvorschub");
  feed->write("\f\r\n");
  feed->close();
}

}  // namespace tabulon
