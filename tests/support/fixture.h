// A program context on the in-memory platform, in a temporary working directory.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/context.h"
#include "platform/memory_platform.h"
#include "support/screen_text.h"

namespace tabulon::test {

class TempDir {
 public:
  TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "tabulon-test-XXXXXX").string();
    path_ = ::mkdtemp(templ.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

// A block as the launcher leaves it with the demo configuration.
inline HandoverBlock launcherBlock() {
  HandoverBlock b;
  b.entryCount = 11;
  b.configNumbers[1] = 1;   // sound on
  b.configNumbers[6] = 11;  // right button = Esc
  b.configNumbers[9] = 0;   // plain background
  b.configTexts[5] = "sdoso";
  b.mouseButtons = 2;
  b.windowDepth = -1;
  return b;
}

struct Fixture {
  explicit Fixture(HandoverBlock block = launcherBlock()) : plat(mem.platform()), ctx(plat, std::move(block), dir.path()) {}
  TempDir dir;
  MemoryPlatform mem;
  Platform plat;
  Context ctx;

  std::string row(int r, int from = 1, int to = kCols) const { return rowText(mem.console, r, from, to); }
  std::string attrs(int r, int from, int to) const { return rowAttrs(mem.console, r, from, to); }
};

}  // namespace tabulon::test
