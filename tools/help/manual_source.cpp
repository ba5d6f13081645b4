/*
 * Turns the manual's UTF-8 source into chapters of CP437 text, and such chapters into the bytes of
 * the manual file. The parser works line by line and collects errors instead of stopping at the
 * first, so one run shows the faults of many lines. Chapters are stored even when faulty, which is
 * why the writer may be called only after a parse without errors.
 */
#include "help/manual_source.h"

#include <cstdio>
#include <optional>

#include "platform/cp437.h"

namespace tabulon::help {
namespace {

constexpr std::string_view kChapter = "@kapitel";
constexpr std::string_view kComment = "@;";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Dropping the carriage return as well lets sources with CR LF line ends parse like those with LF.
std::string_view trimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// UTF-8 to CP437; the first problem, if any.
std::optional<std::string> converted(std::string_view utf8, std::string& out) {
  out.clear();
  std::size_t column = 1;
  while (!utf8.empty()) {
    auto u = cp437::decodeUtf8(utf8);
    // Length 1 marks a byte that could not be decoded. A properly encoded U+FFFD is three bytes
    // long and goes on to the CP437 lookup.
    if (!u || (u->cp == 0xFFFD && u->length == 1)) return "column " + std::to_string(column) + ": invalid UTF-8";
    if (u->cp < 0x20 || u->cp == 0x7F) return "column " + std::to_string(column) + ": control character or tab";
    auto code = cp437::fromCodePoint(u->cp);
    if (!code)
      return "column " + std::to_string(column) + ": '" + std::string(utf8.substr(0, u->length)) + "' has no CP437 form";
    // One byte per character, so the size of out is the number of characters, which the length
    // checks of the parser rely on.
    out += static_cast<char>(*code);
    utf8.remove_prefix(u->length);
    ++column;
  }
  return std::nullopt;
}

}  // namespace

ParsedManual parseManualSource(std::string_view src) {
  ParsedManual r;
  if (src.substr(0, kBom.size()) == kBom) src.remove_prefix(kBom.size());
  int number = 0;
  auto error = [&](std::string message) { r.errors.push_back({number, std::move(message)}); };
  // The test on number lets an empty source pass through once. A final newline adds no extra blank
  // line.
  while (!src.empty() || number == 0) {
    const auto nl = src.find('\n');
    std::string_view line = trimRight(src.substr(0, nl));
    src = nl == std::string_view::npos ? std::string_view{} : src.substr(nl + 1);
    ++number;
    if (line.substr(0, kComment.size()) == kComment) continue;
    // The name must be followed by a blank or the line's end; "@kapitelx" falls through to the
    // unknown directives.
    if (line.substr(0, kChapter.size()) == kChapter && (line.size() == kChapter.size() || line[kChapter.size()] == ' ')) {
      std::string_view title = line.substr(kChapter.size());
      while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
      ManualSourceChapter c;
      c.sourceLine = number;
      if (title.empty()) error("@kapitel needs a title");
      else if (auto why = converted(title, c.title)) error("title " + *why);
      else if (c.title.size() > kManualTitleLength)
        error("title longer than " + std::to_string(kManualTitleLength) + " characters");
      // Stored even after a title error, so that the lines below are not also reported as text
      // before the first chapter.
      r.chapters.push_back(std::move(c));
      if (src.empty()) break;
      continue;
    }
    // One "@" is removed: "@@home" becomes the text "@home".
    if (line.substr(0, 2) == "@@") line.remove_prefix(1);
    else if (!line.empty() && line.front() == '@') error("unknown directive: " + std::string(line));
    if (r.chapters.empty()) {
      if (!line.empty()) error("text before the first @kapitel");
    } else {
      std::string text;
      if (auto why = converted(line, text)) error(*why);
      else if (text.size() > kManualLineLength)
        error("line has " + std::to_string(text.size()) + " characters, the window shows " +
              std::to_string(kManualLineLength));
      else if (text.substr(0, 2) == "##") error("\"##\" at a line's start marks a chapter");
      r.chapters.back().lines.push_back(std::move(text));
    }
    if (src.empty()) break;
  }
  for (auto& c : r.chapters)
    while (!c.lines.empty() && c.lines.back().empty()) c.lines.pop_back();
  if (r.chapters.empty() && r.errors.empty()) r.errors.push_back({0, "no chapter"});
  return r;
}

std::string manualFileBytes(const std::vector<ManualSourceChapter>& chapters) {
  std::string out;
  for (const auto& c : chapters) {
    out += "##" + c.title + "\r\n";
    for (const auto& l : c.lines) out += l + "\r\n";
  }
  return out;
}

}  // namespace tabulon::help
