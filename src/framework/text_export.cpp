/*
 * Writes a text export in the configured encoding and confirms it in a message box, which opens
 * only after the commit, so a failed write never announces a saved file.
 */
#include "framework/text_export.h"

#include "framework/output_channel.h"
#include "framework/screen.h"
#include "platform/cp437.h"

namespace tabulon {

bool utf8TextExports(const Context& ctx) { return ctx.block.configNumbers[10] == 1; }

std::string textExportLine(const std::string& cp437Line, bool utf8) {
  if (!utf8) return cp437Line;
  std::string line = cp437Line;
  // Replaced while a filler is still one byte; in UTF-8 it would be two.
  for (char& c : line)
    if (c == '\xff') c = ' ';
  return cp437::toUtf8(line);
}

void saveTextExport(Context& ctx, const std::string& fileName, const std::string& what,
                    const std::vector<std::string>& lines) {
  const bool utf8 = utf8TextExports(ctx);
  FileChannel file(ctx.workFile(fileName));
  for (const std::string& line : lines) file.line(textExportLine(line, utf8));
  file.commit();
  MessageBoxRequest box;
  box.lines = {what + " wurde in der", "Textdatei " + fileName + " ", "gespeichert. Taste ..."};
  messageBox(ctx, box);
}

}  // namespace tabulon
