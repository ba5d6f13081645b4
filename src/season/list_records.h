// Files in list syntax read strictly, one record a line (the tournament file, a
// prediction round): every item checked as it is taken, and the first fault thrown
// with its line, so that a reader refuses a bad file with "Zeile 12: ..." instead of
// keeping what it could read.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// What is wrong where; texts in code page 437.
struct ListRecordFailure {
  int line;
  std::string text;
  // "Zeile 12: ...", as every reader refuses its file.
  std::string message() const { return "Zeile " + std::to_string(line) + ": " + text; }
};

// The items of one line.
class ListRecord {
 public:
  ListRecord(int line, std::vector<std::string> items) : line_(line), items_(std::move(items)) {}

  int line() const { return line_; }
  [[noreturn]] void fail(const std::string& why) const { throw ListRecordFailure{line_, why}; }

  // The next item as a text of at most `width` characters; an unquoted item may hold
  // a double quote, which reads as the ' a writer writes for it.
  std::string text(const std::string& what, std::size_t width);
  // The next item as a number in min..max.
  long number(const std::string& what, long min, long max);
  bool flag(const std::string& what) { return number(what, 0, 1) == 1; }
  // No item left.
  void end() const;

 private:
  std::string take(const std::string& what);

  int line_;
  std::vector<std::string> items_;
  std::size_t next_ = 0;
};

// The lines of a file as records, blank lines skipped.
class ListRecords {
 public:
  explicit ListRecords(std::string_view bytes) : bytes_(bytes) {}

  // The next line that is not blank; `what` names the record a file ending before it
  // lacks.
  ListRecord next(const std::string& what);
  // Only blank lines left.
  void end();

 private:
  std::string_view takeLine();

  std::string_view bytes_;
  std::size_t pos_ = 0;
  int line_ = 0;
};

}  // namespace tabulon
