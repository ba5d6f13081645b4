#include "platform/handover_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/errors.h"
#include "platform/fd_io.h"

namespace tabulon {
namespace {

constexpr char kMagic[] = "TABULON-HANDOVER-1\n";
constexpr std::size_t kMaxFile = 64 * 1024;
constexpr std::size_t kMaxSection = 16 * 1024;

void putU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct Reader {
  const std::string& in;
  std::size_t pos = 0;
  bool ok = true;
  std::uint32_t u32() {
    if (pos + 4 > in.size()) return ok = false, 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    pos += 4;
    return v;
  }
  std::string bytes() {
    std::uint32_t n = u32();
    if (!ok || n > kMaxSection || pos + n > in.size()) return ok = false, std::string{};
    std::string s = in.substr(pos, n);
    pos += n;
    return s;
  }
};

}  // namespace

std::string encodeHandover(const Handover& h) {
  std::string out = kMagic;
  putU32(out, static_cast<std::uint32_t>(h.blockBytes.size()));
  out += h.blockBytes;
  for (const Cell& c : h.cells) {
    out += static_cast<char>(c.ch);
    out += static_cast<char>(c.attr);
  }
  putU32(out, static_cast<std::uint32_t>(h.cursorRow));
  putU32(out, static_cast<std::uint32_t>(h.cursorCol));
  putU32(out, h.cursorVisible ? 1 : 0);
  putU32(out, static_cast<std::uint32_t>(h.origin.termios.size()));
  out += h.origin.termios;
  putU32(out, static_cast<std::uint32_t>(h.origin.fileFlags));
  putU32(out, h.origin.altScreen ? 1 : 0);
  return out;
}

std::optional<Handover> decodeHandover(const std::string& bytes) {
  constexpr std::size_t magicLen = sizeof(kMagic) - 1;
  if (bytes.size() > kMaxFile || bytes.compare(0, magicLen, kMagic) != 0) return std::nullopt;
  Reader r{bytes, magicLen};
  Handover h;
  h.blockBytes = r.bytes();
  if (!r.ok || r.pos + h.cells.size() * 2 > bytes.size()) return std::nullopt;
  for (Cell& c : h.cells) {
    c.ch = static_cast<std::uint8_t>(bytes[r.pos++]);
    c.attr = static_cast<std::uint8_t>(bytes[r.pos++]);
  }
  std::uint32_t row = r.u32(), col = r.u32(), visible = r.u32();
  h.origin.termios = r.bytes();
  std::uint32_t flags = r.u32(), alt = r.u32();
  if (!r.ok || r.pos != bytes.size() || row < 1 || row > kRows || col < 1 || col > kCols || visible > 1 ||
      alt > 1 || flags > 0x7FFFFFFF)
    return std::nullopt;
  h.cursorRow = static_cast<int>(row);
  h.cursorCol = static_cast<int>(col);
  h.cursorVisible = visible == 1;
  h.origin.fileFlags = static_cast<int>(flags);
  h.origin.altScreen = alt == 1;
  return h;
}

namespace {

std::filesystem::path runtimeDir() {
  if (const char* x = std::getenv("XDG_RUNTIME_DIR"); x && *x) {
    struct stat st {};
    if (::stat(x, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0) return x;
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/tabulon-XXXXXX";
  if (!::mkdtemp(templ.data())) throw Error(errorNumberForErrno(errno), "runtime directory");
  return templ;
}

}  // namespace

std::filesystem::path writeHandoverFile(const Handover& h) {
  std::string templ = (runtimeDir() / "tabulon-handover-XXXXXX").string();
  int fd = ::mkostemp(templ.data(), O_CLOEXEC);
  if (fd < 0) throw Error(errorNumberForErrno(errno), "hand-over file");
  ::fchmod(fd, 0600);
  const int err = writeFully(fd, encodeHandover(h));
  ::close(fd);
  if (err != 0) {
    ::unlink(templ.c_str());
    throw Error(errorNumberForErrno(err), "hand-over file");
  }
  return templ;
}

void removeHandoverFile(const std::filesystem::path& file) {
  ::unlink(file.c_str());
  // A private directory made for the file goes with it (rmdir only removes it empty).
  const auto parent = file.parent_path();
  if (parent.filename().string().rfind("tabulon-", 0) == 0) ::rmdir(parent.c_str());
}

std::optional<Handover> takeHandoverFile() {
  const char* env = std::getenv(kHandoverEnv);
  if (!env || !*env) return std::nullopt;
  std::string path = env;
  ::unsetenv(kHandoverEnv);
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<Handover> result;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0 &&
      static_cast<std::size_t>(st.st_size) <= kMaxFile) {
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    ssize_t n = ::read(fd, bytes.data(), bytes.size());
    if (n == st.st_size) result = decodeHandover(bytes);
    // Only our own file is removed; a foreign one is left alone.
    removeHandoverFile(path);
  }
  ::close(fd);
  return result;
}

}  // namespace tabulon
