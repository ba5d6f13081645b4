/*
 * Makes raw settings from given ones and picks those to put back at the end. The choice repeats
 * the same conversion, so changing it also changes which handed settings are accepted.
 */
#include "platform/terminal_settings.h"

#include <cstring>

namespace tabulon {

termios rawFrom(const termios& origin) {
  termios raw = origin;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

namespace {

// Compares field by field, so padding in the struct cannot make equal settings differ.
bool same(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 && cfgetispeed(&a) == cfgetispeed(&b) &&
         cfgetospeed(&a) == cfgetospeed(&b);
}

}  // namespace

termios settingsToRestore(const termios* handed, const termios& current) {
  // Setting an output speed of B0 would hang up the line.
  if (handed && cfgetospeed(handed) != B0 && same(rawFrom(*handed), current)) return *handed;
  termios t = current;
  // One flag still on, say ISIG with ECHO off, leaves the current settings as they are.
  if (!(t.c_lflag & (ICANON | ECHO | ISIG))) {
    // What a shell needs to be usable again.
    t.c_iflag |= ICRNL | IXON;
    t.c_oflag |= OPOST | ONLCR;
    t.c_lflag |= ICANON | ECHO | ECHOE | ECHOK | ISIG | IEXTEN;
  }
  return t;
}

}  // namespace tabulon
