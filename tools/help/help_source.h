// The help file TABULON.DOK and the readable source it is made from.
//
// Source format (UTF-8, one help line per source line):
//   @topic KEY   starts the topic KEY (lower-case letters a-z)
//   @end         ends it
//   @; ...       comment, anywhere
//   @@...        inside a topic: a text line that starts with "@"
// Every other line inside a topic is one help line, taken as it stands (trailing
// blanks dropped). Outside topics only blank lines and comments are allowed.
//
// Help file: fixed records of 66 bytes of CP437 text, blank-padded, no line end,
// since the viewer prints all 66 bytes of a record. Per topic one record "##KEY1",
// the text records, one record "##KEY0".
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon::help {

inline constexpr std::size_t kRecordSize = 66;

struct HelpTopic {
  std::string key;
  std::vector<std::string> lines;  // CP437, each at most kRecordSize bytes
  int sourceLine = 0;              // line of its @topic
};

struct SourceError {
  int line = 0;  // 1-based line of the source
  std::string message;
};

struct ParsedHelp {
  std::vector<HelpTopic> topics;
  std::vector<SourceError> errors;  // empty when the source is usable
};

ParsedHelp parseHelpSource(std::string_view utf8Source);

std::string startMarker(std::string_view key);  // "##" + key + "1"
std::string endMarker(std::string_view key);    // "##" + key + "0"

// The records of all topics in source order. Pre: the topics came from a parse
// without errors.
std::string helpFileBytes(const std::vector<HelpTopic>& topics);

}  // namespace tabulon::help
