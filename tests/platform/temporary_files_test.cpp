// The registry that every way out empties: what is registered goes, what was forgotten
// or kept stays.
#include "platform/temporary_files.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace tabulon {
namespace {

TEST(TemporaryFiles, TheWayOutRemovesWhatIsRegisteredThenAndNothingElse) {
  test::TempDir dir;
  for (const char* name : {"MSG.SCR", "HSCREEN.DAT", "HINTERGR.BLD.x1Y2z3", "KONFIG.DAT"}) dir.write(name, "x");
  registerTemporaryFile(dir.path() / "MSG.SCR");
  registerTemporaryFile(dir.path() / "MSG.SCR");  // once is enough
  registerTemporaryFile(dir.path() / "HSCREEN.DAT");
  forgetTemporaryFile(dir.path() / "HSCREEN.DAT");  // closed meanwhile: not ours to remove any more
  {
    TemporaryFileGuard halfWritten(dir.path() / "HINTERGR.BLD.x1Y2z3");
    removeTemporaryFiles();  // a signal in the middle of the write
  }
  EXPECT_FALSE(dir.exists("MSG.SCR"));
  EXPECT_FALSE(dir.exists("HINTERGR.BLD.x1Y2z3"));
  EXPECT_TRUE(dir.exists("HSCREEN.DAT"));
  EXPECT_TRUE(dir.exists("KONFIG.DAT"));
  dir.write("MSG.SCR", "x");
  removeTemporaryFiles();  // emptied the first time
  EXPECT_TRUE(dir.exists("MSG.SCR"));
}

}  // namespace
}  // namespace tabulon
