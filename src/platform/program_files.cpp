/*
 * Finds the running program's folder through its /proc link and replaces the process image by
 * execv.
 */
#include "platform/program_files.h"

#include <unistd.h>

#include <cerrno>

namespace tabulon {

std::filesystem::path executableDirectory() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

int replaceProcess(const std::filesystem::path& program, const std::vector<std::string>& args) {
  // execv wants non-const char pointers, hence the copies; argv ends in a null pointer.
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  return errno;
}

}  // namespace tabulon
