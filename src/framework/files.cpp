#include "framework/files.h"

#include <cctype>
#include <system_error>

#include "platform/errors.h"

namespace tabulon {

void copyFile(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t maxBytes) {
  writeFileWhole(to, readFileWhole(from, maxBytes));
}

std::optional<std::string> readFileIfPresent(const std::filesystem::path& file, std::size_t maxBytes) {
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(file, ec);
  if (ec || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  return readFileWhole(file, maxBytes);
}

bool replaceFileIfUnchanged(const std::filesystem::path& file, const std::string& asRead, const std::string& bytes,
                            std::size_t maxBytes) {
  return replaceFileIfHolds(file, asRead, bytes, maxBytes);
}

bool saveFileAsRead(const std::filesystem::path& file, std::optional<std::string>& asRead, const std::string& bytes,
                    std::size_t maxBytes) {
  const bool written = asRead ? replaceFileIfUnchanged(file, *asRead, bytes, maxBytes) : writeFileIfAbsent(file, bytes);
  if (written) asRead = bytes;
  return written;
}

bool wildcardMatch(std::string_view p, std::string_view n) {
  // Iterative match with one backtrack point for the last '*'.
  std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  };
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && same(p[pi], n[ni])))) {
      ++pi, ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string_view::npos) {
      // The last star takes one more character and the pattern after it starts again. With "*B" on
      // "ABB", mark goes 0, 1, 2 until the B meets the final character.
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  auto it = std::filesystem::directory_iterator(dir, ec);
  if (ec) throw Error(errorNumberForErrno(ec.value()), dir.string());
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code fe;
    // An entry whose type cannot be read is skipped; its error stays in fe and does not end the
    // search.
    if (!it->is_regular_file(fe)) continue;
    std::string name = it->path().filename().string();
    if (wildcardMatch(pattern, name)) names.push_back(name);
  }
  // A failed step also ends the loop, so without this test a partial list would pass for a
  // complete one.
  if (ec) throw Error(errorNumberForErrno(ec.value()), dir.string());
  return names;
}

}  // namespace tabulon
