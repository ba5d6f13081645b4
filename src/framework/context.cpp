#include "framework/context.h"

#include "platform/errors.h"

namespace tabulon {

bool leavesWorkingDirectory(const std::string& prefix) {
  const std::filesystem::path p(prefix);
  if (p.empty() || p.is_absolute()) return false;
  const std::filesystem::path normal = p.lexically_normal();
  return !normal.empty() && *normal.begin() == "..";
}

std::filesystem::path Context::screenFile(const std::string& name) const {
  // The prefix is used only as a directory: a relative one lies in the working directory.
  std::filesystem::path dir(block.configTexts[4]);
  if (dir.empty()) return workDir / name;
  if (leavesWorkingDirectory(block.configTexts[4])) throw Error(errc::kBadFileName, block.configTexts[4]);
  if (dir.is_relative()) dir = workDir / dir;
  return dir / name;
}

}  // namespace tabulon
