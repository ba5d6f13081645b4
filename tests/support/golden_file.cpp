#include "support/golden_file.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/cp437.h"

namespace tabulon::test {

namespace {

std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    out.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

}  // namespace

::testing::AssertionResult matchesGoldenFile(const std::string& bytes, const std::string& name) {
  const std::string path = std::string(TABULON_GOLDEN_DIR) + "/" + name;
  if (const char* update = std::getenv("TABULON_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(path, std::ios::binary) << bytes;
    return ::testing::AssertionSuccess() << "written " << path;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << path << " (TABULON_UPDATE_GOLDEN=1 makes it)";
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (expected == bytes) return ::testing::AssertionSuccess();
  const auto e = crlfLines(expected), a = crlfLines(bytes);
  auto failure = ::testing::AssertionFailure();
  failure << "bytes differ from " << path << " (line: expected / actual, shown in UTF-8)\n";
  for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
    const std::string none = "<none>";
    const std::string& el = i < e.size() ? e[i] : none;
    const std::string& al = i < a.size() ? a[i] : none;
    if (el == al) continue;
    std::size_t at = 0;
    while (at < el.size() && at < al.size() && el[at] == al[at]) ++at;
    // Code 255 and a blank look alike; the byte position tells them apart.
    failure << i + 1 << ": [" << cp437::toUtf8(el) << "]\n" << i + 1 << ": [" << cp437::toUtf8(al)
            << "] (from byte " << at + 1 << ")\n";
  }
  if (expected.size() != bytes.size()) failure << "sizes " << expected.size() << " / " << bytes.size() << "\n";
  return failure;
}

}  // namespace tabulon::test
