#include "season/season_file.h"

#include <vector>

#include "framework/files.h"
#include "platform/errors.h"

namespace tabulon {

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

std::optional<std::filesystem::path> seasonFilePath(const std::string& seasonFileName,
                                                    const std::filesystem::path& workDir) {
  std::string name = seasonFileName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // The name comes from a directory listing or from the user; it must stay a plain
  // name inside DATEN.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
    return std::nullopt;
  }
  return workDir / "DATEN" / name;
}

bool loadSeason(SeasonData& season, const std::string& seasonFileName, const std::filesystem::path& workDir,
                std::string* asRead, SeasonLoadFault* fault) {
  SeasonLoadFault ignored;
  SeasonLoadFault& why = fault ? *fault : ignored;
  why = SeasonLoadFault::Missing;
  const auto path = seasonFilePath(seasonFileName, workDir);
  if (!path) return false;
  std::string bytes;
  try {
    bytes = readFileWhole(*path, kMaxSeasonFileBytes);
  } catch (const Error& e) {
    if (refusedForSize(e)) why = SeasonLoadFault::TooLarge;
    return false;
  }

  SeasonData fresh;
  why = SeasonLoadFault::NoSeason;
  if (!readSeason(bytes, fresh)) return false;
  why = SeasonLoadFault::None;
  fresh.seasonFileName = seasonFileName;
  completeSeason(fresh);
  season = std::move(fresh);
  if (asRead) *asRead = std::move(bytes);
  return true;
}

namespace {

std::string quotedItem(std::string_view text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
  return out + "\"";
}

// completeSeason's blanks (code 255 among the label's characters) back as blanks.
std::string shortNameAsStored(std::string name) {
  for (std::size_t i = 0; i < name.size() && i < 5; ++i)
    if (name[i] == '\xff') name[i] = ' ';
  return name;
}

}  // namespace

std::string seasonFileText(const SeasonData& season) {
  std::string out;
  auto line = [&out](const auto& items) {
    bool first = true;
    for (const std::string& item : items) {
      if (!first) out += ',';
      out += item;
      first = false;
    }
    out += "\r\n";
  };
  auto one = [&line](std::string item) { line(std::array{std::move(item)}); };
  const int n = season.teamCount;
  one(std::to_string(n));
  one(std::to_string(season.pointsRule));
  one(std::to_string(season.thirdHeaderValue));
  one(quotedItem(season.favouriteKey));
  for (int t = 1; t <= n; ++t) {
    const TeamEntry& team = season.team(t);
    line(std::array{quotedItem(shortNameAsStored(team.shortName)), quotedItem(team.longName),
                    std::to_string(team.extraNumber), quotedItem(team.extraText)});
  }
  for (int m = 1; m <= season.matchDayCount(); ++m) one(quotedItem(season.matchDayDate(m)));
  std::vector<std::string> items;
  for (int m = 1; m <= n - 1; ++m) {
    items.clear();
    for (int s = 1; s <= n; ++s) items.push_back(std::to_string(season.fixture(m, s)));
    line(items);
  }
  for (int h = 1; h <= n; ++h) {
    items.clear();
    for (int g = 1; g <= n; ++g) items.push_back(quotedItem(season.result(h, g)));
    line(items);
  }
  return out;
}

std::array<std::string, 3> seasonLoadFailureLines(const std::string& seasonFileName, SeasonLoadFault fault) {
  const std::string part = seasonFileName.size() > 4 ? seasonFileName.substr(4, 8) : "";
  if (fault == SeasonLoadFault::TooLarge)
    return {"Saisondatei " + part + " ist", "gr\x94\xe1" "er als " + std::string(kMaxSeasonFileText) + " !", "Taste ... "};
  return {"Saisondatei " + part, "nicht gefunden !", "Taste ... "};
}

}  // namespace tabulon
