// A print job as text for a spooler that renders it (a CUPS queue with a driver): the
// lines, code page 437 with CR LF, become UTF-8 with LF; box and block characters
// become their Unicode forms, the form feed stays as the page break, every other
// control character goes. Control sequences never get here (PrinterStream::control).
#pragma once
#include <string>
#include <string_view>

namespace tabulon {

class SpoolerText {
 public:
  // The UTF-8 text of `cp437`, as far as it can go out now: blanks, line ends and
  // page breaks wait until text follows them, so that a job never ends in an empty
  // page.
  std::string add(std::string_view cp437);
  // Whether anything but blanks, line ends and page breaks came.
  bool anyText() const { return anyText_; }

 private:
  std::string pending_;
  bool anyText_ = false;
};

}  // namespace tabulon
