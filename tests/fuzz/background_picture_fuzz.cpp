// libFuzzer: any bytes as the background picture HINTERGR.BLD, read by the desktop's
// redraw from a private working directory.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/background.h"
#include "fuzz/fuzz_context.h"

using namespace tabulon;

using fuzz::workDir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(workDir() / kBackgroundPictureFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Context& ctx = fuzz::context(1);
  backgroundRedraw(ctx);
  return 0;
}
