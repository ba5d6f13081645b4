// The test backend of the private CUPS server: appends the bytes of every job to the
// file named in its device URI ("tabulonfile:/path/to/file").
//   tabulonfile job-id user title copies options [file]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc == 1) {  // device discovery: nothing to offer
    return 0;
  }
  if (argc < 6) {
    std::fprintf(stderr, "ERROR: Usage: %s job-id user title copies options [file]\n", argv[0]);
    return 1;
  }
  const char* uri = std::getenv("DEVICE_URI");
  const char* path = uri ? std::strchr(uri, ':') : nullptr;
  if (!path || !path[1]) {
    std::fprintf(stderr, "ERROR: no file in the device URI\n");
    return 1;
  }
  ++path;
  const int in = argc >= 7 ? ::open(argv[6], O_RDONLY | O_CLOEXEC) : STDIN_FILENO;
  const int out = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (in < 0 || out < 0) {
    std::perror("ERROR: open");
    return 1;
  }
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(in, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      std::perror("ERROR: read");
      return 1;
    }
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(n - done));
      if (w <= 0) {
        std::perror("ERROR: write");
        return 1;
      }
      done += w;
    }
  }
  return ::close(out) == 0 ? 0 : 1;
}
