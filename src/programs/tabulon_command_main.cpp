/*
 * Prepares a start of TABULON and then replaces this process with it. The preparation yields
 * either an exit status, returned at once, or a directory, which must become the current one first
 * because programMain works in the current directory.
 */
#include <cstring>
#include <iostream>

#include "command/tabulon_command.h"
#include "platform/program_files.h"

int main(int argc, char** argv) {
  const tabulon::InstallLayout layout = tabulon::installLayout(tabulon::executableDirectory());
  const auto prepared = tabulon::prepareTabulonStart({argv + 1, argv + argc}, tabulon::settingsFromEnvironment(),
                                                     layout, tabulon::currentDirectory(), std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&prepared)) return *status;
  const auto& dir = std::get<std::filesystem::path>(prepared);
  std::error_code ec;
  std::filesystem::current_path(dir, ec);
  if (ec) {
    std::cerr << "tabulon: " << dir.string() << ": " << ec.message() << "\n";
    return 1;
  }
  const auto program = layout.programs / "TABULON";
  // Comes back only when the start failed, with the error number.
  const int err = tabulon::replaceProcess(program, {"TABULON"});
  std::cerr << "tabulon: " << program.string() << ": " << std::strerror(err) << "\n";
  return 1;
}
