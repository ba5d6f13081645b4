// Program-wide state of E: the loaded season and the bytes of its file as they were
// read, which a save compares with the file on disk before it replaces it.
#pragma once
#include <string>

#include "framework/context.h"
#include "season/season_data.h"

namespace tabulon {

struct EntryModule {
  explicit EntryModule(Context& c) : ctx(c) {}

  Context& ctx;
  SeasonData season;
  std::string asRead;  // the season file's bytes at the load or the last save
  LineList lineList;   // the season list's file names
  // Set until the match-day chooser is left with Esc: only while it is set does
  // configNumbers[8] = 1 load the preselected season without asking, so that Esc
  // there leads to the season list and on to TABULON. Cleared, the list preselects
  // the season just worked on.
  bool startFlag = true;
};

}  // namespace tabulon
