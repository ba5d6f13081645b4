#include <iostream>

#include "import_season/season_import.h"

int main(int argc, char** argv) {
  return tabulon::import::runImportSeason({argv + 1, argv + argc}, std::cout, std::cerr);
}
