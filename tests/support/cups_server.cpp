/*
 * Runs a private cupsd in a fresh temporary directory and reads back what its queues deliver.
 * Construction goes through directory, configuration, backend and launch in that order, since each
 * step uses what the one before it left on disk; a step that fails puts its reason in whyNot_ and
 * ends the sequence. From then on the object reaches the server by signals to pid_, by CUPS client
 * programs through the socket, and by polling the files to which the test backend appends. The
 * destructor ends the process before it removes the directories.
 */
#include "support/cups_server.h"
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tabulon::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";
// The system's CUPS programs; the private server links to them.
constexpr const char* kSystemServerBin = "/usr/lib/cups";
// cups-filters' generic PDF printer: text and documents become PDF.
constexpr const char* kPdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
constexpr const char* kTextToPdf = "/usr/lib/cups/filter/texttopdf";

// A file that does not exist yet reads as empty, so pollers can start before the backend has
// created its output.
std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeWhole(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// poll() without descriptors serves as a sleep in milliseconds.
void pause(std::chrono::milliseconds d) { ::poll(nullptr, 0, static_cast<int>(d.count())); }

// Waits for `pid` to end, up to `timeout`; true when it was reaped.
bool reap(pid_t pid, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    // ECHILD means there is no such child left to wait for, which counts as ended too.
    if (r == pid || (r < 0 && errno == ECHILD)) return true;
    // The deadline is tested after waitpid, so even a zero timeout looks once.
    if (std::chrono::steady_clock::now() >= end) return false;
    pause(20ms);
  }
}

}  // namespace

PrivateCupsServer::PrivateCupsServer(std::string queue) : queue_(std::move(queue)) {
  std::string templ = (fs::temp_directory_path() / "tabulon-cups-XXXXXX").string();
  // mkdtemp replaces the X's in place and creates the directory with mode 0700; the open access
  // rules in cupsd.conf rest on that.
  if (!::mkdtemp(templ.data())) {
    whyNot_ = "no temporary directory";
    return;
  }
  // Set only once the directory exists, so the destructor has nothing to remove after an early
  // failure.
  dir_ = templ;
  if (::access(kCupsd, X_OK) != 0) {
    whyNot_ = std::string(kCupsd) + " is not installed (Debian package cups)";
    return;
  }
  // Both set whyNot_ themselves. The backend goes into serverbin/backend, which
  // writeConfiguration() creates.
  if (!writeConfiguration() || !installBackend()) return;
  launch();
}

PrivateCupsServer::~PrivateCupsServer() {
  // A server stopped by freeze() would leave SIGTERM pending, so SIGCONT goes first; SIGKILL
  // follows only when five seconds were not enough.
  if (pid_ > 0) {
    ::kill(pid_, SIGCONT);
    ::kill(pid_, SIGTERM);
    if (!reap(pid_, 5s)) {
      ::kill(pid_, SIGKILL);
      reap(pid_, 5s);
    }
  }
  // The error_code overloads keep a failed removal from throwing out of the destructor.
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
  if (!filterTmp_.empty()) fs::remove_all(filterTmp_, ec);
}

