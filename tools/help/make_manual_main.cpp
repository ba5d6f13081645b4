/*
 * Passes the arguments, without the program name, to runMakeManual.
 */
#include <iostream>

#include "help/make_help.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return tabulon::help::runMakeManual(args, std::cout, std::cerr);
}
