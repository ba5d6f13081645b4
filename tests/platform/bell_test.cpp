#include "platform/bell.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabulon {
namespace {

using namespace std::chrono_literals;
using TimePoint = BellRule::TimePoint;

// Warning beeps (100 Hz then 110 Hz, a tick each) asked for at the given times; the
// times the bell rings, in ms from the start.
std::vector<long> rings(const std::vector<std::chrono::milliseconds>& beeps) {
  BellRule bell;
  const TimePoint start{std::chrono::hours(1)};
  std::vector<long> out;
  for (auto at : beeps) {
    for (int hertz : {100, 110})
      if (auto ring = bell.tone(hertz, 1, start + at))
        out.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(*ring - start).count());
  }
  return out;
}

TEST(Bell, ABeepRingsOnceAPairTwiceAndAFloodIsHeldBack) {
  // One beep is two tones and one ring.
  EXPECT_EQ(rings({0ms}), (std::vector<long>{0}));
  // Two in a row (the alarm after a failed printer check): the second rings when the
  // first beep has sounded, so that the terminal does not merge them.
  EXPECT_EQ(rings({0ms, 0ms}), (std::vector<long>{0, 109}));
  // A third straight after is too many; after a quiet second a pair rings again.
  EXPECT_EQ(rings({0ms, 0ms, 0ms, 1000ms, 1000ms}), (std::vector<long>{0, 109, 1000, 1109}));

  // A key held down on a screen that refuses it: thirty beeps a second for two seconds.
  std::vector<std::chrono::milliseconds> flood;
  for (int i = 0; i < 60; ++i) flood.push_back(std::chrono::milliseconds(33 * i));
  const std::vector<long> flooded = rings(flood);
  EXPECT_LE(flooded.size(), 2u + 2000 / 300) << flooded.size();
  for (std::size_t i = 1; i < flooded.size(); ++i) EXPECT_GE(flooded[i] - flooded[i - 1], 109) << i;
}

}  // namespace
}  // namespace tabulon
