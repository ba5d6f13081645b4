#include "platform/printer_text.h"

#include "platform/cp437.h"

namespace tabulon {

std::string SpoolerText::add(std::string_view cp437) {
  std::string out;
  for (const char ch : cp437) {
    const auto b = static_cast<unsigned char>(ch);
    if (b == '\n' || b == '\f' || b == '\t' || b == ' ') {
      pending_ += ch;
    } else if (b == 0xFF) {
      pending_ += ' ';  // the blank that fills a field
    } else if (b < 32 || b == 127) {
      // CR (its LF ends the line), and control codes that a text page cannot show.
    } else {
      out += pending_;
      pending_.clear();
      out += cp437::glyph(b);
      anyText_ = true;
    }
  }
  return out;
}

}  // namespace tabulon
