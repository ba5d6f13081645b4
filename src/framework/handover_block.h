// The hand-over block: the only data that crosses a program switch.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tabulon {

constexpr int kConfigEntries = 11;

struct HandoverBlock {
  std::int16_t entryCount = 0;
  std::array<std::int16_t, kConfigEntries + 1> configNumbers{};  // index 1..11
  std::array<std::string, kConfigEntries + 1> configTexts{};     // index 1..11, CP437
  std::int16_t menuChoice = 0;
  std::int16_t moduleCode = 0;
  std::int16_t windowDepth = 0;
  std::int16_t mouseButtons = 0;
  std::int16_t startAttribute = 0;
  std::string helpTopic;
  std::int16_t printerInitialised = 0;

  bool operator==(const HandoverBlock&) const = default;
};

// Longest text a block field may hold; longer texts mark a damaged file.
constexpr std::size_t kMaxBlockText = 255;

std::string encodeBlock(const HandoverBlock& block);
// nullopt for anything but a well-formed block with every field inside its bounds.
std::optional<HandoverBlock> decodeBlock(const std::string& bytes);

}  // namespace tabulon
