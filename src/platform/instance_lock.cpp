#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tabulon {
namespace {

// The descriptors that the switch hands on, "FILE,FOLDER" (-1 for one not held).
constexpr const char* kLockFdsEnv = "TABULON_LOCK_FDS";

int gFileFd = -1;    // on TABULON.LCK
int gFolderFd = -1;  // on the working directory

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

enum class Taken { Yes, InUse, No };

Taken lockOn(int fd) {
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) return Taken::Yes;
  return errno == EWOULDBLOCK ? Taken::InUse : Taken::No;
}

// The descriptor the previous program named for `what`, when it is still that and
// the lock can be taken on it (it holds it already: the same open file). A name
// that does not fit is ignored.
int handedOn(int named, const struct stat* what) {
  struct stat st {};
  if (named <= STDERR_FILENO || !what || ::fstat(named, &st) != 0 || !sameFile(st, *what)) return -1;
  if (lockOn(named) != Taken::Yes) return -1;
  ::fcntl(named, F_SETFD, FD_CLOEXEC);
  return named;
}

// A descriptor of our own on the lock file, locked; -1 and `taken` otherwise.
int lockFile(bool mayCreate, Taken& taken) {
  taken = Taken::No;
  int fd = ::open(kLockFile, O_RDWR | (mayCreate ? O_CREAT : 0) | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
  // A folder the user may only read: a lock file that is there can be locked all the same.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(kLockFile, O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  taken = lockOn(fd);
  if (taken != Taken::Yes) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int lockFolder(Taken& taken) {
  taken = Taken::No;
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  taken = lockOn(fd);
  if (taken != Taken::Yes) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

LockResult lockWorkingDirectory(bool mayCreate) {
  int namedFile = -1, namedFolder = -1;
  if (const char* named = std::getenv(kLockFdsEnv)) {
    std::sscanf(named, "%d,%d", &namedFile, &namedFolder);
    ::unsetenv(kLockFdsEnv);  // for this program only, not for what it starts
  }
  struct stat file {}, folder {};
  const bool haveFile = ::lstat(kLockFile, &file) == 0;
  if (haveFile && !S_ISREG(file.st_mode)) return LockResult::NotAFile;
  const bool haveFolder = ::stat(".", &folder) == 0;

  gFileFd = handedOn(namedFile, haveFile ? &file : nullptr);
  gFolderFd = handedOn(namedFolder, haveFolder ? &folder : nullptr);
  Taken fileTaken = Taken::Yes, folderTaken = Taken::Yes;
  if (gFolderFd < 0) gFolderFd = lockFolder(folderTaken);
  // Refused by the folder's lock: the lock file is not even made.
  if (gFileFd < 0 && folderTaken != Taken::InUse) gFileFd = lockFile(mayCreate, fileTaken);
  if (folderTaken == Taken::InUse || fileTaken == Taken::InUse) {
    for (int* fd : {&gFileFd, &gFolderFd}) {
      if (*fd >= 0) ::close(*fd);
      *fd = -1;
    }
    return LockResult::InUse;
  }
  return gFileFd >= 0 || gFolderFd >= 0 ? LockResult::Held : LockResult::Unavailable;
}

void handLockOn() {
  for (int fd : {gFileFd, gFolderFd})
    if (fd >= 0) ::fcntl(fd, F_SETFD, 0);
  ::setenv(kLockFdsEnv, (std::to_string(gFileFd) + "," + std::to_string(gFolderFd)).c_str(), 1);
}

void keepLock() {
  for (int fd : {gFileFd, gFolderFd})
    if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::unsetenv(kLockFdsEnv);
}

}  // namespace tabulon
