// The help file scan: any file, any topic key.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/help_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t keyLength = size ? data[0] % 12 : 0;
  std::string_view key = bytes.substr(size ? 1 : 0, keyLength);
  std::string_view file = bytes.substr(std::min(size, 1 + keyLength));
  (void)tabulon::findHelpTopic(file, key);
  return 0;
}
