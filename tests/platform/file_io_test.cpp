// Whole files: what the system reads when a name is not what it seems, and the modes of
// the files it writes.
#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "platform/errors.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;

// The error number of a read, or nullopt when it gave the bytes.
std::optional<int> readError(const fs::path& file, std::size_t maxBytes, std::string* bytes = nullptr) {
  try {
    // Called without an oversize argument, so the table below also checks that a file over its
    // bound is refused by default. The caller's string is set only after a successful read.
    std::string got = readFileWhole(file, maxBytes);
    if (bytes) *bytes = got;
    return std::nullopt;
  } catch (const Error& e) {
    // Only Error is turned into a number; any other exception leaves the helper and fails the
    // test.
    return e.number();
  }
}

TEST(ReadFileWhole, OnlyRegularFilesWithinTheirBoundAreRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::optional<int> error;
  };
  const Case cases[] = {
      {"regular file", [](const fs::path& p) { test::TempDir::writeFile(p, "11\r\n"); }, std::nullopt},
      {"link to a regular file",
       [](const fs::path& p) {
         test::TempDir::writeFile(p.string() + ".real", "11\r\n");
         fs::create_symlink(p.string() + ".real", p);
       },
       std::nullopt},
      {"missing", [](const fs::path&) {}, errc::kFileNotFound},
      {"directory", [](const fs::path& p) { fs::create_directory(p); }, errc::kNotAFile},
      // Would block in open() for ever, waiting for a writer.
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, errc::kNotAFile},
      // Would be read for ever.
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, errc::kNotAFile},
      {"link to a terminal", [](const fs::path& p) { fs::create_symlink("/dev/tty", p); }, errc::kNotAFile},
      {"dangling link", [](const fs::path& p) { fs::create_symlink("nirgends", p); }, errc::kFileNotFound},
      {"larger than its bound", [](const fs::path& p) { test::TempDir::writeFile(p, std::string(65, 'x')); },
       errc::kNotAFile},
      {"below a file", [](const fs::path& p) { test::TempDir::writeFile(p, ""); }, errc::kPathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path file = dir.path() / "KONFIG.DAT";
    c.make(file);
    // In this case KONFIG.DAT is itself an empty file and the path read is KONFIG.DAT/X, so a
    // parent that is no folder is told apart from a missing file. The case is picked by its label,
    // so both strings must change together.
    const fs::path read = std::string(c.name) == "below a file" ? file / "X" : file;
    std::string bytes;
    // With a bound of 64, the case of 65 bytes is over by exactly one.
    EXPECT_EQ(readError(read, 64, &bytes), c.error);
    if (!c.error) {
      // Both successful cases hold the same four bytes; CR and LF must come back untranslated,
      // through a link as well.
      EXPECT_EQ(bytes, "11\r\n");
    }
  }
}

TEST(ReadFileWhole, APrefixIsTakenWhereOneIsWanted) {
  test::TempDir dir;
  // The file has 4 + 100 bytes; a bound of 6 leaves the first line and two x.
  dir.write("LIGA2023.BL1", "18\r\n" + std::string(100, 'x'));
  EXPECT_EQ(readFileWhole(dir.path() / "LIGA2023.BL1", 6, Oversize::TakePrefix), "18\r\nxx");
}

mode_t modeOf(const fs::path& p) {
  // Zeroed first, so a failed stat yields mode 0, which no case expects.
  struct stat st {};
  ::stat(p.c_str(), &st);
  // Keeps the set-user-ID, set-group-ID and sticky bits besides the permissions, and drops the
  // file type. Since stat follows links, a link yields the mode of its target.
  return st.st_mode & 07777;
}

TEST(WriteFileWhole, NewFilesFollowTheUmaskReplacedOnesKeepTheirMode) {
  test::TempDir dir;
  const fs::path file = dir.path() / "HINTERGR.BLD";
  struct Case {
    mode_t umask;
    std::optional<mode_t> existing;
    mode_t expected;
  };
  // A new file gets 0666 without the umask bits: 022 gives 0644, 077 gives 0600, 002 gives 0664.
  // The last two rows differ from what a new file would get, 0600 and 0644, so they show that the
  // old mode wins.
  const Case cases[] = {{022, std::nullopt, 0644}, {077, std::nullopt, 0600}, {002, std::nullopt, 0664},
                        {077, 0644, 0644},          {022, 0640, 0640}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask);
    // The cases share one folder; without this, a case for a new file would replace the file of
    // the case before.
    fs::remove(file);
    if (c.existing) {
      dir.write("HINTERGR.BLD", "alt");
      ::chmod(file.c_str(), *c.existing);
    }
    // The umask belongs to the whole process, so it is changed only after the setup and put back
    // before the checks.
    const mode_t old = ::umask(c.umask);
    writeFileWhole(file, "neu");
    ::umask(old);
    EXPECT_EQ(modeOf(file), c.expected) << std::oct << modeOf(file);
    EXPECT_EQ(dir.read("HINTERGR.BLD"), "neu");
  }
  // Nothing else is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// What was at the name decides the mode; a link's target is never looked at, nor
// changed.
TEST(WriteFileWhole, AReplacedFileKeepsOnlyItsReadAndWriteBits) {
  struct Case {
    const char* what;
    mode_t mode;  // of the file replaced, or of the link's target
    bool link;
    mode_t expected;  // with umask 022
  };
  // For a replaced file the result is its mode & 0666: 04755 gives 0644, 03640 gives 0640, 0700
  // gives 0600. For a link it is that of a new file, 0666 without 022, whether the target has more
  // rights or fewer.
  const Case cases[] = {
      {"set-user-ID program", 04755, false, 0644},
      {"set-group-ID, sticky", 03640, false, 0640},
      {"read-only", 0400, false, 0400},
      {"executable", 0700, false, 0600},
      {"link to a set-user-ID program", 04755, true, 0644},
      {"link to a file anyone may write", 0666, true, 0644},
      {"link to a private file", 0600, true, 0644},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const fs::path file = dir.path() / "TABL2023.BL1", target = dir.path() / "outside.txt";
    // In the link cases the old content goes into the target, and the link is made only after it.
    dir.write(c.link ? "outside.txt" : "TABL2023.BL1", "alt");
    ::chmod((c.link ? target : file).c_str(), c.mode);
    if (c.link) fs::create_symlink(target, file);
    const mode_t old = ::umask(022);
    writeFileWhole(file, "neu");
    ::umask(old);
    EXPECT_EQ(modeOf(file), c.expected) << std::oct << modeOf(file);
    // Needed beside the mode check, which would follow a link: the name itself must now be a file.
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(dir.read("TABL2023.BL1"), "neu");
    if (c.link) {
      // Writing through the link would have put the new bytes here.
      EXPECT_EQ(dir.read("outside.txt"), "alt");
      EXPECT_EQ(modeOf(target), c.mode);
    }
  }
}

TEST(WriteFileWhole, AFailedWriteLeavesNoTemporaryFile) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "MSG.SCR");  // a folder cannot be replaced by a file
  try {
    writeFileWhole(dir.path() / "MSG.SCR", "x");
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), errc::kNotAFile);
  }
  // The one entry is the folder MSG.SCR itself; a leftover temporary file would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace tabulon
