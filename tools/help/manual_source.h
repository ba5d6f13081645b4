// The manual HANDBUCH.DOK and the readable source it is made from.
//
// Source format (UTF-8, one manual line per source line):
//   @kapitel TITEL   starts a chapter (the title at most 18 characters)
//   @; ...           comment, anywhere
//   @@...            a text line that starts with "@"
// Every other line is a line of the chapter, at most 55 characters (trailing blanks
// dropped); blank lines at a chapter's end are dropped. Before the first chapter only
// blank lines and comments.
//
// Manual file: code page 437, CR LF; per chapter a line "##" + title, then its lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "help/help_source.h"

namespace tabulon::help {

inline constexpr std::size_t kManualTitleLength = 18;
inline constexpr std::size_t kManualLineLength = 55;

struct ManualSourceChapter {
  std::string title;               // CP437
  std::vector<std::string> lines;  // CP437
  int sourceLine = 0;
};

struct ParsedManual {
  std::vector<ManualSourceChapter> chapters;
  std::vector<SourceError> errors;  // empty when the source is usable
};

ParsedManual parseManualSource(std::string_view utf8Source);

// Pre: the chapters came from a parse without errors.
std::string manualFileBytes(const std::vector<ManualSourceChapter>& chapters);

}  // namespace tabulon::help
