// Where the family's programs lie and how one is started in place of the running one.
// They start each other from the folder that holds the running program, never
// through PATH or a shell.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tabulon {

// The folder of the running program's file (the current directory if the system
// cannot tell).
std::filesystem::path executableDirectory();

// Replaces this process by `program`, with `args` as its argv (argv[0] first).
// Returns only when that failed, with the errno of the failure.
int replaceProcess(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace tabulon