bool PrivateCupsServer::writeConfiguration() {
  const std::string d = dir_.string();
  std::error_code ec;
  // serverbin/backend is a real directory, unlike its neighbours linked below, so the test backend
  // can be put there without touching the system's folders.
  for (const char* sub : {"serverbin/backend", "spool", "cache", "state", "tmp", "log", "ppd", "ssl"})
    fs::create_directories(dir_ / sub, ec);
  for (const char* sub : {"filter", "cgi-bin", "daemon", "driver", "monitor", "notifier"})
    fs::create_directory_symlink(fs::path(kSystemServerBin) / sub, dir_ / "serverbin" / sub, ec);
  // Anyone may do anything: the socket lies in a directory only this test can enter.
  const std::string cupsd = "Listen " + socket() +
                            "\n"
                            "LogLevel debug\n"
                            "Browsing No\n"
                            "WebInterface No\n"
                            "DefaultAuthType None\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
  // cupsd refuses to run its helpers as root; as root it runs them as lp, and the
  // filters need a folder of their own that lp may write (this one is private).
  std::string files = ::geteuid() == 0 ? "User lp\nGroup lp\nSystemGroup root\n" : "";
  std::string tmp = d + "/tmp";
  if (::geteuid() == 0) {
    std::string templ = (fs::temp_directory_path() / "tabulon-cups-lp-XXXXXX").string();
    const passwd* lp = ::getpwnam("lp");
    if (lp && ::mkdtemp(templ.data()) && ::chown(templ.c_str(), lp->pw_uid, lp->pw_gid) == 0) {
      // Remembered for the destructor, because this folder lies outside dir_: lp could not pass
      // through dir_, which belongs to root with mode 0700.
      filterTmp_ = templ;
      tmp = templ;
    }
  }
  files += "ServerRoot " + d + "\nServerBin " + d + "/serverbin\nRequestRoot " + d + "/spool\nCacheDir " + d +
           "/cache\nStateDir " + d + "/state\nTempDir " + tmp + "\nErrorLog " + d + "/log/error_log\nAccessLog " + d +
           "/log/access_log\nPageLog " + d + "/log/page_log\nPrintcap " + d + "/printcap\n";
  // The URI's scheme names the backend program and the rest is the file it appends to: with d =
  // "/tmp/x", jobs end up in /tmp/x/printed. The queue gets no PPD, which keeps it raw.
  std::string printers = "<DefaultPrinter " + queue_ + ">\nState Idle\nAccepting Yes\nDeviceURI tabulonfile:" + d +
                         "/printed\n</DefaultPrinter>\n";
  // A missing PDF driver is no failure of the server: pdfQueue_ stays empty and the raw queue is
  // set up all the same.
  if (::access(kPdfDriver, R_OK) != 0 || ::access(kTextToPdf, X_OK) != 0) {
    whyNoPdf_ = "no PDF driver: " + std::string(kPdfDriver) + " and " + kTextToPdf + " come with the Debian package cups-filters";
  } else {
    const std::string pdf = queue_ + "-PDF";
    // cupsd finds a queue's PPD by the queue's name, here ppd/TABULON-PDF.ppd for the default
    // queue.
    fs::copy_file(kPdfDriver, dir_ / "ppd" / (pdf + ".ppd"), ec);
    if (ec) {
      whyNoPdf_ = "cannot copy " + std::string(kPdfDriver);
    } else {
      pdfQueue_ = pdf;
      printers += "<Printer " + pdf + ">\nInfo PDF im Test\nState Idle\nAccepting Yes\nDeviceURI tabulonfile:" + d +
                  "/printed-pdf\n</Printer>\n";
    }
  }
  if (!writeWhole(dir_ / "cupsd.conf", cupsd) || !writeWhole(dir_ / "cups-files.conf", files) ||
      !writeWhole(dir_ / "printers.conf", printers)) {
    whyNot_ = "cannot write the server's configuration in " + d;
    return false;
  }
  return true;
}

// The installed name must equal the scheme in the DeviceURI lines of printers.conf, as cupsd picks
// the backend by it.
bool PrivateCupsServer::installBackend() {
  // Mode 0700: cupsd then runs it with its own rights, so it can read every spool file.
  const fs::path backend = dir_ / "serverbin/backend/tabulonfile";
  std::error_code ec;
  fs::copy_file(TABULON_CUPS_BACKEND, backend, ec);
  if (ec || ::chmod(backend.c_str(), 0700) != 0) {
    whyNot_ = "cannot install the test backend " + std::string(TABULON_CUPS_BACKEND);
    return false;
  }
  return true;
}

