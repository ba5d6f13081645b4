#include "framework/line_output.h"

#include <algorithm>

#include "framework/output_channel.h"
#include "framework/print_job.h"
#include "framework/text_export.h"

namespace tabulon {

std::vector<std::string> withMargin(const std::vector<std::string>& lines) {
  // Lines wider than 76 columns (a bracket as wide as the screen) take less of the
  // margin, the same for every line, so that they stay within a line of 80 on paper
  // (one that could not, even without it, does not count).
  std::size_t widest = 0;
  for (const std::string& line : lines)
    if (line.size() <= kPaperColumns) widest = std::max(widest, line.size());
  const std::string margin(widest >= kPaperColumns ? 0 : std::min<std::size_t>(4, kPaperColumns - widest), ' ');
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const std::string& line : lines) out.push_back(line.empty() ? line : margin + line);
  return out;
}

void printLines(Context& ctx, const std::string& jobTitle, const std::vector<std::string>& lines) {
  if (!printJobStart(ctx, jobTitle).printing()) return;
  for (const std::string& line : withMargin(lines)) printerChannel(ctx).line(line);
  printJobEnd(ctx);
}

void fileLines(Context& ctx, const std::string& fileName, const std::string& what, const std::vector<std::string>& lines) {
  saveTextExport(ctx, fileName, what, withMargin(lines));
}

}  // namespace tabulon
