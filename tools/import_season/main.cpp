#include <csignal>
#include <iostream>

#include "import_season/season_import.h"

int main(int argc, char** argv) {
  // Past a file size limit the write fails and the temporary file is removed; the
  // signal would end the tool mid-write instead.
  std::signal(SIGXFSZ, SIG_IGN);
  return tabulon::import::runImportSeason({argv + 1, argv + argc}, std::cout, std::cerr);
}
