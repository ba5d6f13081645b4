// Where an installed system keeps its parts, seen from the folder of its commands
// (bin/): the programs together in one folder (they start each other from there),
// the help file and the templates of a working directory in the data folder. Only
// relative steps are built in, so an installation works under any prefix.
#pragma once
#include <filesystem>

namespace tabulon {

struct InstallLayout {
  std::filesystem::path programs;   // TABULON, R and the other modules
  std::filesystem::path helpFile;   // TABULON.DOK
  std::filesystem::path templates;  // what a new working directory starts with
};

InstallLayout installLayout(const std::filesystem::path& commandDirectory);

}  // namespace tabulon
