// Drawing layer: colour scheme, saved-window stack, frames and boxes, shadow,
// message box and the warning beep.
#pragma once
#include <array>
#include <string>

#include "framework/context.h"

namespace tabulon {

void warningBeep(Context& ctx);

// From configTexts[5]: each character's code minus 100.
void decodeColourScheme(Context& ctx);
std::uint8_t normalAttr(const Context& ctx);
std::uint8_t highlightAttr(const Context& ctx);

// Pushes rows top..top+h, columns left..left+w (inclusive) onto the saved-window
// stack. A fifth slot or more than 419 cells fail with error 9.
void saveArea(Context& ctx, int top, int left, int w, int h);
// Pops the top slot and puts its cells back. An empty stack fails with error 9.
void restoreArea(Context& ctx);

// Rows top..top+h+1, columns left..left+w+1; inner part blanked.
void windowFrame(Context& ctx, int top, int left, int w, int h, std::uint8_t attr);
void raisedBox(Context& ctx, int top, int left, int bottom, int right);
void plainBox(Context& ctx, int top, int left, int bottom, int right);
// Darkens the row below and the column right of a frame of the same four numbers.
void shadow(Context& ctx, int top, int left, int w, int h);

struct MessageBoxRequest {
  std::array<std::string, 3> lines;  // line 1 sets the width
  bool alert = false;
  bool autoClose = false;
  int topRow = 0;  // 0 = row 12
};

// The screen image of a message box opened while `depth` others wait (MSG.SCR, then
// MSG1.SCR for a box inside a box, ...).
std::filesystem::path messageBoxImage(const Context& ctx, int depth);

// Shows the box, waits (a key, or two seconds with autoClose), puts the screen back
// and clears the request.
void messageBox(Context& ctx, MessageBoxRequest& req);

// Rows of the screen saved to and loaded from a temporary image file.
void saveRowsToFile(Context& ctx, const std::filesystem::path& file, int fromRow, int toRow);
void loadRowsFromFile(Context& ctx, const std::filesystem::path& file);

}  // namespace tabulon
