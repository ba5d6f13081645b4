// Program-wide state of IP: the season chosen in the list, which the two screens
// edit the files beside.
#pragma once
#include "framework/context.h"
#include "season/season_data.h"

namespace tabulon {

struct IpModule {
  explicit IpModule(Context& c) : ctx(c) {}

  Context& ctx;
  SeasonData season;
  LineList lineList;  // the season list's file names
  // As in R: set until the first screen is left; only while it is set does
  // configNumbers[8] = 1 load the preselected season without asking.
  bool startFlag = true;
};

}  // namespace tabulon
