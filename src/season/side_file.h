// A file that belongs to one season and stands beside it in DATEN: "ABZG" or "INFO"
// and the season's suffix (ABZG2023.BL1 beside LIGA2023.BL1). Read whole, and written
// whole only while it still holds what was read.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace tabulon {

// Side files are small; a larger one is not ours.
inline constexpr std::size_t kMaxSideFileBytes = 64 * 1024;

struct SideFile {
  std::filesystem::path path;         // empty when the season's name gives none
  std::optional<std::string> asRead;  // nullopt: there was no file
};

// DATEN/<prefix><suffix of seasonFileName> below workDir. A name that would leave
// DATEN gives an empty path, which reads as no file and cannot be written.
std::filesystem::path sideFilePath(const std::string& prefix, const std::string& seasonFileName,
                                   const std::filesystem::path& workDir);

// The file as it is now. A missing file is no file; one that cannot be read (a
// folder, too large) fails with its Error.
SideFile readSideFile(const std::string& prefix, const std::string& seasonFileName,
                      const std::filesystem::path& workDir);

// Writes `bytes` whole when the file still holds what was read (or, when there was
// none, while there still is none); then `file.asRead` becomes `bytes`. False, leaving
// the file alone, when another program changed, made or removed it meanwhile. A write
// that fails throws its Error; the old file stays.
bool saveSideFile(SideFile& file, const std::string& bytes);

}  // namespace tabulon
