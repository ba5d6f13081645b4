#include "platform/file_io.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/errors.h"
#include "platform/fd_io.h"
#include "platform/temporary_files.h"

namespace tabulon {
namespace {

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

[[noreturn]] void fail(int number, const std::filesystem::path& file, const char* why = nullptr) {
  throw Error(number, why ? file.string() + ": " + why : file.string());
}

// A new file beside `file` under a name nobody else uses, created as every program
// creates files (0666, the umask takes its part).
int createBeside(const std::filesystem::path& file, std::string& name) {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Without random bytes, a taken name just costs another attempt.
    unsigned char random[6] = {static_cast<unsigned char>(attempt), static_cast<unsigned char>(::getpid())};
    [[maybe_unused]] auto got = ::getrandom(random, sizeof random, GRND_NONBLOCK);
    name = file.native() + ".";
    for (unsigned char r : random) name += kChars[r % (sizeof kChars - 1)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::string readFileWhole(const std::filesystem::path& file, std::size_t maxBytes, Oversize oversize) {
  // Looked at before it is opened: opening a FIFO waits for a writer, and opening a
  // device can do things of its own.
  struct stat before {};
  if (::stat(file.c_str(), &before) != 0) fail(errorNumberForErrno(errno), file);
  if (!S_ISREG(before.st_mode)) fail(errc::kNotAFile, file, "keine gew\xc3\xb6hnliche Datei");
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fail(errorNumberForErrno(errno), file);
  FdCloser closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(errorNumberForErrno(errno), file);
  // Replaced by something else in between.
  if (!S_ISREG(st.st_mode) || st.st_dev != before.st_dev || st.st_ino != before.st_ino)
    fail(errc::kNotAFile, file, "keine gew\xc3\xb6hnliche Datei");
  // The size is only a hint (files under /proc say 0): the bound holds for what is read.
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errorNumberForErrno(errno), file);
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    if (bytes.size() > maxBytes) {
      if (oversize == Oversize::Refuse) fail(errc::kNotAFile, file, "zu gro\xc3\x9f");
      bytes.resize(maxBytes);
      break;
    }
  }
  return bytes;
}

namespace {

// Writes `bytes` under a private temporary name beside `file` and hands it to
// `publish`, which puts it in place in one step (or returns the errno why not).
// `mode`, when given, is the mode the file gets; otherwise the umask's part of 0666.
template <typename Publish>
void writeBeside(const std::filesystem::path& file, const std::string& bytes, std::optional<mode_t> mode,
                 Durability durability, Publish publish) {
  std::string tmp;
  const int fd = createBeside(file, tmp);
  if (fd < 0) fail(errorNumberForErrno(errno), file);
  TemporaryFileGuard registered(tmp);
  int err = 0;
  if (mode && ::fchmod(fd, *mode) != 0) err = errno;
  if (err == 0) err = writeFully(fd, bytes);
  if (err == 0 && durability == Durability::Kept && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0) err = publish(tmp);
  if (err != 0) {
    ::unlink(tmp.c_str());
    fail(errorNumberForErrno(err), file);
  }
}

}  // namespace

void writeFileWhole(const std::filesystem::path& file, const std::string& bytes, Durability durability) {
  // A regular file passes on its read and write bits, nothing else: no execute,
  // set-ID or sticky bit, and nothing from behind a link (the link is replaced, not
  // what it points to). Anything else gets what a new file gets.
  struct stat existing {};
  std::optional<mode_t> mode;
  if (::lstat(file.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) mode = existing.st_mode & 0666;
  writeBeside(file, bytes, mode, durability, [&](const std::string& tmp) { return ::rename(tmp.c_str(), file.c_str()) == 0 ? 0 : errno; });
}

bool writeFileIfAbsent(const std::filesystem::path& file, const std::string& bytes) {
  bool written = true;
  // link() never replaces what is there, so two writers at once cannot clash. Where
  // the file system has no links, rename without replacing does the same.
  writeBeside(file, bytes, std::nullopt, Durability::Kept, [&](const std::string& tmp) {
    int err = ::link(tmp.c_str(), file.c_str()) == 0 ? 0 : errno;
    if (err == EPERM || err == EOPNOTSUPP) {
      err = ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    }
    if (err == EEXIST) err = 0, written = false;
    ::unlink(tmp.c_str());
    return err;
  });
  return written;
}

int writeRefusal(const std::filesystem::path& file) {
  if (::access(file.c_str(), W_OK) == 0 || errno == ENOENT) return 0;
  return errorNumberForErrno(errno);
}

}  // namespace tabulon
