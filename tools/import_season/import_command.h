// The command line of import_season and tabulon-import: options, where the season
// file goes, what an existing file there allows, and the messages (German, as the
// system's other commands answer).
#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tabulon::import {

// The largest season of the data is some 100 KB; a file far larger is no season.
inline constexpr std::size_t kMaxJsonBytes = 4 << 20;

// How the tool is called, and where a season goes without --output.
struct ImportCommand {
  std::string name = "import_season";
  std::string defaultPlace = "dem aktuellen Verzeichnis";  // as --help says it
  // The folder for a season without --output; may throw ImportError. Unset: the
  // current directory.
  std::function<std::filesystem::path()> defaultDirectory;
};

// The command line: arguments without the program name. Returns the exit status (0
// written, 1 refused, 2 a bad command line); on refusal nothing is written.
int runImportSeason(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const ImportCommand& command = {});

}  // namespace tabulon::import
