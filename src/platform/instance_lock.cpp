#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace tabulon {
namespace {

int gLockFd = -1;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool lockOn(int fd) {
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  return r == 0;
}

// After a switch the lock is held through a descriptor the previous program left open:
// locking it again succeeds, while a descriptor of our own would conflict with it.
int inheritedLock(const struct stat& lockFile) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    int fd = -1;
    try {
      fd = std::stoi(it->path().filename().string());
    } catch (...) {
      continue;
    }
    struct stat st {};
    if (fd > STDERR_FILENO && ::fstat(fd, &st) == 0 && sameFile(st, lockFile) && lockOn(fd)) return fd;
  }
  return -1;
}

}  // namespace

LockResult lockWorkingDirectory(bool mayCreate) {
  struct stat existing {};
  if (::lstat(kLockFile, &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return LockResult::Unavailable;
    if (int fd = inheritedLock(existing); fd >= 0) {
      ::fcntl(fd, F_SETFD, FD_CLOEXEC);
      gLockFd = fd;
      return LockResult::Held;
    }
  }
  int fd = ::open(kLockFile, O_RDWR | (mayCreate ? O_CREAT : 0) | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
  // A folder the user may only read: a lock file that is there can be locked all the same.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(kLockFile, O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return LockResult::Unavailable;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return LockResult::Unavailable;
  }
  if (!lockOn(fd)) {
    const bool inUse = errno == EWOULDBLOCK;
    ::close(fd);
    return inUse ? LockResult::InUse : LockResult::Unavailable;
  }
  gLockFd = fd;
  return LockResult::Held;
}

void handLockOn() {
  if (gLockFd >= 0) ::fcntl(gLockFd, F_SETFD, 0);
}

void keepLock() {
  if (gLockFd >= 0) ::fcntl(gLockFd, F_SETFD, FD_CLOEXEC);
}

}  // namespace tabulon
