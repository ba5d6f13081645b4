// Program-wide state of R: the loaded season, the shared line list and the output
// functions that the output menu opens.
#pragma once
#include <array>
#include <functional>

#include "framework/context.h"
#include "season/season_data.h"

namespace tabulon {

struct ResultsModule;

// How an output function ends: back to the output menu, or out of R to the launcher
// (the match-day chooser's Esc).
enum class OutputExit { Menu, LeaveModule };

// Pre: the season is loaded and complete; the output menu is still on screen and its
// area on the saved-window stack (windowDepth 1).
using OutputFunction = std::function<OutputExit(ResultsModule&)>;

inline constexpr int kOutputFunctionCount = 5;
// Items 1..5 of the output menu (index 0 unused); an empty slot shows the menu again.
using OutputFunctions = std::array<OutputFunction, kOutputFunctionCount + 1>;

struct ResultsModule {
  explicit ResultsModule(Context& c) : ctx(c) {}

  Context& ctx;
  SeasonData season;
  LineList lineList;
  // Set from R's start until the output menu's " Laden " is chosen; only while it is
  // set does configNumbers[8] = 1 load the preselected season without asking.
  bool startFlag = true;
  // The results matrix's remembered mode (0 = none); the output menu forgets it so
  // the matrix is built anew on its next use.
  int matrixMode = 0;
  OutputFunctions outputs{};
};

}  // namespace tabulon
