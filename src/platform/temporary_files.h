// The system's own temporary files (screen images, the half-written file of a
// whole-file write, the hand-over file before the switch). Each is registered while it
// exists, so that every way out of the program removes it: the normal end, an error, a
// termination signal and a crash.
#pragma once
#include <filesystem>

namespace tabulon {

// Registering a path twice keeps one entry. A registered file that went by other means
// may stay registered: removing it again at the end does no harm.
void registerTemporaryFile(const std::filesystem::path& file);
void forgetTemporaryFile(const std::filesystem::path& file);
// Removes every registered file and forgets it. Async-signal-safe (the crash path).
void removeTemporaryFiles() noexcept;

// Registered from construction to destruction, unless kept.
class TemporaryFileGuard {
 public:
  explicit TemporaryFileGuard(std::filesystem::path file) : file_(std::move(file)) { registerTemporaryFile(file_); }
  ~TemporaryFileGuard() { forgetTemporaryFile(file_); }
  TemporaryFileGuard(const TemporaryFileGuard&) = delete;
  TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

 private:
  std::filesystem::path file_;
};

}  // namespace tabulon
