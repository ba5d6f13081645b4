// Files compared with golden copies in tests/golden. A failing comparison prints the
// lines that differ (line ends dropped; code page 437 files shown as UTF-8).
// TABULON_UPDATE_GOLDEN=1 writes the golden copies anew (check the diff before
// committing them).
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace tabulon::test {

// EXPECT_TRUE(matchesGoldenFile(dir.read("MATR2023.BL1"), "matr_results.txt"));
enum class GoldenText { Cp437, Utf8 };
::testing::AssertionResult matchesGoldenFile(const std::string& actual, const std::string& name,
                                             GoldenText text = GoldenText::Cp437);

}  // namespace tabulon::test
