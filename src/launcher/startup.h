#pragma once
#include "framework/context.h"
#include "framework/config_file.h"

namespace tabulon {

// Everything the launcher does at each start before its main menu. A fault in
// KONFIG.DAT is shown to the user here; it comes back only when the configuration
// has no colour scheme to draw a menu with, and the launcher must then end.
ConfigFault launcherStartup(Context& ctx);

// True when configTexts[4] names a directory of its own, apart from the program
// directory: only then is the help file copied there and cleaned up again.
bool separateScreenFileDirectory(const Context& ctx);

}  // namespace tabulon
