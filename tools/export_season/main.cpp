#include <iostream>

#include "export_season/export_command.h"

int main(int argc, char** argv) {
  return tabulon::exporting::runExportSeason({argv + 1, argv + argc}, std::cout, std::cerr);
}
