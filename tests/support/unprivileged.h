// Runs a piece of a test as an ordinary user: permission checks mean nothing to root,
// which the test may well be running as.
#pragma once
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace tabulon::test {

// What `body` returned, run in a child process as user and group nobody when the test
// runs as root, else as it is; nullopt when the child could not run it.
inline std::optional<std::string> asUnprivilegedUser(const std::function<std::string()>& body) {
  if (::getuid() != 0) return body();
  int out[2];
  if (::pipe(out) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::close(out[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    // Nothing may leave the child but its answer: it must not go on with the tests.
    std::string r;
    try {
      r = body();
    } catch (const std::exception& e) {
      r = std::string("exception: ") + e.what();
    } catch (...) {
      r = "exception";
    }
    if (::write(out[1], r.data(), r.size()) != static_cast<ssize_t>(r.size())) ::_exit(3);
    ::_exit(0);
  }
  ::close(out[1]);
  std::string r;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) r.append(buf, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return r;
}

}  // namespace tabulon::test
