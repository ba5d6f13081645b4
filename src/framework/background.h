// The desktop behind every screen: plain pattern or the picture HINTERGR.BLD.
#pragma once
#include "framework/context.h"

namespace tabulon {

inline constexpr const char* kBackgroundPictureFile = "HINTERGR.BLD";

// Paints rows 2-24 (and row 25 with the plain pattern) and decodes the colour scheme.
void backgroundRedraw(Context& ctx);
void plainPattern(Context& ctx);
// Alt+H: rows 2-24 become the background picture.
void storeBackgroundPicture(Context& ctx);

}  // namespace tabulon
