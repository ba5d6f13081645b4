#pragma once
#include "framework/context.h"

namespace tabulon {

// Draws only while entryCount is at most 1. Full form: a 5-second pause that a key
// ends (the key stays for the menu start to throw away); short form for moduleCode 299.
void titleScreen(Context& ctx);

}  // namespace tabulon
