// Whole screens compared with golden files in tests/golden: 25 text rows, then a
// colour map of one letter a cell with its legend. A failing comparison prints the
// rows that differ. TABULON_UPDATE_GOLDEN=1 writes the files anew (check the diff
// before committing them).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"

namespace tabulon::test {

// The golden text of a screen.
std::string goldenScreenText(const Console& c);

// EXPECT_TRUE(matchesGoldenScreen(console, "matrix_18_mode1"));
::testing::AssertionResult matchesGoldenScreen(const Console& c, const std::string& name);

}  // namespace tabulon::test
