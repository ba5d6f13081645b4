// The printer control file reader: any bytes give 23 sequences or none, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/print_job.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto seqs = tabulon::parsePrinterControlFile(bytes);
  if (!seqs) return 0;
  // A header and 23 sequence lines; each value but the last of a line takes four
  // characters of it.
  std::size_t lineEnds = 0, values = 0;
  for (char c : bytes) lineEnds += c == '\n';
  for (int k = 1; k <= tabulon::kPrinterSequences; ++k) values += (*seqs)[static_cast<std::size_t>(k)].size();
  if (lineEnds < 23 || 4 * values > size + 4 * 23) __builtin_trap();
  return 0;
}
