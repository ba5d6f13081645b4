#include "platform/instance_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "support/temp_dir.h"

namespace tabulon {
namespace {

const char* name(LockResult r) {
  switch (r) {
    case LockResult::Held: return "Held";
    case LockResult::InUse: return "InUse";
    case LockResult::NotAFile: return "NotAFile";
    case LockResult::Unavailable: return "Unavailable";
  }
  return "?";
}

// A program of the family, as far as the lock goes: a child process in `dir` that
// takes the lock, reports it and runs until stopped. The lock's state is the
// process's own, so every start is a process of its own.
class Start {
 public:
  Start(const std::filesystem::path& dir, bool mayCreate, const std::function<void()>& before = {}) {
    int report[2];
    if (::pipe(report) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(report[0]);
      if (before) before();
      const char* r = ::chdir(dir.c_str()) == 0 ? name(lockWorkingDirectory(mayCreate)) : "no folder";
      [[maybe_unused]] auto n = ::write(report[1], r, std::strlen(r));
      ::close(report[1]);
      ::pause();
      ::_exit(0);
    }
    ::close(report[1]);
    char buf[32] = {};
    if (pid_ > 0 && ::read(report[0], buf, sizeof buf - 1) > 0) result = buf;
    ::close(report[0]);
  }
  ~Start() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Start(const Start&) = delete;
  Start& operator=(const Start&) = delete;
  std::string result;

 private:
  pid_t pid_ = -1;
};

TEST(InstanceLock, ASecondSystemIsRefusedWhateverItInherits) {
  test::TempDir dir;
  // A descriptor on the lock file that both inherit (a shell's `exec 3<TABULON.LCK`)
  // is no handed-over lock: each takes the lock of its own, and the second finds it
  // taken.
  dir.write(kLockFile, "");
  const int shared = ::open((dir.path() / kLockFile).c_str(), O_RDONLY);
  ASSERT_GE(shared, 0);
  {
    Start first(dir.path(), true), second(dir.path(), true);
    EXPECT_EQ(first.result, "Held");
    EXPECT_EQ(second.result, "InUse");
  }
  // The lock goes with the program that held it.
  {
    Start again(dir.path(), true);
    EXPECT_EQ(again.result, "Held");
  }
  ::close(shared);

  // Modules started by hand where no lock file is (and none may be made): the
  // folder's own lock keeps the second out, and a TABULON that makes the file too.
  test::TempDir bare;
  {
    Start first(bare.path(), false), second(bare.path(), false), launcher(bare.path(), true);
    EXPECT_EQ(first.result, "Held");
    EXPECT_EQ(second.result, "InUse");
    EXPECT_EQ(launcher.result, "InUse");
    EXPECT_FALSE(bare.exists(kLockFile));
  }
}

TEST(InstanceLock, ALockFileThatIsNoPlainFileIsRefused) {
  test::TempDir dir;
  dir.write("target", "");
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> makers[] = {
      {"a link to a file", [&](const std::filesystem::path& p) { std::filesystem::create_symlink(dir.path() / "target", p); }},
      {"a dangling link", [&](const std::filesystem::path& p) { std::filesystem::create_symlink(dir.path() / "nowhere", p); }},
      {"a FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
  };
  for (const auto& [what, make] : makers) {
    const auto lock = dir.path() / kLockFile;
    std::filesystem::remove_all(lock);
    make(lock);
    Start start(dir.path(), true);
    EXPECT_EQ(start.result, "NotAFile") << what;
  }
}

}  // namespace
}  // namespace tabulon
