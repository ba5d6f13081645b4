// KONFIG.DAT reader: any bytes give a fault or a block, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tabulon::HandoverBlock block;
  auto fault = tabulon::readConfig(std::string_view(reinterpret_cast<const char*>(data), size), block);
  if (fault.errorNumber == 0 && block.configTexts[5].size() != 5) __builtin_trap();
  // What K writes reads back as the same entries.
  if (fault.errorNumber == 0) {
    tabulon::HandoverBlock again;
    if (tabulon::readConfig(tabulon::configFileBytes(block, block.entryCount), again).errorNumber != 0 ||
        again.configNumbers != block.configNumbers || again.configTexts != block.configTexts)
      __builtin_trap();
  }
  return 0;
}
