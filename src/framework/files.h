// File helpers. Failures become Errors with the system's numbers.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tabulon {

std::string readFileWhole(const std::filesystem::path& file);
// Writes a temporary file beside `file` and renames it over: the file is replaced
// whole or not at all.
void writeFileWhole(const std::filesystem::path& file, const std::string& bytes);
// Writes `file` whole only where nothing of that name is there yet (not even a link or
// a folder); returns false, leaving it alone, when something is.
bool writeFileIfAbsent(const std::filesystem::path& file, const std::string& bytes);
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// DOS-style wildcard match of a file name: '?' one character, '*' any run; letters
// compare without regard to case.
bool wildcardMatch(std::string_view pattern, std::string_view name);
// Names of the regular files in `dir` that match `pattern`, as they are on disk.
std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern);

}  // namespace tabulon
