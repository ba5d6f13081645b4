// Turns a season in the football.json format (openfootball) into a season file
// "LIGA????.???" as R reads it.
#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon::import {

// A season the tool refuses, or a file it cannot read or write; the text says why.
class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ImportOptions {
  int pointsRule = 3;
  std::string favourite;  // part of one team's name in the JSON, in any case; empty = none
  int colourCode = 194;   // the favourite's colours: code div 10 - 5 on code mod 10
};

struct SeasonFile {
  std::string bytes;                  // CP437, CR LF line ends
  int startingYear = 0;               // year of the earliest match date
  std::vector<std::string> warnings;  // names the file shows otherwise than the JSON
  std::vector<std::string> derivedNames;  // clubs named without the club table
};

// Pre: none; any JSON text is accepted or refused with an ImportError.
SeasonFile buildSeasonFile(std::string_view json, const ImportOptions& options);

// Writes a temporary file beside `file` and renames it over `file`, so an existing
// file is replaced whole or stays as it was.
void replaceFileWhole(const std::filesystem::path& file, const std::string& bytes);

// How the tool is called, and where a season goes without --output.
struct ImportCommand {
  std::string name = "import_season";
  std::string defaultPlace = "the current directory";  // as --help says it
  // The folder for a season without --output; may throw ImportError. Unset: the
  // current directory.
  std::function<std::filesystem::path()> defaultDirectory;
};

// The command line: arguments without the program name. Returns the exit status;
// on refusal nothing is written.
int runImportSeason(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const ImportCommand& command = {});

}  // namespace tabulon::import
