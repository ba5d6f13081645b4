#include "import_season/season_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "import_season/club_table.h"
#include "platform/cp437.h"

namespace tabulon::import {

namespace {

using nlohmann::json;

constexpr int kMaxTeams = 20;  // what R's season model holds
const char* const kNoFavouriteKey = "(keiner)";  // longer than any 7-character short name

struct Match {
  int matchDay = 0;
  std::string home, guest;  // UTF-8 as in the JSON
  std::string date;         // YYYY-MM-DD or empty
  std::optional<std::pair<int, int>> score;
};

std::string matchLabel(std::size_t i) { return "match " + std::to_string(i + 1); }

bool isIsoDate(const std::string& d) {
  if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (d[i] < '0' || d[i] > '9') return false;
  }
  return true;
}

std::vector<Match> readMatches(std::string_view text) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw ImportError("not valid JSON");
  if (!doc.is_object() || !doc.contains("matches") || !doc["matches"].is_array()) {
    throw ImportError("no \"matches\" list");
  }
  std::vector<Match> matches;
  const json& list = doc["matches"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& m = list[i];
    if (!m.is_object()) throw ImportError(matchLabel(i) + ": not an object");
    Match match;
    const std::string prefix = "Matchday ";
    const json* round = m.contains("round") ? &m["round"] : nullptr;
    std::string roundText = round && round->is_string() ? round->get<std::string>() : "";
    if (roundText.rfind(prefix, 0) != 0 || roundText.size() == prefix.size() || roundText.size() > prefix.size() + 3 ||
        !std::all_of(roundText.begin() + prefix.size(), roundText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      throw ImportError(matchLabel(i) + ": round is not \"Matchday <number>\"");
    }
    match.matchDay = std::stoi(roundText.substr(prefix.size()));
    for (auto [key, target] : {std::pair{"team1", &match.home}, std::pair{"team2", &match.guest}}) {
      if (!m.contains(key) || !m[key].is_string() || m[key].get<std::string>().empty()) {
        throw ImportError(matchLabel(i) + ": no " + key);
      }
      *target = m[key].get<std::string>();
    }
    if (m.contains("date")) {
      if (!m["date"].is_string() || !isIsoDate(m["date"].get<std::string>())) {
        throw ImportError(matchLabel(i) + ": date is not YYYY-MM-DD");
      }
      match.date = m["date"].get<std::string>();
    }
    if (m.contains("score") && m["score"].is_object() && m["score"].contains("ft")) {
      const json& ft = m["score"]["ft"];
      auto goals = [](const json& g) { return g.is_number_integer() && g.get<long long>() >= 0 && g.get<long long>() < 1000; };
      if (!ft.is_array() || ft.size() != 2 || !goals(ft[0]) || !goals(ft[1])) {
        throw ImportError(matchLabel(i) + ": score.ft is not [home goals, guest goals]");
      }
      match.score = std::pair{ft[0].get<int>(), ft[1].get<int>()};
    }
    matches.push_back(std::move(match));
  }
  if (matches.empty()) throw ImportError("the season has no matches");
  return matches;
}

// CP437, with what would break a quoted item (quotes, control characters) replaced.
std::string fileText(const std::string& utf8) {
  std::string text = cp437::fromUtf8(utf8);
  for (char& c : text) {
    if (c == '"') c = '\'';
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  return text;
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string joined(const std::vector<std::string>& ws) {
  std::string out;
  for (const auto& w : ws) out += (out.empty() ? "" : " ") + w;
  return out;
}

bool isLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 128;
}

bool allDigits(const std::string& w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string padded(std::string s, std::size_t width) { return s + std::string(width - std::min(width, s.size()), ' '); }

// Fits a club name into 20 characters: founding years go first, then leading words
// shrink to three letters and a dot ("Borussia" -> "Bor."), and only then is it cut.
std::string longName(const std::string& cp437Name) {
  std::vector<std::string> ws = words(cp437Name);
  for (std::size_t i = ws.size(); i-- > 1 && joined(ws).size() > kLongNameWidth;) {
    if (allDigits(ws[i])) ws.erase(ws.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (std::size_t i = 0; i + 1 < ws.size() && joined(ws).size() > kLongNameWidth; ++i) {
    if (ws[i].size() > 4 && std::all_of(ws[i].begin(), ws[i].end(), isLetter)) ws[i] = ws[i].substr(0, 3) + ".";
  }
  return padded(joined(ws).substr(0, kLongNameWidth), kLongNameWidth);
}

// A five-character label for a club the table does not know: the town where the name
// ends in one ("SV Werder Bremen" -> "Breme"), another word of the name where that
// label is taken, a digit as last resort.
std::string derivedLabel(const std::string& cp437Name, std::set<std::string>& taken) {
  auto fit = [](const std::string& s) { return padded(s.substr(0, kLabelWidth), kLabelWidth); };
  std::vector<std::string> candidates;
  const std::vector<std::string> ws = words(cp437Name);
  for (auto w = ws.rbegin(); w != ws.rend(); ++w) {
    if (w->size() >= 4 && std::any_of(w->begin(), w->end(), isLetter) && !allDigits(*w)) candidates.push_back(fit(*w));
  }
  const std::string base = candidates.empty() ? fit(joined(ws)) : candidates.front();
  candidates.push_back(base);
  for (char c : std::string("23456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) candidates.push_back(base.substr(0, 4) + c);
  for (const std::string& c : candidates)
    if (taken.insert(c).second) return c;
  return base;  // more than 40 clubs alike: cannot happen with at most 20 teams
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

struct NamesInFile {
  std::string longName, label;  // CP437, padded to their widths
};

// The names the season file gives each club: the club table's where it knows the
// club, else derived from the name in the data. Clubs of the table go first, so that
// derived labels keep clear of theirs; a label the table gives twice in one season
// goes to the first club only. Derived names are noted in `file`.
std::map<std::string, NamesInFile> namesInFile(const std::vector<std::string>& teams, SeasonFile& file) {
  const ClubTable& clubs = builtInClubTable();
  std::map<std::string, NamesInFile> names;
  std::set<std::string> taken;
  for (const std::string& t : teams) {
    const auto known = clubs.find(t);
    if (known == clubs.end()) continue;
    const std::string label = padded(known->second.label, kLabelWidth);
    if (taken.insert(label).second) names[t] = {padded(known->second.longName, kLongNameWidth), label};
  }
  for (const std::string& t : teams) {
    if (names.count(t)) continue;
    file.derivedNames.push_back(t);
    if (const std::string missing = charactersWithoutCp437(t); !missing.empty())
      file.warnings.push_back("\"" + t + "\": code page 437 has no " + missing + "; written as ?");
    names[t] = {longName(fileText(t)), derivedLabel(fileText(t), taken)};
  }
  return names;
}

// The first match day on which a team plays twice or not at all, or that has no
// matches. Of the teams missing on a match day the one with the fewest matches is
// named: a name spelt two ways shows up as a team that hardly ever plays.
std::optional<std::string> matchDayGap(const std::vector<std::vector<const Match*>>& byDay,
                                       const std::vector<std::string>& teams,
                                       const std::map<std::string, int>& matchesOf) {
  std::vector<std::string> fewestFirst = teams;
  std::stable_sort(fewestFirst.begin(), fewestFirst.end(),
                   [&](const std::string& a, const std::string& b) { return matchesOf.at(a) < matchesOf.at(b); });
  for (std::size_t d = 1; d < byDay.size(); ++d) {
    const std::string day = "Matchday " + std::to_string(d);
    if (byDay[d].empty()) return day + " has no matches";
    std::map<std::string, int> plays;
    for (const Match* m : byDay[d]) {
      ++plays[m->home];
      ++plays[m->guest];
    }
    for (const std::string& t : teams)
      if (plays[t] > 1) return day + ": " + t + " plays twice";
    for (const std::string& t : fewestFirst)
      if (plays[t] == 0) return day + ": " + t + " has no match";
  }
  return std::nullopt;
}

// Lower case for matching names: ASCII and the Latin-1 capitals (Ä, Ö, Ü, ...) of UTF-8.
std::string folded(std::string s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      s[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < s.size()) {
      const auto next = static_cast<unsigned char>(s[++i]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) s[i] = static_cast<char>(next + 0x20);
    }
  }
  return s;
}

}  // namespace

SeasonFile buildSeasonFile(std::string_view jsonText, const ImportOptions& options) {
  if (options.pointsRule != 2 && options.pointsRule != 3) throw ImportError("the points rule is 2 or 3");
  const int code = options.colourCode;
  if (code < 50 || code > 255 || code % 10 > 7) {
    throw ImportError("colour code " + std::to_string(code) + " gives no colours (50..255, last digit 0..7)");
  }
  const std::vector<Match> matches = readMatches(jsonText);

  std::map<std::string, int> matchesOf;  // team name -> its number of matches
  for (const Match& m : matches) {
    ++matchesOf[m.home];
    ++matchesOf[m.guest];
  }
  const int n = static_cast<int>(matchesOf.size());
  if (n > kMaxTeams) throw ImportError(std::to_string(n) + " teams; a season holds at most " + std::to_string(kMaxTeams));
  if (n < 2) throw ImportError("fewer than 2 teams");
  const int matchDays = 2 * n - 2;

  std::vector<std::string> teams;  // in byte order of their UTF-8 names
  for (const auto& entry : matchesOf) teams.push_back(entry.first);

  std::vector<std::vector<const Match*>> byDay(matchDays + 1);
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const Match& m = matches[i];
    if (m.matchDay < 1 || m.matchDay > matchDays) {
      throw ImportError(matchLabel(i) + ": Matchday " + std::to_string(m.matchDay) + " is outside 1.." +
                        std::to_string(matchDays));
    }
    byDay[m.matchDay].push_back(&m);
  }
  const std::optional<std::string> gap = matchDayGap(byDay, teams, matchesOf);
  if (n % 2 != 0) throw ImportError("odd team count " + std::to_string(n) + (gap ? "; " + *gap : ""));
  if (gap) throw ImportError(*gap);
  // R stores the first half only and derives the second by exchanging home and guest.
  for (int k = 1; k <= n - 1; ++k) {
    std::set<std::pair<std::string, std::string>> exchanged, second;
    for (const Match* m : byDay[k]) exchanged.insert({m->guest, m->home});
    for (const Match* m : byDay[n - 1 + k]) second.insert({m->home, m->guest});
    if (exchanged != second) {
      throw ImportError("Matchday " + std::to_string(n - 1 + k) + " is not Matchday " + std::to_string(k) +
                        " with home and guest exchanged");
    }
  }
  std::map<std::pair<std::string, std::string>, int> pairingDay;
  for (int d = 1; d <= matchDays; ++d) {
    for (const Match* m : byDay[d]) {
      auto [it, fresh] = pairingDay.insert({{m->home, m->guest}, d});
      if (!fresh) {
        throw ImportError(m->home + " against " + m->guest + " at home twice (Matchday " + std::to_string(it->second) +
                          " and " + std::to_string(d) + ")");
      }
    }
  }

  SeasonFile file;
  const std::map<std::string, NamesInFile> names = namesInFile(teams, file);
  // Team numbers follow the long names, as R lists the teams.
  std::vector<std::string> order = teams;
  std::stable_sort(order.begin(), order.end(),
                   [&](const std::string& a, const std::string& b) { return names.at(a).longName < names.at(b).longName; });
  std::map<std::string, int> number;
  for (int t = 0; t < n; ++t) number[order[t]] = t + 1;

  int favourite = 0;
  if (!options.favourite.empty()) {
    std::string candidates;
    int hits = 0;
    for (int t = 0; t < n; ++t) {
      if (folded(order[t]).find(folded(options.favourite)) != std::string::npos) {
        candidates += "\n  " + order[t];
        favourite = t + 1;
        ++hits;
      }
    }
    if (hits == 0) throw ImportError("no team name contains \"" + options.favourite + "\"");
    if (hits > 1) {
      throw ImportError("\"" + options.favourite + "\" fits " + std::to_string(hits) + " teams; name one of" + candidates);
    }
  }
  std::vector<std::string> shortNames;
  for (int t = 1; t <= n; ++t) {
    shortNames.push_back(names.at(order[t - 1]).label + (t == favourite ? std::string(1, static_cast<char>(code)) : " ") +
                         " ");
  }

  std::string& out = file.bytes;
  auto line = [&out](const std::vector<std::string>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    out += "\r\n";
  };
  line({std::to_string(n)});
  line({std::to_string(options.pointsRule)});
  line({"0"});
  line({inQuotes(favourite ? shortNames[favourite - 1] : kNoFavouriteKey)});
  for (int t = 1; t <= n; ++t) {
    line({inQuotes(shortNames[t - 1]), inQuotes(names.at(order[t - 1]).longName), "0", inQuotes("")});
  }
  std::string earliest;
  for (int d = 1; d <= matchDays; ++d) {
    std::string date;
    for (const Match* m : byDay[d]) {
      if (!m->date.empty() && (date.empty() || m->date < date)) date = m->date;
    }
    // R shows nothing of a season with a match day without date.
    if (date.empty()) throw ImportError("Matchday " + std::to_string(d) + " has no date");
    if (earliest.empty() || date < earliest) earliest = date;
    line({inQuotes(date.substr(8, 2) + "." + date.substr(5, 2) + "." + date.substr(0, 4))});
  }
  for (int d = 1; d <= n - 1; ++d) {
    std::vector<std::string> slots;
    for (const Match* m : byDay[d]) {
      slots.push_back(std::to_string(number[m->home]));
      slots.push_back(std::to_string(number[m->guest]));
    }
    line(slots);
  }
  std::map<std::pair<int, int>, std::string> results;
  for (const Match& m : matches) {
    if (m.score) results[{number[m.home], number[m.guest]}] = std::to_string(m.score->first) + ":" + std::to_string(m.score->second);
  }
  for (int h = 1; h <= n; ++h) {
    std::vector<std::string> row;
    for (int g = 1; g <= n; ++g) {
      auto r = results.find({h, g});
      row.push_back(inQuotes(r == results.end() ? "" : r->second));
    }
    line(row);
  }
  file.startingYear = std::stoi(earliest.substr(0, 4));
  return file;
}

void replaceFileWhole(const std::filesystem::path& file, const std::string& bytes) {
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::string temp = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(temp.data());
  if (fd < 0) throw ImportError("cannot write in " + dir.string() + ": " + std::strerror(errno));
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  const int savedErrno = errno;
  ok = close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
    const int err = ok ? errno : savedErrno;
    unlink(temp.c_str());
    throw ImportError("cannot write " + file.string() + ": " + std::strerror(err));
  }
}

namespace {

std::string usage(const ImportCommand& command) {
  return "usage: " + command.name +
         " [options] SEASON.json\n"
         "\n"
         "Reads a season of the football.json format (matches with round \"Matchday k\",\n"
         "date YYYY-MM-DD, team1 at home, team2 as guest, score.ft where played) and writes\n"
         "it as a season file for R: labels of five and long names of 20 characters in\n"
         "code page 437 (from the built-in table of assets/clubs.txt, else derived from\n"
         "the name), the teams in the order of their long names, the date of each match\n"
         "day's first match, the fixtures of the first half and the results so far.\n"
         "\n"
         "  -o, --output PATH      the season file to write; an existing directory gets\n"
         "                         LIGA<starting year>.BL1 inside it (default: that name in\n"
         "                         " +
         command.defaultPlace +
         ")\n"
         "  -p, --points N         points for a win, 2 or 3 (default 3)\n"
         "  -f, --favourite PART   the team whose name contains PART (in any case) is the\n"
         "                         favourite\n"
         "  -c, --colour CODE      the favourite's colours: CODE div 10 - 5 on CODE mod 10\n"
         "                         (default 194, yellow on red)\n"
         "  -h, --help             this text\n"
         "\n"
         "A season whose second half is not the first with home and guest exchanged, whose\n"
         "team count is odd or above 20, where a team misses a match day or plays twice on\n"
         "one, or where a match day has no date, is refused and no file is written. An\n"
         "existing file is replaced whole.\n";
}

std::optional<int> parseInt(const std::string& s) {
  if (s.empty() || s.size() > 6) return std::nullopt;
  std::size_t used = 0;
  try {
    const int v = std::stoi(s, &used);
    if (used == s.size()) return v;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

int runImportSeason(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const ImportCommand& command) {
  ImportOptions options;
  std::string input, output;
  bool colourGiven = false;
  auto usageError = [&](const std::string& why) {
    err << command.name << ": " << why << "\n(" << command.name << " --help explains the options)\n";
    return 2;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> value;
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      value = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    auto takeValue = [&]() -> std::optional<std::string> {
      if (value) return value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (arg == "-h" || arg == "--help") {
      out << usage(command);
      return 0;
    } else if (arg == "-o" || arg == "--output" || arg == "-f" || arg == "--favourite" || arg == "-p" ||
               arg == "--points" || arg == "-c" || arg == "--colour") {
      const auto v = takeValue();
      if (!v) return usageError(arg + " needs a value");
      if (arg == "-o" || arg == "--output") {
        output = *v;
      } else if (arg == "-f" || arg == "--favourite") {
        if (v->empty()) return usageError("--favourite needs part of a team name");
        options.favourite = *v;
      } else {
        const auto number = parseInt(*v);
        if (!number) return usageError(arg + " needs a number, not \"" + *v + "\"");
        const bool points = arg == "-p" || arg == "--points";
        (points ? options.pointsRule : options.colourCode) = *number;
        colourGiven = colourGiven || !points;
      }
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return usageError("unknown option " + arg);
    } else if (input.empty()) {
      input = arg;
    } else {
      return usageError("one season at a time");
    }
  }
  if (input.empty()) return usageError("no season given");
  if (colourGiven && options.favourite.empty()) return usageError("--colour needs --favourite");

  try {
    std::ifstream in(input, std::ios::binary);
    if (!in) throw ImportError("cannot read " + input);
    std::ostringstream text;
    text << in.rdbuf();
    const SeasonFile file = buildSeasonFile(text.str(), options);

    std::filesystem::path target = output;
    if (output.empty() && command.defaultDirectory) target = command.defaultDirectory();
    std::error_code ec;
    if (output.empty() || std::filesystem::is_directory(target, ec)) {
      target /= "LIGA" + std::to_string(file.startingYear) + ".BL1";
    }
    for (const std::string& w : file.warnings) err << command.name << ": " << input << ": " << w << "\n";
    replaceFileWhole(target, file.bytes);
    out << command.name << ": wrote " << target.string() << "\n";
    return 0;
  } catch (const ImportError& e) {
    err << command.name << ": " << input << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace tabulon::import
