// Saving a file beside the season the way both of IP's screens do: whole, and never
// over a file another program changed since it was read.
#pragma once
#include <string>

#include "framework/context.h"
#include "season/side_file.h"

namespace tabulon {

// Writes `bytes` into `file` (saveSideFile). True when it is written; false after
// telling the user why not, in an alert box: the file changed on disk meanwhile, or
// the write failed (its numbered message). The caller keeps what was typed.
bool saveBesideSeason(Context& ctx, SideFile& file, const std::string& bytes);

// The side file of the season, or nullopt after the numbered message when it cannot
// be read (a folder of that name, a file too large to be ours).
std::optional<SideFile> readBesideSeason(Context& ctx, const std::string& prefix, const std::string& seasonFileName);

}  // namespace tabulon
