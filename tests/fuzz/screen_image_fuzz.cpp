// libFuzzer: any bytes as a temporary screen image (MSG.SCR, HSCREEN.DAT) put back on
// the screen. A damaged image fails with an Error and leaves the screen as it was.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/screen.h"
#include "platform/errors.h"
#include "fuzz/fuzz_context.h"

using namespace tabulon;

using fuzz::workDir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path image = workDir() / (size % 2 ? "MSG.SCR" : "HSCREEN.DAT");
  std::ofstream(image, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Context& ctx = fuzz::context(0);
  auto screen = [&ctx] {
    std::string cells;
    for (int row = 1; row <= kRows; ++row)
      for (int col = 1; col <= kCols; ++col) {
        const Cell c = ctx.console().cell(row, col);
        cells += static_cast<char>(c.ch);
        cells += static_cast<char>(c.attr);
      }
    return cells;
  };
  const std::string before = screen();
  try {
    loadRowsFromFile(ctx, image);
  } catch (const Error&) {
    if (screen() != before) std::abort();
  }
  return 0;
}
