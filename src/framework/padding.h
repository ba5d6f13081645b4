// Texts fitted into the columns of a line: padded with blanks on the right or on the
// left to a width (a longer text stays whole), cut or padded to exactly a width, or
// without the blanks at its end.
#pragma once
#include <string>

namespace tabulon {

inline std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

inline std::string fixedWidth(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

inline std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

inline std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace tabulon
