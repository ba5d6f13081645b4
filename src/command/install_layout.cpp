#include "command/install_layout.h"

namespace tabulon {

InstallLayout installLayout(const std::filesystem::path& commandDirectory) {
  const auto data = (commandDirectory / TABULON_DATA_FROM_COMMANDS).lexically_normal();
  return {(commandDirectory / TABULON_PROGRAMS_FROM_COMMANDS).lexically_normal(), data / "TABULON.DOK",
          data / "template"};
}

}  // namespace tabulon
