#include "import_season/shown_text.h"

#include <cstdio>

#include "platform/cp437.h"

namespace tabulon::import {

namespace {

std::string escape(unsigned char byte) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", byte);
  return buf;
}

}  // namespace

std::string shown(std::string_view s) {
  std::string out;
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.front());
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) out += escape(c);
      else out += static_cast<char>(c);
      s.remove_prefix(1);
      continue;
    }
    const auto u = cp437::decodeUtf8(s);
    if (!u || (u->cp == 0xFFFD && u->length == 1)) {
      out += escape(c);
      s.remove_prefix(1);
      continue;
    }
    if (u->cp >= 0x80 && u->cp <= 0x9F) {
      // C1 controls: U+009B is a CSI to terminals that read them.
      out += "\\u00" + escape(static_cast<unsigned char>(u->cp)).substr(2);
    } else {
      out.append(s.substr(0, u->length));
    }
    s.remove_prefix(u->length);
  }
  return out;
}

std::string inQuotes(std::string_view s) { return "\"" + shown(s) + "\""; }

}  // namespace tabulon::import
