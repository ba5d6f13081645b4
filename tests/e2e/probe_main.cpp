// A small program of the family for the switch tests: started with an empty block it
// fills every field, paints every cell and switches to $TABULON_PROBE_TARGET (default
// PROBEB); started with a filled block it writes what it received and waits for a key.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/context.h"
#include "framework/frame.h"
#include "framework/input.h"
#include "platform/errors.h"
#include "programs/program_main.h"

namespace {

using namespace tabulon;

void dump(const char* suffix, const HandoverBlock& block, const Console& con) {
  const char* out = std::getenv("TABULON_PROBE_OUT");
  if (!out) return;
  std::ofstream f(std::string(out) + suffix, std::ios::binary);
  f << encodeBlock(block);
  for (const Cell& c : con.cells()) f << static_cast<char>(c.ch) << static_cast<char>(c.attr);
}

ProgramOutcome probe(Platform& p, HandoverBlock block, const std::filesystem::path& dir) {
  Context ctx(p, std::move(block), dir);
  if (ctx.block.entryCount != 0) {
    dump(".received", ctx.block, ctx.console());
    waitForKey(ctx);
    return {};
  }
  HandoverBlock& b = ctx.block;
  b.entryCount = 11;
  for (int i = 1; i <= 11; ++i) {
    b.configNumbers[i] = static_cast<std::int16_t>(-1000 * i + 7);
    b.configTexts[i] = "Eintrag " + std::to_string(i) + ", \x84\x94\x81";
  }
  b.configNumbers[1] = 0;  // quiet
  b.configTexts[4].clear();
  b.menuChoice = 4;
  b.moduleCode = 3100;
  b.windowDepth = 2;
  b.mouseButtons = 3;
  b.startAttribute = 0x1E;
  b.helpTopic = "gesamtstat";
  b.printerInitialised = 1;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      const int n = (r - 1) * kCols + c - 1;
      ctx.console().setCell(r, c, Cell{static_cast<std::uint8_t>(32 + n % 224), static_cast<std::uint8_t>(n % 128)});
    }
  dump(".sent", b, ctx.console());
  const char* target = std::getenv("TABULON_PROBE_TARGET");
  try {
    switchProgram(ctx, target ? target : "PROBEB");
  } catch (const Error& e) {
    showErrorMessage(ctx, e.number());
  }
  return {3, "Programmwechsel fehlgeschlagen"};
}

}  // namespace

int main(int argc, char** argv) {
  // The signals blocked when the program began, before it installed its handlers.
  if (const char* out = std::getenv("TABULON_PROBE_OUT")) {
    std::ifstream status("/proc/self/status");
    std::ofstream blocked(std::string(out) + ".sigblk." + std::filesystem::path(argv[0]).filename().string());
    for (std::string line; std::getline(status, line);)
      if (line.rfind("SigBlk:", 0) == 0) blocked << line.substr(line.find_first_not_of(" \t", 7));
  }
  return programMain(argc, argv, "PROBE", "Testprogramm", probe);
}
