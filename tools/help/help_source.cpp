#include "help/help_source.h"

#include <cstdio>
#include <map>
#include <optional>

#include "platform/cp437.h"

namespace tabulon::help {
namespace {

constexpr std::string_view kTopic = "@topic";
constexpr std::string_view kEnd = "@end";
constexpr std::string_view kComment = "@;";
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// "##" + key + digit must fit one record.
constexpr std::size_t kMaxKeyLength = kRecordSize - 3;

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

std::string codePointName(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

// Keys are matched by the viewer as substrings of records: letters only, so that
// no marker can contain another topic's marker.
std::optional<std::string> keyProblem(std::string_view key) {
  if (key.empty()) return "@topic needs a key";
  if (key.size() > kMaxKeyLength)
    return "topic key longer than " + std::to_string(kMaxKeyLength) + " characters";
  for (char c : key)
    if (c < 'a' || c > 'z')
      return "topic key '" + std::string(key) + "' may hold only the letters a-z";
  return std::nullopt;
}

// One help line from UTF-8 to CP437; the first problem found, if any.
std::optional<std::string> convertLine(std::string_view utf8, std::string& out) {
  out.clear();
  std::size_t column = 1;
  while (!utf8.empty()) {
    auto u = cp437::decodeUtf8(utf8);
    // A truncated sequence, or the decoder's one-byte replacement for a bad byte.
    if (!u || (u->cp == 0xFFFD && u->length == 1))
      return "column " + std::to_string(column) + ": invalid UTF-8";
    if (u->cp == U'\t') return "column " + std::to_string(column) + ": tab; use blanks";
    if (u->cp < 0x20 || u->cp == 0x7F)
      return "column " + std::to_string(column) + ": control character " +
             codePointName(u->cp);
    auto code = cp437::fromCodePoint(u->cp);
    if (!code)
      return "column " + std::to_string(column) + ": character " + codePointName(u->cp) +
             " '" + std::string(utf8.substr(0, u->length)) + "' has no CP437 form";
    out += static_cast<char>(*code);
    utf8.remove_prefix(u->length);
    ++column;
  }
  if (out.size() > kRecordSize)
    return "line has " + std::to_string(out.size()) + " characters, a record holds " +
           std::to_string(kRecordSize);
  if (out.find("##") != std::string::npos)
    return "\"##\" marks topics in the help file and cannot stand in a help line";
  return std::nullopt;
}

std::string record(std::string text) {
  text.resize(kRecordSize, ' ');
  return text;
}

}  // namespace

std::string startMarker(std::string_view key) { return "##" + std::string(key) + "1"; }
std::string endMarker(std::string_view key) { return "##" + std::string(key) + "0"; }

ParsedHelp parseHelpSource(std::string_view source) {
  ParsedHelp result;
  std::map<std::string, int, std::less<>> seen;  // key -> line of its @topic
  std::optional<HelpTopic> open;
  auto fail = [&](int line, std::string message) {
    result.errors.push_back({line, std::move(message)});
  };
  auto closeOpenWithoutEnd = [&](int line) {
    fail(line, "topic '" + open->key + "' (line " + std::to_string(open->sourceLine) +
                   ") has no @end");
    open.reset();
  };

  if (source.substr(0, kBom.size()) == kBom) source.remove_prefix(kBom.size());
  int lineNo = 0;
  while (!source.empty()) {
    ++lineNo;
    auto nl = source.find('\n');
    std::string_view raw = source.substr(0, nl);
    source.remove_prefix(nl == std::string_view::npos ? source.size() : nl + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view line = trimRight(raw);

    if (line.substr(0, kComment.size()) == kComment) continue;
    bool directive = !line.empty() && line.front() == '@' && line.substr(0, 2) != "@@";
    if (directive) {
      auto word = line.substr(0, line.find_first_of(" \t"));
      if (word == kTopic) {
        if (open) closeOpenWithoutEnd(lineNo);
        auto key = trimLeft(line.substr(kTopic.size()));
        if (auto problem = keyProblem(key)) {
          fail(lineNo, *problem);
          key = {};  // its lines are still checked, under no name
        } else if (auto it = seen.find(key); it != seen.end()) {
          fail(lineNo, "topic '" + std::string(key) + "' already defined in line " +
                           std::to_string(it->second));
        } else {
          seen.emplace(std::string(key), lineNo);
        }
        open = HelpTopic{std::string(key), {}, lineNo};
      } else if (word == kEnd) {
        if (line != kEnd) fail(lineNo, "text after @end");
        if (!open) {
          fail(lineNo, "@end without @topic");
        } else {
          if (!open->key.empty()) result.topics.push_back(std::move(*open));
          open.reset();
        }
      } else {
        fail(lineNo, "unknown directive '" + std::string(word) + "'");
      }
      continue;
    }

    if (!open) {
      if (!line.empty()) fail(lineNo, "text outside a topic");
      continue;
    }
    if (line.substr(0, 2) == "@@") line.remove_prefix(1);
    std::string converted;
    if (auto problem = convertLine(line, converted)) {
      fail(lineNo, *problem);
      continue;
    }
    open->lines.push_back(std::move(converted));
  }
  if (open) closeOpenWithoutEnd(lineNo);
  if (result.topics.empty() && result.errors.empty()) fail(lineNo, "no topics");
  return result;
}

std::string helpFileBytes(const std::vector<HelpTopic>& topics) {
  std::string out;
  for (const auto& topic : topics) {
    out += record(startMarker(topic.key));
    for (const auto& line : topic.lines) out += record(line);
    out += record(endMarker(topic.key));
  }
  return out;
}

}  // namespace tabulon::help
