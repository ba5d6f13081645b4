#include "framework/context.h"

namespace tabulon {

std::filesystem::path Context::screenFile(const std::string& name) const {
  // The prefix is used only as a directory: a relative one lies in the working directory.
  std::filesystem::path dir(block.configTexts[4]);
  if (dir.empty()) return workDir / name;
  if (dir.is_relative()) dir = workDir / dir;
  return dir / name;
}

}  // namespace tabulon
