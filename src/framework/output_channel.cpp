#include "framework/output_channel.h"

#include "framework/files.h"

namespace tabulon {

void PrinterChannel::put(std::string_view bytes) {
  stream_->write(bytes);
  const int page = stream_->pageLines();
  if (page <= 0) return;
  for (char c : bytes) {
    if (c == '\f') lineOnPage_ = 0;
    // A full page ends by itself.
    else if (c == '\n' && ++lineOnPage_ == page) lineOnPage_ = 0;
  }
}

void PrinterChannel::keepTogether(int lines) {
  const int page = stream_->pageLines();
  // A block longer than a page is split wherever it starts.
  if (page > 0 && lineOnPage_ > 0 && lines <= page && lineOnPage_ + lines > page) put("\f");
}

std::string printableText(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') c = ' ';
  return out;
}

void OutputChannel::write(std::string_view text) { put(printableText(text)); }

void FileChannel::commit() { writeFileWhole(file_, bytes_); }

}  // namespace tabulon
