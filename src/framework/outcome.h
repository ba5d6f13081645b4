#pragma once
#include <string>

namespace tabulon {

// How a program ended when it did not switch to another one.
struct ProgramOutcome {
  int status = 0;
  std::string message;  // one line for standard error, shown after the terminal is back
};

}  // namespace tabulon
