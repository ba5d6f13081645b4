// Season files as the season editor writes them, for tests: every group on lines of
// its own, texts in quotes.
#pragma once
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace tabulon::test {

inline std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A season as a writer produces it: every group on lines of its own, texts quoted.
struct SeasonText {
  int n = 4;
  int pointsRule = 3;
  std::string favouriteKey = "(keiner)";
  std::vector<std::string> shortNames, longNames;
  std::vector<std::string> dates;            // 2n-2
  std::vector<std::vector<int>> firstHalf;   // n-1 match days of n slots
  std::vector<std::vector<std::string>> results;  // n x n

  int items = 0;
  std::string bytes() {
    items = 0;
    std::string out;
    auto line = [&](const std::vector<std::string>& parts) {
      for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
      out += "\r\n";
      items += static_cast<int>(parts.size());
    };
    line({std::to_string(n)});
    line({std::to_string(pointsRule)});
    line({"0"});
    line({inQuotes(favouriteKey)});
    for (int t = 0; t < n; ++t) line({inQuotes(shortNames[t]), inQuotes(longNames[t]), "0", inQuotes("")});
    for (const auto& d : dates) line({inQuotes(d)});
    for (const auto& md : firstHalf) {
      std::vector<std::string> parts;
      for (int team : md) parts.push_back(std::to_string(team));
      line(parts);
    }
    for (const auto& row : results) {
      std::vector<std::string> parts;
      for (const auto& r : row) parts.push_back(inQuotes(r));
      line(parts);
    }
    return out;
  }
};

// A round-robin plan by the circle method; team t is "Tnn  " / "Team nn".
inline SeasonText roundRobin(int n) {
  SeasonText s;
  s.n = n;
  for (int t = 1; t <= n; ++t) {
    char label[24];
    std::snprintf(label, sizeof label, "T%02d  ", t);
    s.shortNames.push_back(label);
    std::string name = "Team " + std::to_string(t);
    s.longNames.push_back(name + std::string(20 - name.size(), ' '));
  }
  for (int m = 1; m <= 2 * n - 2; ++m) {
    char date[40];
    std::snprintf(date, sizeof date, "%02d.%02d.2023", (m % 28) + 1, (m / 28) + 8);
    s.dates.push_back(date);
  }
  for (int r = 0; r < n - 1; ++r) {
    std::vector<int> md = {n, r + 1};
    if (r % 2) std::swap(md[0], md[1]);
    for (int k = 1; k < n / 2; ++k) {
      md.push_back((r + k) % (n - 1) + 1);
      md.push_back((r - k + n - 1) % (n - 1) + 1);
    }
    s.firstHalf.push_back(md);
  }
  s.results.assign(n, std::vector<std::string>(n));
  for (int h = 0; h < n; ++h) {
    for (int g = 0; g < n; ++g) {
      if (h != g && (h + g) % 3) s.results[h][g] = std::to_string(h % 4) + ":" + std::to_string(g % 3);
    }
  }
  return s;
}

}  // namespace tabulon::test
