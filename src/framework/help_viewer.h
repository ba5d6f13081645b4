// The help viewer, opened by F1 on the topic in helpTopic.
#pragma once
#include "framework/context.h"

namespace tabulon {

inline constexpr const char* kHelpFile = "TABULON.DOK";

// Binds F1 (and F12) to the help viewer and enables it.
void bindHelpKey(Context& ctx);
// Shows the topic of ctx.block.helpTopic; modal. Leaves "hilfe" in ctx.currentKey.
void showHelp(Context& ctx);

}  // namespace tabulon
