// The printers of a Linux machine behind the DOS device names of KONFIG.DAT.
//
// LPTn (n = 1..9, any case) is parallel printer n. Where it prints is the setting
// TABULON_LPTn: "cups" (the CUPS default destination), "cups:QUEUE", "cups-raw:QUEUE"
// or "cups-text:QUEUE" (the format forced, see CupsFormat), or the path of a device
// or file. Unset: /dev/lp(n-1) where it exists, else /dev/usb/lp(n-1), else the CUPS
// default destination (not ready where there is none). A device name "CUPS:QUEUE"
// (also CUPS-RAW:, CUPS-TEXT:; "CUPS:" alone for the default destination, the word in
// any case, the queue in code page 437) names a CUPS destination directly. Any other
// device name is the path of a device or file, relative to the working directory.
//
// A file collects the jobs, each appended whole when it ends or not at all; a device
// or FIFO gets a job's bytes when it ends; a CUPS queue gets one job per print job. A
// job dropped before its end leaves nothing anywhere. Nothing here blocks: a FIFO
// without a reader or a device that takes no byte for kStallLimit is not ready, and a
// terminal (other than a serial line) is never a printer.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/cups_printer.h"
#include "platform/printer_port.h"

namespace tabulon {

// Where a device name prints.
struct PrinterDestination {
  enum class Kind { None, Path, Cups } kind = Kind::None;
  std::string path;   // Path: the device or file
  std::string queue;  // Cups: the queue (UTF-8); empty for the default destination
  CupsFormat format = CupsFormat::Auto;
  bool parallelPort = false;  // an LPTn name that leads to a device
  int port = 0;               // n of an LPTn name, else 0
  bool fromEnvironment = false;  // TABULON_LPTn said so (its text is UTF-8)
};

// `env` looks up a setting (std::getenv in the programs, a table in tests).
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
Environment processEnvironment();

PrinterDestination resolvePrinter(const std::string& deviceName, const Environment& env);

// What the destination is, for the user (code page 437), e.g. "LPT1 = /dev/lp0" or
// "CUPS: Büro"; `cupsLoaded` false adds that libcups2 is missing to a CUPS one.
std::string describePrinter(const PrinterDestination& d, bool cupsLoaded);

// How long a device or FIFO may take no byte before the job fails with error 25.
inline constexpr std::chrono::milliseconds kStallLimit{10000};

class LinuxPrinter final : public PrinterPort {
 public:
  // The limits are for tests: how long a device may take nothing, and a CUPS request.
  explicit LinuxPrinter(Environment env = processEnvironment(), std::chrono::milliseconds stallLimit = kStallLimit,
                        std::chrono::milliseconds cupsLimit = kCupsRequestLimit)
      : env_(std::move(env)), stallLimit_(stallLimit), cupsLimit_(cupsLimit) {}
  ~LinuxPrinter() override;
  LinuxPrinter(const LinuxPrinter&) = delete;
  LinuxPrinter& operator=(const LinuxPrinter&) = delete;

  bool ready(const std::string& deviceName) override;
  std::unique_ptr<PrinterStream> open(const std::string& deviceName, const std::string& jobTitle) override;
  std::string pageFeedDevice(const std::string& deviceName) override;
  std::string describe(const std::string& deviceName) override;
  std::optional<std::vector<CupsDestination>> cupsDestinations() override;

 private:
  void release();

  Environment env_;
  std::chrono::milliseconds stallLimit_;
  std::chrono::milliseconds cupsLimit_;
  // A device or FIFO that the status check opened, kept for the job that follows: a
  // FIFO opened and closed again would tell its reader that everything has come.
  std::string heldPath_;
  int heldFd_ = -1;
};

}  // namespace tabulon
