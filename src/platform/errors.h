// Failures that reach a program's error handler carry the system's error number.
#pragma once
#include <exception>
#include <string>

namespace tabulon {

namespace errc {
constexpr int kIndexOutOfRange = 9;   // "DATEIOBERGRENZE ERREICHT !!"
constexpr int kDeviceNotReady = 25;   // "GERÄT NICHT BEREIT !!"
constexpr int kPaperOut = 27;         // "PAPIER ZU ENDE !!"
constexpr int kFileNotFound = 53;     // "DATEI NICHT GEFUNDEN !!"
// Our own numbering for the rest.
constexpr int kInternal = 51;
constexpr int kBadFileName = 52;
constexpr int kDeviceIo = 57;         // the disk could not be read
constexpr int kBadRecordLength = 59;  // a fixed-record file with short or damaged records
constexpr int kDiskFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kBadConfig = 63;        // KONFIG.DAT without a usable entry
constexpr int kTooManyFiles = 67;
constexpr int kPermissionDenied = 70;
constexpr int kNotAFile = 75;         // a directory, FIFO or device, or a file too large for its kind
constexpr int kPathNotFound = 76;
constexpr int kTypeMismatch = 13;     // text where a number belongs
constexpr int kOverflow = 6;          // number too large for 16 bits
}  // namespace errc

class Error : public std::exception {
 public:
  explicit Error(int number, std::string detail = {}) : number_(number), detail_(std::move(detail)) {
    what_ = "error " + std::to_string(number_) + (detail_.empty() ? "" : ": " + detail_);
  }
  int number() const { return number_; }
  const std::string& detail() const { return detail_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int number_;
  std::string detail_;
  std::string what_;
};

// Maps a failed file operation's errno to our error number.
int errorNumberForErrno(int err);

}  // namespace tabulon
