// The printers of a Linux machine behind the DOS device names of KONFIG.DAT.
//
// LPTn (n = 1..9, any case) is parallel printer n. Where it prints is the setting
// TABULON_LPTn: "cups" (the CUPS default destination), "cups:QUEUE", or the path of
// a device or file. Unset: /dev/lp(n-1) where it exists, else /dev/usb/lp(n-1), else
// the CUPS default destination (not ready where there is none). Any other device
// name is the path of a device or file, relative to the working directory.
// A file collects the output of every job (appended); a device gets the bytes as
// they are and reports its status byte; a CUPS queue gets one raw job per print job.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/printer_port.h"

namespace tabulon {

// Where a device name prints.
struct PrinterDestination {
  enum class Kind { None, Path, Cups } kind = Kind::None;
  std::string path;   // Path: the device or file
  std::string queue;  // Cups: the queue; empty for the default destination
  bool parallelPort = false;  // an LPTn name that leads to a device
};

// `env` looks up a setting (std::getenv in the programs, a table in tests).
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
Environment processEnvironment();

PrinterDestination resolvePrinter(const std::string& deviceName, const Environment& env);

class LinuxPrinter final : public PrinterPort {
 public:
  explicit LinuxPrinter(Environment env = processEnvironment()) : env_(std::move(env)) {}

  bool ready(const std::string& deviceName) override;
  std::unique_ptr<PrinterStream> open(const std::string& deviceName, const std::string& jobTitle) override;
  std::string pageFeedDevice(const std::string& deviceName) override;

 private:
  Environment env_;
};

}  // namespace tabulon
