/*
 * Compares a text byte for byte with a stored copy, and splits both into lines only when they
 * differ, to show where. In update mode it writes the copy and succeeds without comparing.
 */
#include "support/golden_file.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/cp437.h"

namespace tabulon::test {

namespace {

// Lines without their ends (CR LF or LF).
std::vector<std::string> lines(const std::string& bytes) {
  // A final line end opens no further line: "a\r\nb\n" gives "a" and "b", the same as "a\nb".
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    from = end + 1;
  }
  return out;
}

}  // namespace

::testing::AssertionResult matchesGoldenFile(const std::string& actual, const std::string& name, GoldenText text) {
  const std::string path = std::string(TABULON_GOLDEN_DIR) + "/" + name;
  // Only the first character counts; unset, empty or "0" leads on to the comparison.
  if (const char* update = std::getenv("TABULON_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess() << "written " << path;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << path << " (TABULON_UPDATE_GOLDEN=1 makes it)";
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (expected == actual) return ::testing::AssertionSuccess();
  const auto e = lines(expected), a = lines(actual);
  const auto readable = [text](const std::string& l) { return text == GoldenText::Cp437 ? cp437::toUtf8(l) : l; };
  auto failure = ::testing::AssertionFailure();
  failure << "differs from " << path << " (line: expected / actual)\n";
  for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
    const std::string none = "<none>";
    const std::string& el = i < e.size() ? e[i] : none;
    const std::string& al = i < a.size() ? a[i] : none;
    if (el == al) continue;
    std::size_t at = 0;
    while (at < el.size() && at < al.size() && el[at] == al[at]) ++at;
    // Code 255 and a blank look alike; the byte position tells them apart.
    failure << i + 1 << ": [" << readable(el) << "]\n"
            << i + 1 << ": [" << readable(al) << "] (from byte " << at + 1 << ")\n";
  }
  // The split drops line ends, so a difference in them alone would otherwise leave the report
  // without a line.
  if (e == a) failure << "(the bytes differ, e.g. in the line ends)\n";
  if (expected.size() != actual.size()) failure << "sizes " << expected.size() << " / " << actual.size() << "\n";
  return failure;
}

}  // namespace tabulon::test
