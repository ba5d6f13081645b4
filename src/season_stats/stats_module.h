// Program-wide state of SS: the loaded season and what the season list keeps.
#pragma once
#include "framework/context.h"
#include "season/season_data.h"

namespace tabulon {

struct StatsModule {
  explicit StatsModule(Context& c) : ctx(c) {}

  Context& ctx;
  SeasonData season;
  LineList lineList;  // the season list's file names
  // As in R and T: set until " Laden " is chosen; only while it is set does
  // configNumbers[8] = 1 load the preselected season without asking.
  bool startFlag = true;
};

}  // namespace tabulon
