// The hand-over file and block: damaged bytes are no block, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/handover_block.h"
#include "platform/handover_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (auto h = tabulon::decodeHandover(bytes)) {
    if (h->cursorRow < 1 || h->cursorRow > 25 || h->cursorCol < 1 || h->cursorCol > 80) __builtin_trap();
    if (tabulon::encodeHandover(*h) != bytes) __builtin_trap();
  }
  if (auto b = tabulon::decodeBlock(bytes)) {
    if (b->entryCount < 0 || b->entryCount > 11 || b->windowDepth < -1 || b->windowDepth > 3) __builtin_trap();
    if (tabulon::encodeBlock(*b) != bytes) __builtin_trap();
  }
  return 0;
}
