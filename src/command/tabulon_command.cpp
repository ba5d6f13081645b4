#include "command/tabulon_command.h"

#include <ostream>
#include <string>

#include "framework/program_family.h"

namespace tabulon {

namespace {

const char* const kUsageHead =
    "Aufruf: tabulon [--dir VERZEICHNIS] [--help | --version]\n"
    "\n"
    "TABULON verwaltet die Ergebnisse der 1. Fu\xc3\x9f" "ball-Bundesliga. Die Programme:\n";

const char* const kUsageTail =
    "\n"
    "TABULON l\xc3\xa4uft im Arbeitsverzeichnis: --dir VERZEICHNIS, sonst $TABULON_DIR,\n"
    "sonst $XDG_DATA_HOME/tabulon, sonst ~/.local/share/tabulon. Dort stehen KONFIG.DAT,\n"
    "die Saisondateien in DATEN/, die Exporte und Druckdateien. Was dort fehlt, wird\n"
    "bei jedem Start aus den mitgelieferten Vorlagen erg\xc3\xa4nzt; vorhandene Dateien\n"
    "bleiben, wie sie sind.\n"
    "\n"
    "Das Programm l\xc3\xa4uft im Terminal (mindestens 80 x 25 Zeichen).\n"
    "Hilfe im Programm: F1 (oder F12, wo das Terminal F1 selbst belegt).\n"
    "Handbuch: man tabulon\n";

}  // namespace

std::variant<int, std::filesystem::path> prepareTabulonStart(const std::vector<std::string>& args,
                                                             WorkingDirectorySettings settings,
                                                             const InstallLayout& layout,
                                                             const std::filesystem::path& cwd, std::ostream& out,
                                                             std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      // The programs this installation has: a module not built or not installed is
      // not named. Outside an installation (no TABULON in its program folder) the
      // whole family.
      out << kUsageHead;
      std::error_code ec;
      const bool installed = std::filesystem::is_regular_file(layout.programs / "TABULON", ec);
      for (const FamilyProgram& p : familyPrograms()) {
        if (installed && !std::filesystem::is_regular_file(layout.programs / p.name, ec)) continue;
        out << "  " << p.name << std::string(9 - p.name.size(), ' ') << p.purpose << "\n";
      }
      out << kUsageTail;
      return 0;
    }
    if (arg == "--version") {
      out << "tabulon " TABULON_VERSION "\n";
      return 0;
    }
    if (arg == "--dir" || arg.rfind("--dir=", 0) == 0) {
      settings.dirOption = arg != "--dir" ? arg.substr(6) : i + 1 < args.size() ? args[++i] : "";
      if (settings.dirOption.empty()) {
        err << "tabulon: --dir braucht ein Verzeichnis (siehe --help)\n";
        return 2;
      }
      continue;
    }
    err << "tabulon: unbekannte Option '" << arg << "' (siehe --help)\n";
    return 2;
  }
  // In the build tree, say what is missing rather than blame the working directory.
  for (const auto& part : {layout.programs / "TABULON", layout.templates, layout.helpFile}) {
    std::error_code ec;
    if (!std::filesystem::exists(part, ec)) {
      err << "tabulon: " << part.string() << " fehlt: tabulon l\xc3\xa4uft in einer Installation"
          << " (cmake --install oder das Debian-Paket)\n";
      return 1;
    }
  }
  std::optional<std::filesystem::path> dir;
  try {
    dir = chooseWorkingDirectory(settings, cwd);
  } catch (const WorkingDirectoryError& e) {
    err << "tabulon: " << e.what() << "\n";
    return 1;
  }
  if (!dir) {
    err << "tabulon: HOME ist nicht gesetzt; --dir oder $" << kWorkingDirectoryEnv
        << " nennt das Arbeitsverzeichnis\n";
    return 1;
  }
  try {
    prepareWorkingDirectory(*dir, layout.templates, layout.helpFile);
  } catch (const WorkingDirectoryError& e) {
    err << "tabulon: Arbeitsverzeichnis nicht nutzbar: " << e.what() << "\n";
    return 1;
  }
  return *dir;
}

}  // namespace tabulon
