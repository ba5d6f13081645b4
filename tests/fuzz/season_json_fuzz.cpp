// libFuzzer: any bytes as football.json data for the import, with options taken from
// the first bytes. A season it accepts must load as the programs load it and be
// written back as the same bytes; a refusal is an ImportError and nothing else.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "import_season/season_import.h"
#include "season/season_file.h"

using namespace tabulon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  import::ImportOptions options;
  if (size >= 2) {
    options.pointsRule = 2 + (data[0] & 1);
    options.colourCode = 50 + data[1] % 206;
    if (data[0] & 2) options.favourite = std::string(1, static_cast<char>(data[0] >> 2 | 0x40));
  }
  import::SeasonFile file;
  try {
    file = import::buildSeasonFile(bytes, options);
  } catch (const import::ImportError&) {
    return 0;
  }
  SeasonData season;
  if (!readSeason(file.bytes, season)) std::abort();
  if (season.teamCount != file.season.teamCount || seasonFileText(season) != file.bytes) std::abort();
  if (file.startingYear < 1000 || file.startingYear > 9999) std::abort();
  for (int h = 1; h <= season.teamCount; ++h)
    for (int g = 1; g <= season.teamCount; ++g)
      if (season.result(h, g).size() > 5) std::abort();  // at most "99:99"
  return 0;
}
