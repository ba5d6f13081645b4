// libFuzzer: any bytes as a season file. The reader must never reach outside its
// tables, and whatever it accepts must be usable through the checked accessors.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/errors.h"
#include "season/season_file.h"

using namespace tabulon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SeasonData season;
  if (!readSeason(bytes, season)) {
    if (season.teamCount != 0) std::abort();  // a failed read leaves the model alone
    return 0;
  }
  // Any 12 bytes may stand as the file name.
  season.seasonFileName = std::string(bytes.substr(0, 12));
  completeSeason(season);
  (void)seasonLoadFailureLines(season.seasonFileName);
  (void)season.favouriteColour();

  const int n = season.teamCount;
  if (n < 2 || n > SeasonData::kMaxTeams || n % 2 != 0) std::abort();
  for (int k = 1; k <= n - 1; ++k) {
    for (int s = 1; s < n; s += 2) {
      if (season.fixture(n - 1 + k, s) != season.fixture(k, s + 1)) std::abort();
    }
  }
  for (int h = 1; h <= n; ++h) {
    for (int g = 1; g <= n; ++g) {
      (void)season.findMatchDay(h, g);
      const std::string& r = season.result(h, g);
      (void)(homeGoals(r) + guestGoals(r));
    }
  }
  for (int m = 1; m <= season.matchDayCount(); ++m) {
    for (int s = 1; s <= n; ++s) {
      const int t = season.fixture(m, s);
      try {
        (void)season.team(t).longName.size();
        (void)season.result(t, t).size();
      } catch (const Error& e) {
        if (e.number() != errc::kIndexOutOfRange || (t >= 1 && t <= n)) std::abort();
      }
    }
  }
  return 0;
}
