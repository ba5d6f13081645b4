// Which files wait for the disk (fsync) when they are written.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <set>
#include <string>

#include "framework/help_viewer.h"
#include "framework/screen.h"
#include "support/fixture.h"

namespace {

// Names of the files flushed, as the whole-file write names them before the rename
// ("MSG.SCR.x1Y2z3" is a flush for MSG.SCR).
std::set<std::string> gFlushed;

}  // namespace

// Stands in for the C library's fsync in this test program, notes the file, and
// calls the real one.
extern "C" int fsync(int fd) {
  char path[PATH_MAX];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
  if (n > 0) {
    std::string name(path, static_cast<std::size_t>(n));
    name = name.substr(name.rfind('/') + 1);
    gFlushed.insert(name.substr(0, name.rfind('.')));
  }
  using Fsync = int (*)(int);
  static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  return real ? real(fd) : 0;
}

namespace tabulon {
namespace {

using test::Fixture;

TEST(DiskFlush, ScreenImagesDoNotWaitForTheDiskFilesAUserKeepsDo) {
  Fixture f;
  // The help window's image HSCREEN.DAT.
  std::string topic(kHelpRecordSize, ' ');
  topic.replace(0, 8, "##thema1");
  std::string end(kHelpRecordSize, ' ');
  end.replace(0, 8, "##thema0");
  f.dir.write("TABULON.DOK", topic + std::string(kHelpRecordSize, ' ') + end);
  f.ctx.block.helpTopic = "thema";
  f.mem.key(keys::kEsc);
  gFlushed.clear();
  showHelp(f.ctx);
  // A message box (MSG.SCR) over which Alt+H stores the picture HINTERGR.BLD and
  // confirms it in a box of its own (MSG1.SCR).
  MessageBoxRequest req;
  req.lines = {"FEHLER NR.  53              ", "DATEI NICHT GEFUNDEN !!", "Taste ..."};
  f.mem.key(keys::kAltH);
  f.mem.pause(std::chrono::seconds(3));
  f.mem.key("x");
  messageBox(f.ctx, req);
  ASSERT_TRUE(f.dir.exists("HINTERGR.BLD"));
  EXPECT_EQ(gFlushed, std::set<std::string>{"HINTERGR.BLD"});
}

}  // namespace
}  // namespace tabulon
