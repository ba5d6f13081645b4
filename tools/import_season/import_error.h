// A season the import refuses, or a file it cannot read or write; the text says why
// (in German, as the system's other commands answer).
#pragma once
#include <stdexcept>

namespace tabulon::import {

class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tabulon::import