void PrivateCupsServer::launch() {
  // AppArmor confines /usr/sbin/cupsd by its path to the system's folders, where it
  // could not run the test backend; a private copy of the program runs as any other.
  const std::string cupsd = (dir_ / "cupsd").string();
  std::error_code ec;
  fs::copy_file(kCupsd, cupsd, ec);
  if (ec || ::chmod(cupsd.c_str(), 0700) != 0) {
    whyNot_ = "cannot copy " + std::string(kCupsd);
    return;
  }
  // The strings are built before the fork, so the child only passes finished pointers to open and
  // execl.
  const std::string conf = (dir_ / "cupsd.conf").string(), files = (dir_ / "cups-files.conf").string();
  const std::string out = (dir_ / "log/cupsd.out").string();
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    whyNot_ = "fork failed";
    return;
  }
  if (pid == 0) {
    // Dies with the test, whatever way the test ends.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, its death signal would never come; the changed
    // parent pid shows that case.
    if (::getppid() != parent) ::_exit(1);
    const int null = ::open("/dev/null", O_RDONLY);
    const int log = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(null, STDIN_FILENO), ::dup2(log, STDOUT_FILENO), ::dup2(log, STDERR_FILENO);
    ::execl(cupsd.c_str(), "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The option -f keeps cupsd in the foreground, so this pid is the server itself, the one that
  // freeze(), thaw() and the destructor signal.
  pid_ = pid;
  if (!waitForSocket(10s)) {
    whyNot_ = "cupsd did not start: " + readWhole(out) + log();
    ::kill(pid_, SIGKILL);
    reap(pid_, 5s);
    pid_ = -1;
  }
}

bool PrivateCupsServer::waitForSocket(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  const std::string path = socket();
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;  // it gave up
      return false;
    }
    // A successful connect proves that cupsd is listening, which the mere presence of the socket
    // file would not. Each round takes a new descriptor and closes it again.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    if (up) return true;
    pause(20ms);
  }
  return false;
}

std::string PrivateCupsServer::printed() const { return readWhole(dir_ / "printed"); }

bool PrivateCupsServer::waitForFile(const std::string& name, const std::string& bytes,
                                    std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::string now = readWhole(dir_ / name);
    if (now == bytes) return true;
    // The backend only appends, so a file longer than `bytes` can never match any more and the
    // wait ends early. With 5 bytes expected, 6 give false at once, while 5 wrong ones run into
    // the timeout.
    if (now.size() > bytes.size() || std::chrono::steady_clock::now() >= end) return false;
    pause(20ms);
  }
}

bool PrivateCupsServer::waitForPrinted(const std::string& bytes, std::chrono::milliseconds timeout) const {
  return waitForFile("printed", bytes, timeout);
}

bool PrivateCupsServer::waitForPdfQueuePrinted(const std::string& bytes, std::chrono::milliseconds timeout) const {
  return waitForFile("printed-pdf", bytes, timeout);
}

// Takes the program from the first folder that has it and points it with -h at this server's
// socket, not the system's.
int PrivateCupsServer::client(const char* program) const {
  for (const char* dir : {"/usr/sbin/", "/usr/bin/"}) {
    const std::string path = std::string(dir) + program;
    if (::access(path.c_str(), X_OK) == 0) return runQuietly({path, "-h", socket(), queue_});
  }
  // Differs from 0, so stopQueue() and startQueue() report false where the program is not
  // installed.
  return -1;
}

bool PrivateCupsServer::stopQueue() const { return client("cupsdisable") == 0; }
bool PrivateCupsServer::startQueue() const { return client("cupsenable") == 0; }

std::string PrivateCupsServer::waitForPdf(std::chrono::milliseconds timeout) const {
  // The driver wraps the PDF in printer job language: the PDF lies between them.
  const auto end = std::chrono::steady_clock::now() + timeout;
  // The file as the previous round read it; a result needs two equal readings 100 ms apart,
  // because the backend writes a job in pieces.
  std::string last;
  for (;;) {
    const std::string now = readWhole(dir_ / "printed-pdf");
    // The first header and the last end mark are taken, so several PDFs come back as one span.
    // With start 20 and eof 300 the result is 285 bytes, the 5 of "%%EOF" included, plus a line
    // feed.
    const auto start = now.find("%PDF-");
    const auto eof = now.rfind("%%EOF");
    if (start != std::string::npos && eof != std::string::npos && eof > start && now == last)
      return now.substr(start, eof + 5 - start) + "\n";
    if (std::chrono::steady_clock::now() >= end) return {};
    last = now;
    pause(100ms);
  }
}

// The kernel still completes connections to a stopped process's listening socket, up to its
// backlog, so clients connect and then wait.
void PrivateCupsServer::freeze() const {
  if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void PrivateCupsServer::thaw() const {
  if (pid_ > 0) ::kill(pid_, SIGCONT);
}

std::string PrivateCupsServer::log() const {
  const std::string all = readWhole(dir_ / "log/error_log");
  // Keeps the last 2000 bytes, where the latest messages stand.
  return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

}  // namespace tabulon::test
