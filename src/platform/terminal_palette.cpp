#include "platform/terminal_palette.h"

#include <cstring>
#include <initializer_list>

namespace tabulon {

bool setsPcPalette(const char* term, const char* setting) {
  if (setting && std::strcmp(setting, "terminal") == 0) return false;
  if (setting && std::strcmp(setting, "pc") == 0) return true;
  if (!term) return false;
  for (const char* known : {"xterm", "rxvt", "foot", "alacritty"})
    if (std::strncmp(term, known, std::strlen(known)) == 0) return true;
  return false;
}

const char* pcPaletteSequence() {
  // In ANSI order: black, red, green, brown, blue, magenta, cyan, grey, then the
  // bright ones; the PC's brown is dark yellow with half the green.
  return "\x1b]4;"
         "0;rgb:00/00/00;1;rgb:aa/00/00;2;rgb:00/aa/00;3;rgb:aa/55/00;"
         "4;rgb:00/00/aa;5;rgb:aa/00/aa;6;rgb:00/aa/aa;7;rgb:aa/aa/aa;"
         "8;rgb:55/55/55;9;rgb:ff/55/55;10;rgb:55/ff/55;11;rgb:ff/ff/55;"
         "12;rgb:55/55/ff;13;rgb:ff/55/ff;14;rgb:55/ff/ff;15;rgb:ff/ff/ff"
         "\x1b\\";
}

}  // namespace tabulon
