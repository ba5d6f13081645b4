// What the fuzz targets of the framework's file readers share: one private working
// directory and one context on the in-memory platform for every input, so that the
// reader under test sets up nothing of its own.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "framework/context.h"
#include "platform/memory_platform.h"

namespace tabulon::fuzz {

inline const std::filesystem::path& workDir() {
  static const std::filesystem::path dir = [] {
    std::string t = (std::filesystem::temp_directory_path() / "tabulon-fuzz-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(t.data()));
  }();
  return dir;
}

// The demo's colours; `backgroundPicture` is KONFIG.DAT entry 9.
inline Context& context(int backgroundPicture = 0) {
  static MemoryPlatform mem;
  static Platform plat = mem.platform();
  static Context ctx = [backgroundPicture] {
    HandoverBlock block;
    block.entryCount = 11;
    block.configNumbers[9] = static_cast<std::int16_t>(backgroundPicture);
    block.configTexts[5] = "dkhse";
    return Context(plat, block, workDir());
  }();
  return ctx;
}

}  // namespace tabulon::fuzz
