// The command line of tabulon-export: a season file to CSV, JSON or text, on standard
// output or into a file replaced whole. Messages in German, as the system's other
// commands answer.
#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tabulon::exporting {

// Where a season named without a folder ("LIGA2023.BL1") is looked for when the
// current directory does not hold it: DATEN/ of the user's working directory; nullopt
// where there is none. Unset: nowhere else.
using SeasonFolder = std::function<std::optional<std::filesystem::path>()>;

// `args` without the program name. Returns the exit status: 0 exported, 1 a season
// that cannot be read or exported or a file that cannot be written, 2 a bad command
// line.
int runExportSeason(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const SeasonFolder& seasonFolder = {});

}  // namespace tabulon::exporting
