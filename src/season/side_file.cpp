#include "season/side_file.h"

#include "framework/files.h"
#include "platform/errors.h"
#include "season/season_file.h"

namespace tabulon {

std::filesystem::path sideFilePath(const std::string& prefix, const std::string& seasonFileName,
                                   const std::filesystem::path& workDir) {
  std::string name = seasonFileName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // The prefix replaces the first four characters: "LIGA2023.BL1" with "ABZG" becomes
  // "ABZG2023.BL1".
  if (name.size() <= 4) return {};
  const auto path = seasonFilePath(prefix + name.substr(4), workDir);
  return path ? *path : std::filesystem::path{};
}

SideFile readSideFile(const std::string& prefix, const std::string& seasonFileName,
                      const std::filesystem::path& workDir) {
  SideFile file{sideFilePath(prefix, seasonFileName, workDir), std::nullopt};
  if (!file.path.empty()) file.asRead = readFileIfPresent(file.path, kMaxSideFileBytes);
  return file;
}

bool saveSideFile(SideFile& file, const std::string& bytes) {
  return !file.path.empty() && saveFileAsRead(file.path, file.asRead, bytes, kMaxSideFileBytes);
}

}  // namespace tabulon
