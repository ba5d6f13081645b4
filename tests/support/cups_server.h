// A private CUPS server for tests: cupsd with its own configuration, spool and
// socket in a temporary directory, and one raw queue (the default destination) whose
// jobs a small test backend appends to a file (the built-in file: device writes
// nothing for a raw job). Where cups-filters' generic PDF driver is installed, a
// second queue with that driver renders what it gets into PDF, which the backend
// collects in a file of its own. The server is stopped when the object goes, also
// when a test fails; it also dies with the test process.
//
//   test::PrivateCupsServer cups;
//   if (!cups.started()) GTEST_SKIP() << cups.whyNot();
//   ... CUPS_SERVER=cups.socket(), print to cups.queue() ...
//   EXPECT_TRUE(cups.waitForPrinted(expected));
#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace tabulon::test {

class PrivateCupsServer {
 public:
  explicit PrivateCupsServer(std::string queue = "TABULON");
  ~PrivateCupsServer();
  PrivateCupsServer(const PrivateCupsServer&) = delete;
  PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

  // False where cupsd cannot be started at all; whyNot() says why.
  bool started() const { return pid_ > 0; }
  const std::string& whyNot() const { return whyNot_; }

  // What CUPS_SERVER must hold to reach this server.
  std::string socket() const { return (dir_ / "cups.sock").string(); }
  const std::string& queue() const { return queue_; }

  // Every byte the queue's jobs have delivered so far.
  std::string printed() const;
  // Waits until the queue has delivered exactly `bytes`; false after `timeout` (the
  // bytes so far are then in printed()).
  bool waitForPrinted(const std::string& bytes, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // Stops and restarts the queue (cupsdisable / cupsenable on this server).
  bool stopQueue() const;
  bool startQueue() const;

  // The PDF queue's name; empty where it could not be set up (whyNoPdf() says why).
  const std::string& pdfQueue() const { return pdfQueue_; }
  const std::string& whyNoPdf() const { return whyNoPdf_; }
  // Waits until the PDF queue has delivered a whole PDF (or several); its bytes, or
  // empty after `timeout`.
  std::string waitForPdf(std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  // Waits until the PDF queue has delivered exactly `bytes` (a raw job goes past its
  // driver); false after `timeout`.
  bool waitForPdfQueuePrinted(const std::string& bytes, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // Freezes the server (SIGSTOP) and lets it go on (SIGCONT): a server that takes
  // connections but never answers.
  void freeze() const;
  void thaw() const;

  // The tail of the server's error log, for failure messages.
  std::string log() const;

 private:
  bool writeConfiguration();
  bool installBackend();
  void launch();
  bool waitForSocket(std::chrono::milliseconds timeout);
  bool waitForFile(const std::string& name, const std::string& bytes, std::chrono::milliseconds timeout) const;
  int client(const char* program) const;

  std::string queue_;
  std::string pdfQueue_;
  std::string whyNoPdf_;
  std::filesystem::path dir_;
  std::filesystem::path filterTmp_;  // the filters' temporary folder where they run as lp
  pid_t pid_ = -1;
  std::string whyNot_;
};

}  // namespace tabulon::test
