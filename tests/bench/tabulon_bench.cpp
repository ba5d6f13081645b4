// Run by hand: bytes the terminal gets for a one-cell change and a full repaint, and
// the CPU that R uses while it idles in the start guard for three seconds.
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "platform/screen_diff.h"

namespace {

long cpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream rest(s.substr(s.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i)
    if (i == 14 || i == 15) ticks += std::stol(field);
  return ticks;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tabulon;
  Console con;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) con.setCell(r, c, Cell{static_cast<std::uint8_t>(176 + (r + c) % 48), static_cast<std::uint8_t>((r * c) % 128)});
  ScreenDiff diff(true);
  std::printf("full repaint (80x25, mixed colours): %zu bytes\n", diff.render(con).size());
  con.setCell(12, 40, Cell{'X', 0x4F});
  std::printf("one-cell change:                     %zu bytes\n", diff.render(con).size());
  std::printf("no change:                           %zu bytes\n", diff.render(con).size());

  const std::string r = argc > 1 ? argv[1] : TABULON_BIN_DIR "/R";
  struct winsize ws {25, 80, 0, 0};
  int master = -1;
  pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
  if (pid == 0) {
    ::setenv("TERM", "xterm-256color", 1);
    ::unsetenv("TABULON_HANDOVER");
    ::execl(r.c_str(), "R", nullptr);
    ::_exit(127);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const long before = cpuTicks(pid);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const long used = cpuTicks(pid) - before;
  const double ticksPerSecond = static_cast<double>(::sysconf(_SC_CLK_TCK));
  std::printf("R idle in the start guard for 3 s:   %.2f s CPU (%.2f %% of one core)\n", used / ticksPerSecond,
              100.0 * used / ticksPerSecond / 3.0);
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  return 0;
}
