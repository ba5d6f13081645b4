// Program-wide state of GS: the league whose seasons it sums.
#pragma once
#include <string>

#include "framework/context.h"

namespace tabulon {

struct AllTimeModule {
  explicit AllTimeModule(Context& c) : ctx(c) {}

  Context& ctx;
  std::string extension;  // the league's season files, e.g. "BL1"
};

}  // namespace tabulon
