#pragma once
#include "framework/context.h"
#include "launcher/config_file.h"

namespace tabulon {

// Everything the launcher does at each start before its main menu. Returns a fault
// when the configuration cannot be used; the launcher must then end.
ConfigFault launcherStartup(Context& ctx);

}  // namespace tabulon
