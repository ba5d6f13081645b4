// Exports compared byte for byte with golden files in tests/golden. A failing
// comparison prints the lines that differ, in UTF-8 (the files are code page 437).
// TABULON_UPDATE_GOLDEN=1 writes the files anew (check the diff before committing).
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace tabulon::test {

// EXPECT_TRUE(matchesGoldenFile(bytes, "plan_long.plan"));
::testing::AssertionResult matchesGoldenFile(const std::string& bytes, const std::string& name);

}  // namespace tabulon::test
