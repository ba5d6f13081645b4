#include "framework/context.h"

namespace tabulon {

std::filesystem::path Context::screenFile(const std::string& name) const {
  // The prefix is used only as a directory: a relative one lies in the program directory.
  std::filesystem::path dir(block.configTexts[4]);
  if (dir.empty()) return programDir / name;
  if (dir.is_relative()) dir = programDir / dir;
  return dir / name;
}

}  // namespace tabulon
