#include "platform/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace tabulon {
namespace {

// Fixed slots, so that the crash path can walk them without allocating. A program has
// a handful of temporary files at most.
struct Slot {
  volatile sig_atomic_t used = 0;
  char path[PATH_MAX] = {};
};
Slot gSlots[16];

Slot* find(const char* path) {
  for (Slot& s : gSlots)
    if (s.used && std::strcmp(s.path, path) == 0) return &s;
  return nullptr;
}

}  // namespace

void registerTemporaryFile(const std::filesystem::path& file) {
  const std::string& p = file.native();
  if (p.empty() || p.size() >= PATH_MAX || find(p.c_str())) return;
  for (Slot& s : gSlots) {
    if (s.used) continue;
    std::memcpy(s.path, p.c_str(), p.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);  // the path is whole before the slot counts
    s.used = 1;
    return;
  }
}

void forgetTemporaryFile(const std::filesystem::path& file) {
  if (Slot* s = find(file.c_str())) s->used = 0;
}

void removeTemporaryFiles() noexcept {
  for (Slot& s : gSlots) {
    if (!s.used) continue;
    ::unlink(s.path);
    s.used = 0;
  }
}

}  // namespace tabulon
