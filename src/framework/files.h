// File helpers: whole files (platform/file_io.h), a copy, and the directory search by
// DOS wildcard pattern. Failures become Errors with the system's numbers.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_io.h"

namespace tabulon {

void copyFile(const std::filesystem::path& from, const std::filesystem::path& to,
              std::size_t maxBytes = kDefaultMaxFileBytes);

// The file's bytes (readFileWhole); nullopt where there is none, or where its entry
// cannot be looked at. A file that is there but cannot be read fails with its Error.
std::optional<std::string> readFileIfPresent(const std::filesystem::path& file,
                                             std::size_t maxBytes = kDefaultMaxFileBytes);

// Replaces `file` whole with `bytes` only while it still holds `asRead`, the bytes the
// caller read from it: false, leaving the file alone, when another program changed or
// removed it meanwhile, also while this save was under way (the check and the rename
// hold the lock of the file's name: replaceFileIfHolds). A file this user may not
// write (one made read-only) is refused with its Error (70), as is a write that fails;
// the old file stays.
bool replaceFileIfUnchanged(const std::filesystem::path& file, const std::string& asRead, const std::string& bytes,
                            std::size_t maxBytes = kDefaultMaxFileBytes);

// A file the caller read as `asRead` (nullopt: there was none) saved whole: replaced
// while it still holds asRead (replaceFileIfUnchanged), or made while there still is
// none (writeFileIfAbsent); then asRead becomes `bytes`. False, leaving the file and
// asRead alone, when another program changed, made or removed it meanwhile.
bool saveFileAsRead(const std::filesystem::path& file, std::optional<std::string>& asRead, const std::string& bytes,
                    std::size_t maxBytes = kDefaultMaxFileBytes);

// DOS-style wildcard match of a file name: '?' one character, '*' any run; letters
// compare without regard to case.
bool wildcardMatch(std::string_view pattern, std::string_view name);
// Names of the regular files in `dir` that match `pattern`, as they are on disk. A
// directory that cannot be read fails with its error number.
std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern);

}  // namespace tabulon
