#include "import_season/season_import.h"

#include "season/season_file.h"

namespace tabulon::import {

SeasonFile buildSeasonFile(std::string_view json, const ImportOptions& options) {
  const JsonSeason data = readSeasonJson(json);
  SeasonFile file{buildSeason(data, options), data.name, {}};
  file.bytes = seasonFileText(file.season);
  return file;
}

}  // namespace tabulon::import
