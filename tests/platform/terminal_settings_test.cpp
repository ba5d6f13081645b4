// Which settings the terminal gets back at the very end: those handed over only when
// they can be the terminal's own.
#include "platform/terminal_settings.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tabulon {
namespace {

// A shell's terminal: cooked, 38400 baud, the usual control characters.
termios cooked() {
  termios t {};
  t.c_iflag = ICRNL | IXON | IUTF8;
  t.c_oflag = OPOST | ONLCR;
  t.c_cflag = CS8 | CREAD | HUPCL;
  t.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN | ECHOCTL | ECHOKE;
  t.c_cc[VINTR] = 3, t.c_cc[VERASE] = 127, t.c_cc[VEOF] = 4, t.c_cc[VSUSP] = 26, t.c_cc[VMIN] = 1;
  cfsetispeed(&t, B38400);
  cfsetospeed(&t, B38400);
  return t;
}

bool same(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(TerminalSettings, HandedSettingsAreTakenOnlyWhenTheyCanBeTheTerminals) {
  const termios shell = cooked();
  const termios raw = rawFrom(shell);
  termios zero {};
  termios otherSpeed = shell;
  cfsetospeed(&otherSpeed, B9600);
  termios noControls = shell;
  std::memset(noControls.c_cc, 0, sizeof noControls.c_cc);
  termios noEcho = shell;
  noEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);  // raw mode looks the same: cannot be told apart
  struct Case {
    const char* what;
    const termios* handed;
    termios current;
    termios expected;
  };
  const Case cases[] = {
      {"after a switch, the true ones", &shell, raw, shell},
      {"all zero: speed 0 and no control characters", &zero, raw, shell},
      {"another speed", &otherSpeed, raw, shell},
      {"control characters gone", &noControls, raw, shell},
      {"no echo, which the terminal may have", &noEcho, raw, noEcho},
      {"started by hand with a forged file", &zero, shell, shell},
      {"nothing handed", nullptr, shell, shell},
  };
  for (const Case& c : cases) EXPECT_TRUE(same(settingsToRestore(c.handed, c.current), c.expected)) << c.what;
}

}  // namespace
}  // namespace tabulon
