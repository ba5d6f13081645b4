// libFuzzer: any bytes as the background picture HINTERGR.BLD, read by the desktop's
// redraw from a private working directory.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/background.h"
#include "framework/context.h"
#include "platform/memory_platform.h"

using namespace tabulon;

namespace {

const std::filesystem::path& workDir() {
  static const std::filesystem::path dir = [] {
    std::string t = (std::filesystem::temp_directory_path() / "tabulon-fuzz-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(t.data()));
  }();
  return dir;
}

// One platform and context for every input: the reader under test sets up nothing of
// its own.
Context& context() {
  static MemoryPlatform mem;
  static Platform plat = mem.platform();
  static Context ctx = [] {
    HandoverBlock block;
    block.entryCount = 11;
    block.configNumbers[9] = 1;
    block.configTexts[5] = "dkhse";
    return Context(plat, block, workDir());
  }();
  return ctx;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(workDir() / kBackgroundPictureFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Context& ctx = context();
  backgroundRedraw(ctx);
  return 0;
}
