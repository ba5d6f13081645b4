#include "season/season_file.h"

#include "framework/files.h"
#include "platform/errors.h"

namespace tabulon {

namespace {

// A season file of 20 teams is some 30 KB; nothing past the last item is read, so a
// larger file only has to hold its items within this prefix.
constexpr std::size_t kMaxSeasonFileBytes = 1 << 20;

}  // namespace

namespace {

struct ReadFailure {};

std::int16_t needNumber(ListItemReader& in) {
  if (auto n = in.number()) return *n;
  throw ReadFailure{};
}

std::string needText(ListItemReader& in) {
  if (auto t = in.text()) return std::move(*t);
  throw ReadFailure{};
}

// An empty key counts as contained in every non-empty short name only.
bool holdsFavouriteKey(const std::string& shortName, const std::string& key) {
  return !shortName.empty() && shortName.find(key) != std::string::npos;
}

}  // namespace

bool readSeason(std::string_view bytes, SeasonData& season) {
  SeasonData fresh;
  ListItemReader in(bytes);
  try {
    fresh.teamCount = needNumber(in);
    if (fresh.teamCount < 2 || fresh.teamCount > SeasonData::kMaxTeams || fresh.teamCount % 2 != 0) {
      return false;
    }
    const int n = fresh.teamCount;
    fresh.pointsRule = needNumber(in);
    fresh.thirdHeaderValue = needNumber(in);
    fresh.favouriteKey = needText(in);
    for (int t = 1; t <= n; ++t) {
      TeamEntry& team = fresh.team(t);
      team.shortName = needText(in);
      team.longName = needText(in);
      team.extraNumber = needNumber(in);
      team.extraText = needText(in);
      if (holdsFavouriteKey(team.shortName, fresh.favouriteKey)) {
        fresh.favouriteIndex = static_cast<std::int16_t>(t);
        fresh.favouriteLongName = team.longName;
      }
    }
    for (int m = 1; m <= fresh.matchDayCount(); ++m) fresh.matchDayDate(m) = needText(in);
    for (int m = 1; m <= n - 1; ++m) {
      for (int s = 1; s <= n; ++s) fresh.fixture(m, s) = needNumber(in);
    }
    for (int h = 1; h <= n; ++h) {
      for (int g = 1; g <= n; ++g) fresh.result(h, g) = needText(in);
    }
  } catch (const ReadFailure&) {
    return false;
  }
  deriveSecondHalf(fresh);
  season = std::move(fresh);
  return true;
}

bool loadSeason(SeasonData& season, const std::string& seasonFileName,
                const std::filesystem::path& workDir) {
  std::string name = seasonFileName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // The name comes from a directory listing; it must stay a plain name inside DATEN.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
    return false;
  }
  std::string bytes;
  try {
    bytes = readFileWhole(workDir / "DATEN" / name, kMaxSeasonFileBytes, Oversize::TakePrefix);
  } catch (const Error&) {
    return false;
  }

  SeasonData fresh;
  if (!readSeason(bytes, fresh)) return false;
  fresh.seasonFileName = seasonFileName;
  completeSeason(fresh);
  season = std::move(fresh);
  return true;
}

std::array<std::string, 3> seasonLoadFailureLines(const std::string& seasonFileName) {
  const std::string part = seasonFileName.size() > 4 ? seasonFileName.substr(4, 8) : "";
  return {"Saisondatei " + part, "nicht gefunden !", "Taste ... "};
}

}  // namespace tabulon
