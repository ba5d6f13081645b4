// Where a printed list goes: the printer of a print job, or a text export. Both take
// code page 437 bytes; a line ends with CR LF.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer_port.h"

namespace tabulon {

class OutputChannel {
 public:
  virtual ~OutputChannel() = default;
  // Bytes as they are: text without a line end, or control sequences.
  virtual void write(std::string_view bytes) = 0;
  void line(std::string_view text = {}) {
    write(text);
    write("\r\n");
  }
};

// The printer output channel between print-job start and end.
class PrinterChannel final : public OutputChannel {
 public:
  explicit PrinterChannel(std::unique_ptr<PrinterStream> stream) : stream_(std::move(stream)) {}
  void write(std::string_view bytes) override { stream_->write(bytes); }
  void close() { stream_->close(); }

 private:
  std::unique_ptr<PrinterStream> stream_;
};

// A text export: collects the text and replaces the file whole on commit(), so a
// failure never leaves half a file. Without commit() nothing is written.
class FileChannel final : public OutputChannel {
 public:
  explicit FileChannel(std::filesystem::path file) : file_(std::move(file)) {}
  void write(std::string_view bytes) override { bytes_ += bytes; }
  void commit();
  const std::string& bytes() const { return bytes_; }

 private:
  std::filesystem::path file_;
  std::string bytes_;
};

}  // namespace tabulon
