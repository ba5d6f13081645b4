// Turns a season in the football.json format (openfootball) into a season file
// "LIGA????.???": the JSON read (season_json.h), the season built (season_build.h),
// its bytes from the season layer's writer. The command line is import_command.h.
#pragma once
#include <string>
#include <string_view>

#include "import_season/import_error.h"
#include "import_season/import_command.h"
#include "import_season/season_build.h"

namespace tabulon::import {

struct SeasonFile : BuiltSeason {
  std::string leagueName;  // the data's "name"; may be empty
  std::string bytes;       // CP437, CR LF line ends
};

// Pre: none; any JSON text is accepted or refused with an ImportError.
SeasonFile buildSeasonFile(std::string_view json, const ImportOptions& options);

}  // namespace tabulon::import
