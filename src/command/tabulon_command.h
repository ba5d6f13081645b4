// The command `tabulon` of an installed system: reads its command line, makes the
// user's working directory ready and names the folder TABULON is to run in.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "command/install_layout.h"
#include "command/working_directory.h"

namespace tabulon {

// `args` without the program name. Answers --help and --version on `out`, refusals
// on `err`. Returns the exit status when the command ends here (0 after --help or
// --version, 1 when no working directory can be had, 2 for a bad option), else the
// prepared working directory. An empty `cwd` is a current directory that is gone.
std::variant<int, std::filesystem::path> prepareTabulonStart(const std::vector<std::string>& args,
                                                             WorkingDirectorySettings settings,
                                                             const InstallLayout& layout,
                                                             const std::filesystem::path& cwd, std::ostream& out,
                                                             std::ostream& err);

}  // namespace tabulon
