// tabulon-import: the import tool of an installation. Without --output a season goes
// into DATEN/ of the working directory that `tabulon` uses, made ready the same way.
#include <iostream>

#include "command/install_layout.h"
#include "command/working_directory.h"
#include "import_season/season_import.h"
#include "platform/program_files.h"

int main(int argc, char** argv) {
  tabulon::import::ImportCommand command;
  command.name = "tabulon-import";
  command.defaultPlace = "DATEN/ of the working directory: $TABULON_DIR, else\n"
                         "                         $XDG_DATA_HOME/tabulon, else ~/.local/share/tabulon";
  command.defaultDirectory = [] {
    const auto dir = tabulon::chooseWorkingDirectory(tabulon::settingsFromEnvironment(),
                                                     std::filesystem::current_path());
    if (!dir) throw tabulon::import::ImportError("HOME is not set; name the file with --output");
    const auto layout = tabulon::installLayout(tabulon::executableDirectory());
    try {
      tabulon::prepareWorkingDirectory(*dir, layout.templates, layout.helpFile);
    } catch (const tabulon::WorkingDirectoryError& e) {
      throw tabulon::import::ImportError(std::string("working directory: ") + e.what());
    }
    return *dir / "DATEN";
  };
  return tabulon::import::runImportSeason({argv + 1, argv + argc}, std::cout, std::cerr, command);
}
