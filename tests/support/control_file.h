// A printer control file for tests whose sequences tell apart in the printed bytes:
// sequence k is the two bytes 'A' + k - 1 and k.
#pragma once
#include <cstdio>
#include <string>

namespace tabulon::test {

inline std::string controlFile() {
  std::string f = "Steuerdatei\r\n";
  for (int k = 1; k <= 23; ++k) {
    char line[32];
    std::snprintf(line, sizeof line, " %03d,%03d,*Folge %d\r\n", 'A' + k - 1, k, k);
    f += line;
  }
  return f;
}

// The bytes of sequence k in controlFile().
inline std::string sequence(int k) { return {static_cast<char>('A' + k - 1), static_cast<char>(k)}; }

}  // namespace tabulon::test
