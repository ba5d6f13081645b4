#include "framework/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <fstream>
#include <iterator>

#include "platform/errors.h"
#include "platform/fd_io.h"

namespace tabulon {

std::string readFileWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code ec;
    bool exists = std::filesystem::exists(file, ec);
    throw Error(exists ? errc::kPermissionDenied : errc::kFileNotFound, file.string());
  }
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Error(errc::kInternal, file.string());
  return s;
}

namespace {

// Writes `bytes` under a private temporary name beside `file` and hands it to
// `publish`, which puts it in place in one step (or returns the errno why not).
template <typename Publish>
void writeBeside(const std::filesystem::path& file, const std::string& bytes, Publish publish) {
  std::string tmp = file.string() + ".XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) throw Error(errorNumberForErrno(errno), file.string());
  ::fchmod(fd, 0644);
  int err = writeFully(fd, bytes);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0) err = publish(tmp);
  if (err != 0) {
    ::unlink(tmp.c_str());
    throw Error(errorNumberForErrno(err), file.string());
  }
}

}  // namespace

void writeFileWhole(const std::filesystem::path& file, const std::string& bytes) {
  writeBeside(file, bytes, [&](const std::string& tmp) {
    return ::rename(tmp.c_str(), file.c_str()) == 0 ? 0 : errno;
  });
}

bool writeFileIfAbsent(const std::filesystem::path& file, const std::string& bytes) {
  bool written = true;
  // link() never replaces what is there, so two writers at once cannot clash. Where
  // the file system has no links, rename without replacing does the same.
  writeBeside(file, bytes, [&](const std::string& tmp) {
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

void copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  writeFileWhole(to, readFileWhole(from));
}

bool wildcardMatch(std::string_view p, std::string_view n) {
  // Iterative match with one backtrack point for the last '*'.
  std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  };
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && same(p[pi], n[ni])))) {
      ++pi, ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string_view::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::error_code fe;
    if (!it->is_regular_file(fe)) continue;
    std::string name = it->path().filename().string();
    if (wildcardMatch(pattern, name)) names.push_back(name);
  }
  return names;
}

}  // namespace tabulon
