// Writing a whole buffer to a file descriptor.
#pragma once
#include <string_view>

namespace tabulon {

// Writes all of `bytes`, going on after interrupted writes. Returns 0, or the errno
// of the write that failed.
int writeFully(int fd, std::string_view bytes);

}  // namespace tabulon
