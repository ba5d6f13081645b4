// The desktop behind every screen: plain pattern or the picture HINTERGR.BLD.
#pragma once
#include "framework/context.h"

namespace tabulon {

inline constexpr const char* kBackgroundPictureFile = "HINTERGR.BLD";
// Alt+H writes 23 lines of 82 bytes; a file far larger is no picture of ours.
inline constexpr std::size_t kMaxBackgroundPictureBytes = 16 * 1024;

// Paints rows 2-24 (and row 25 with the plain pattern) and decodes the colour scheme.
void backgroundRedraw(Context& ctx);
void plainPattern(Context& ctx);
// Alt+H: rows 2-24 become the background picture.
void storeBackgroundPicture(Context& ctx);

}  // namespace tabulon
