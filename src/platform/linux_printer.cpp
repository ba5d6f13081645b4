#include "platform/linux_printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/cups_printer.h"
#include "platform/errors.h"
#include "platform/fd_io.h"

namespace tabulon {

namespace {

// n for "LPTn" with n 1..9 (any case), else 0.
int parallelPortOf(const std::string& name) {
  if (name.size() != 4) return 0;
  for (int i = 0; i < 3; ++i)
    if (std::toupper(static_cast<unsigned char>(name[static_cast<std::size_t>(i)])) != "LPT"[i]) return 0;
  return printerPortNumber(name);
}

bool isCharDevice(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// "cups" or "cups:QUEUE" (the word in any case); nullopt for anything else.
std::optional<std::string> cupsSetting(const std::string& setting) {
  if (setting.size() < 4) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i)
    if (std::tolower(static_cast<unsigned char>(setting[i])) != "cups"[i]) return std::nullopt;
  if (setting.size() == 4) return std::string();
  if (setting[4] != ':') return std::nullopt;
  return setting.substr(5);
}

// A device opened for writing; a file opened for appending (created when missing).
int openDestination(const std::string& path) {
  const bool device = isCharDevice(path);
  const int flags = device ? O_WRONLY | O_NOCTTY | O_CLOEXEC : O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC;
  return ::open(path.c_str(), flags, 0644);
}

// The status byte of a parallel port device; nullopt where the driver has none.
std::optional<std::uint8_t> portStatus(int fd) {
  int status = 0;
  if (::ioctl(fd, LPGETSTATUS, &status) != 0) return std::nullopt;
  return static_cast<std::uint8_t>(status);
}

class FdStream final : public PrinterStream {
 public:
  FdStream(int fd, bool device, std::string path) : fd_(fd), device_(device), path_(std::move(path)) {}
  ~FdStream() override {
    if (fd_ >= 0) ::close(fd_);
  }
  void write(std::string_view bytes) override {
    if (fd_ < 0) throw Error(errc::kDeviceNotReady, path_);
    if (int err = writeFully(fd_, bytes)) fail(err);
  }
  void close() override {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) fail(errno);
  }

 private:
  [[noreturn]] void fail(int err) {
    if (device_) {
      if (fd_ >= 0) {
        if (auto s = portStatus(fd_); s && statusBytePaperOut(*s)) throw Error(errc::kPaperOut, path_);
      }
      throw Error(errc::kDeviceNotReady, path_);
    }
    throw Error(errorNumberForErrno(err), path_);
  }

  int fd_;
  bool device_;
  std::string path_;
};

}  // namespace

int printerPortNumber(std::string_view deviceName) {
  if (deviceName.size() < 4) return 0;
  int n = 0;
  for (char c : deviceName.substr(3)) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 9999) break;
  }
  return n;
}

Environment processEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
  };
}

PrinterDestination resolvePrinter(const std::string& deviceName, const Environment& env) {
  PrinterDestination d;
  const int port = parallelPortOf(deviceName);
  if (port == 0) {
    if (deviceName.empty()) return d;
    d.kind = PrinterDestination::Kind::Path;
    d.path = deviceName;
    return d;
  }
  if (auto setting = env("TABULON_LPT" + std::to_string(port)); setting && !setting->empty()) {
    if (auto queue = cupsSetting(*setting)) {
      d.kind = PrinterDestination::Kind::Cups;
      d.queue = *queue;
      return d;
    }
    d.kind = PrinterDestination::Kind::Path;
    d.path = *setting;
    d.parallelPort = isCharDevice(d.path);
    return d;
  }
  for (const std::string& dev : {"/dev/lp" + std::to_string(port - 1), "/dev/usb/lp" + std::to_string(port - 1)}) {
    if (exists(dev)) {
      d.kind = PrinterDestination::Kind::Path;
      d.path = dev;
      d.parallelPort = true;
      return d;
    }
  }
  d.kind = PrinterDestination::Kind::Cups;  // the default destination, where there is one
  return d;
}

bool LinuxPrinter::ready(const std::string& deviceName) {
  const PrinterDestination d = resolvePrinter(deviceName, env_);
  if (d.kind == PrinterDestination::Kind::None) return false;
  if (d.kind == PrinterDestination::Kind::Cups) {
    const auto queue = cupsQueueState(d.queue);
    return queue && cupsQueueReady(*queue);
  }
  struct stat st {};
  if (::stat(d.path.c_str(), &st) == 0) {
    if (S_ISCHR(st.st_mode)) {
      const int fd = ::open(d.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
      if (fd < 0) return false;
      const auto status = portStatus(fd);
      ::close(fd);
      return !status || statusByteReady(*status);
    }
    // A file: ready when it can be written.
    return !S_ISDIR(st.st_mode) && ::access(d.path.c_str(), W_OK) == 0;
  }
  // A file not there yet: ready when it can be made in its folder.
  std::filesystem::path parent = std::filesystem::path(d.path).parent_path();
  if (parent.empty()) parent = ".";
  return ::access(parent.c_str(), W_OK | X_OK) == 0;
}

std::unique_ptr<PrinterStream> LinuxPrinter::open(const std::string& deviceName, const std::string& jobTitle) {
  const PrinterDestination d = resolvePrinter(deviceName, env_);
  if (d.kind == PrinterDestination::Kind::None) throw Error(errc::kDeviceNotReady, deviceName);
  if (d.kind == PrinterDestination::Kind::Cups) return openCupsJob(d.queue, jobTitle);
  const int fd = openDestination(d.path);
  if (fd < 0) throw Error(errc::kDeviceNotReady, d.path);
  return std::make_unique<FdStream>(fd, isCharDevice(d.path), d.path);
}

std::string LinuxPrinter::pageFeedDevice(const std::string& deviceName) {
  return resolvePrinter(deviceName, env_).parallelPort ? "LPT1" : deviceName;
}

}  // namespace tabulon
