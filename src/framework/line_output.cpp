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

void printLines(Context& ctx, const std::string& jobTitle, const std::vector<std::string>& lines,
                const std::vector<std::size_t>& blockStarts) {
  if (!printJobStart(ctx, jobTitle).printing()) return;
  const std::vector<std::string> out = withMargin(lines);
  OutputChannel& printer = printerChannel(ctx);
  auto next = blockStarts.begin();
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (next != blockStarts.end() && *next == i) {
      ++next;
      // The block without the empty lines at its end: those may end the page before.
      std::size_t end = next == blockStarts.end() ? out.size() : std::min(*next, out.size());
      while (end > i && out[end - 1].empty()) --end;
      printer.keepTogether(static_cast<int>(end - i));
    }
    printer.line(out[i]);
  }
  printJobEnd(ctx);
}

std::vector<std::size_t> paragraphStarts(const std::vector<std::string>& lines) {
  std::vector<std::size_t> starts;
  bool heading = false;  // the paragraph before is one line
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty() || (i > 0 && !lines[i - 1].empty())) continue;
    // A heading goes with what follows it: the two are one block.
    if (!heading) starts.push_back(i);
    heading = i + 1 == lines.size() || lines[i + 1].empty();
  }
  return starts;
}

void fileLines(Context& ctx, const std::string& fileName, const std::string& what, const std::vector<std::string>& lines) {
  saveTextExport(ctx, fileName, what, withMargin(lines));
}

}  // namespace tabulon
