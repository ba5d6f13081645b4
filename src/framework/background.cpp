#include "framework/background.h"

#include "framework/files.h"
#include "framework/screen.h"
#include "platform/errors.h"

namespace tabulon {

void plainPattern(Context& ctx) {
  Console& con = ctx.console();
  for (int row = 2; row <= 24; ++row) con.fill(row, 1, kCols, 177, normalAttr(ctx));
  con.fill(25, 1, kCols, ' ', makeAttr(ctx.scheme.normalFg, 0));
}

void backgroundRedraw(Context& ctx) {
  decodeColourScheme(ctx);
  if (ctx.block.configNumbers[9] == 0) {
    plainPattern(ctx);
    return;
  }
  std::string bytes;
  try {
    bytes = readFileWhole(ctx.workFile(kBackgroundPictureFile), kMaxBackgroundPictureBytes);
  } catch (const Error&) {
    plainPattern(ctx);
    return;
  }
  Console& con = ctx.console();
  const std::uint8_t attr = makeAttr(7, 1);
  // Lines follow one another without breaks of their own (a short line continues on
  // the same row); whatever the file holds, the picture stops at row 24.
  int row = 2, col = 1;
  for (std::size_t i = 0; i < bytes.size() && row <= 24; ++i) {
    char ch = bytes[i];
    if (ch == '\n' || (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) continue;
    con.setCell(row, col, {static_cast<std::uint8_t>(ch), attr});
    if (++col > kCols) col = 1, ++row;
  }
  con.setCursor(row, col);
}

void storeBackgroundPicture(Context& ctx) {
  std::string bytes;
  for (int row = 2; row <= 24; ++row) {
    for (int col = 1; col <= kCols; ++col) bytes += static_cast<char>(ctx.console().cell(row, col).ch);
    bytes += "\r\n";
  }
  MessageBoxRequest req;
  req.lines = {" Bildschirminhalt wurde ", " als Hintergrundbild    ", " gespeichert."};
  req.autoClose = true;
  // The picture is stored only once its confirmation stands: where the box cannot
  // save its rows (no screen-file directory), nothing is stored either.
  ShownMessageBox confirmation(ctx, req);
  writeFileWhole(ctx.workFile(kBackgroundPictureFile), bytes);
  confirmation.waitAndClose();
}

}  // namespace tabulon
