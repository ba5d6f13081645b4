#include "framework/text_export.h"

#include "framework/output_channel.h"
#include "framework/screen.h"

namespace tabulon {

void saveTextExport(Context& ctx, const std::string& fileName, const std::string& what,
                    const std::vector<std::string>& lines) {
  FileChannel file(ctx.workFile(fileName));
  for (const std::string& line : lines) file.line(line);
  file.commit();
  MessageBoxRequest box;
  box.lines = {what + " wurde in der", "Textdatei " + fileName + " ", "gespeichert. Taste ..."};
  messageBox(ctx, box);
}

}  // namespace tabulon
