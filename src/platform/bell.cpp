#include "platform/bell.h"

#include <algorithm>

namespace tabulon {
namespace {

using Millis = std::chrono::duration<double, std::milli>;

constexpr double kTickMs = 1000.0 / 18.2;
constexpr Millis kRefill{300};
constexpr double kMostAtOnce = 2;

}  // namespace

std::optional<BellRule::TimePoint> BellRule::tone(int hertz, int ticks, TimePoint now) {
  const auto length = std::chrono::duration_cast<TimePoint::duration>(Millis(kTickMs * std::max(ticks, 1)));
  // A higher tone while the one before still sounds: the same sound goes on.
  const bool continues = lastHertz_ != 0 && hertz > lastHertz_ && now <= lastTone_ + lastLength_;
  lastHertz_ = hertz;
  lastTone_ = now;
  lastLength_ = length;
  if (continues) {
    if (rang_) soundEnds_ += length;
    return std::nullopt;
  }
  // A new sound: it rings once the sound that rang before has ended, while rings are left.
  const TimePoint at = std::max(now, soundEnds_);
  if (at > counted_) {
    rings_ = std::min(kMostAtOnce, rings_ + std::chrono::duration_cast<Millis>(at - counted_) / kRefill);
    counted_ = at;
  }
  rang_ = rings_ >= 1;
  if (!rang_) return std::nullopt;
  rings_ -= 1;
  soundEnds_ = at + length;
  return at;
}

}  // namespace tabulon
