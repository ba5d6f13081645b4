// The hand-over file on disk: written where only this user can read it, taken only
// when it is the system's own, and nothing left behind when the switch fails.
#include "platform/handover_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/errors.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // unset variable is kept as nullopt, apart from an empty one.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // Undone backwards, because a name may be set twice: the last test sets TMPDIR again after
    // Places did, and the value saved first must be the one that remains.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else ::unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

Handover sample() {
  Handover h;
  h.blockBytes = "TBLK1 block";
  h.cells[0] = Cell{'X', 0x4F};
  h.origin.termios = std::string(sizeof(termios), 'T');
  // The extended key is two bytes starting with NUL, so the round trip also shows that keys are
  // not cut at a zero byte.
  h.keys = {"\r", extendedKey('P')};
  h.heldInput = "\x1b[";
  return h;
}

// The runtime directory and the temporary base of one test: a private tmp, no XDG.
struct Places {
  // Declared before env, so it is destroyed after it: the variables are restored before the folder
  // they name goes away.
  test::TempDir dir;
  ScopedEnv env;
  Places() {
    fs::permissions(dir.path(), fs::perms::owner_all);
    env.set("XDG_RUNTIME_DIR", "");
    env.set("TMPDIR", dir.path().string());
  }
};

TEST(HandoverFile, WrittenPrivatelyThenTakenAndRemovedWithItsFolder) {
  Places p;
  const fs::path file = writeHandoverFile(sample());
  // Two levels up, because the file lies in a folder of its own below the temporary base.
  EXPECT_EQ(file.parent_path().parent_path(), p.dir.path());
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The variable is the only way the path reaches takeHandoverFile, which has no parameters.
  p.env.set(kHandoverEnv, file.string());
  const auto h = takeHandoverFile();
  ASSERT_TRUE(h);
  EXPECT_EQ(h->keys, sample().keys);
  EXPECT_EQ(h->heldInput, "\x1b[");
  // Taking the file also clears the variable.
  EXPECT_EQ(std::getenv(kHandoverEnv), nullptr);
  // An empty base shows that both the file and the folder made for it are gone.
  EXPECT_TRUE(fs::is_empty(p.dir.path()));
}

// Whatever the variable names, a file the system did not make stays exactly as it was.
TEST(HandoverFile, TheVariableNeverRemovesAFileThatIsNotOurs) {
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path& tmp)> make;
  };
  // Sets mode 0700 whatever the umask, and returns the path so that calls can be nested.
  const auto privateDir = [](const fs::path& d) {
    fs::create_directory(d);
    fs::permissions(d, fs::perms::owner_all);
    return d;
  };
  // Mode 0600, the same as a real hand-over file has, so permissions of the file are not what gets
  // a case refused.
  const auto put = [](const fs::path& f, const std::string& bytes) {
    test::TempDir::writeFile(f, bytes);
    fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
    return f;
  };
  // Valid content, so the cases that use it must be refused for their name, place or kind, not for
  // their bytes.
  const std::string ours = encodeHandover(sample());
  const Case cases[] = {
      {"a key in a private folder", [&](const fs::path& t) { return put(privateDir(t / ".ssh") / "id_ed25519", "KEY"); }},
      {"a hand-over under another name",
       [&](const fs::path& t) { return put(privateDir(t / ".ssh") / "id_ed25519", ours); }},
      {"our name, not a hand-over",
       [&](const fs::path& t) { return put(privateDir(t / "tabulon-abc123") / "tabulon-handover-xyz789", "KEY"); }},
      {"our names, in a folder others may enter",
       [&](const fs::path& t) {
         const fs::path f = put(privateDir(t / "tabulon-abc123") / "tabulon-handover-xyz789", ours);
         // Widens the folder from 0700 to 0750; names and content stay right.
         fs::permissions(f.parent_path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
         return f;
       }},
      {"our names, elsewhere",
       [&](const fs::path& t) {
         // The extra level "sub" means the folder no longer lies directly in the temporary base.
         return put(privateDir(privateDir(t / "sub") / "tabulon-abc123") / "tabulon-handover-xyz789", ours);
       }},
      {"a link to a hand-over",
       [&](const fs::path& t) {
         const fs::path dir = privateDir(t / "tabulon-abc123");
         // The target has a fitting name, mode and content, so only the link itself is left as a
         // reason to refuse.
         put(dir / "tabulon-handover-real00", ours);
         fs::create_symlink(dir / "tabulon-handover-real00", dir / "tabulon-handover-xyz789");
         return dir / "tabulon-handover-xyz789";
       }},
      {"a relative path", [&](const fs::path& t) { return fs::relative(put(privateDir(t / "tabulon-abc123") / "tabulon-handover-xyz789", ours)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Places p;
    const fs::path file = c.make(p.dir.path());
    // TempDir::read is given a name inside its folder, so the path is made absolute first; one
    // case returns it relative to the working directory.
    const std::string before = p.dir.read(fs::relative(fs::absolute(file), p.dir.path()).string());
    p.env.set(kHandoverEnv, file.string());
    EXPECT_FALSE(takeHandoverFile());
    // symlink_status looks at the link itself, where a plain exists would answer for its target.
    EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
    EXPECT_EQ(p.dir.read(fs::relative(fs::absolute(file), p.dir.path()).string()), before);
  }
}

TEST(HandoverFile, NoPlaceForTheFileIsError53NamingTheCause) {
  Places p;
  p.dir.write("tmp", "");
  // Replaces the value set by Places. No folder can be made below a plain file, so the system call
  // fails with ENOTDIR.
  p.env.set("TMPDIR", (p.dir.path() / "tmp").string());  // a file, no folder
  try {
    writeHandoverFile(sample());
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), errc::kFileNotFound);
    // The number alone does not tell why it failed; the detail must carry the system's text for
    // ENOTDIR.
    EXPECT_NE(e.detail().find("Not a directory"), std::string::npos) << e.detail();
  }
}

}  // namespace
}  // namespace tabulon
