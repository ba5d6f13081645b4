// CUPS through the library opened on demand: the destinations, a server that stops
// answering, and text or raw jobs as the queue's driver wants them.
#include "platform/cups_printer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/errors.h"
#include "platform/linux_printer.h"
#include "support/cups_server.h"
#include "support/pdf_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace std::chrono_literals;
using test::ScopedEnv;

bool libcupsMapped() {
  std::ifstream maps("/proc/self/maps");
  const std::string all{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
  return all.find("libcups.so") != std::string::npos;
}

// Exit codes of the child below: what went wrong where.
enum : int { kLoadedAtStart = 10, kLoadedByAFile = 11, kNotLoadedByCups = 12 };

[[noreturn]] void printWithoutAndThenWithCups(const std::string& file) {
  if (libcupsMapped()) std::exit(kLoadedAtStart);
  LinuxPrinter printer(test::envTable({{"TABULON_LPT1", file}, {"TABULON_LPT2", "cups:TABULON"}}));
  if (printer.ready("LPT1")) {
    auto job = printer.open("LPT1", "Test");
    job->write("Zeile\r\n");
    job->close();
  }
  printer.describe("LPT1");
  if (libcupsMapped()) std::exit(kLoadedByAFile);
  printer.ready("LPT2");  // no server: not ready, but the library is open now
  if (!libcupsMapped()) std::exit(kNotLoadedByCups);
  std::exit(0);
}

TEST(CupsLibrary, IsOpenedOnlyToPrintToCups) {
  // A fresh process: other tests of this one have printed to CUPS already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::TempDir dir;
  ScopedEnv server("CUPS_SERVER", (dir.path() / "kein.sock").string());
  EXPECT_EXIT(printWithoutAndThenWithCups((dir.path() / "DRUCKER.PRN").string()), ::testing::ExitedWithCode(0), "");
}

TEST(CupsPrinter, TheDestinationsComeWithTheDefaultMarked) {
  {
    test::TempDir dir;
    ScopedEnv server("CUPS_SERVER", (dir.path() / "kein.sock").string());
    EXPECT_FALSE(cupsDestinations()) << "no server";
  }
  test::PrivateCupsServer cups;
  if (!cups.started()) GTEST_SKIP() << cups.whyNot();
  ScopedEnv server("CUPS_SERVER", cups.socket());
  // Without a description of its own, CUPS describes a queue by its name.
  std::vector<CupsDestination> expected = {{cups.queue(), cups.queue(), true}};
  if (!cups.pdfQueue().empty()) expected.push_back({cups.pdfQueue(), "PDF im Test", false});
  auto listed = LinuxPrinter(test::envTable({})).cupsDestinations();
  ASSERT_TRUE(listed) << cups.log();
  ASSERT_EQ(listed->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*listed)[i].name, expected[i].name);
    EXPECT_EQ((*listed)[i].info, expected[i].info) << expected[i].name;
    EXPECT_EQ((*listed)[i].isDefault, expected[i].isDefault) << expected[i].name;
  }
  if (!cups.pdfQueue().empty()) {
    // The user's own default (as lp and `cups` take it) is the one marked.
    ScopedEnv lpdest("LPDEST", cups.pdfQueue());
    listed = cupsDestinations();
    ASSERT_TRUE(listed);
    EXPECT_FALSE(listed->at(0).isDefault);
    EXPECT_TRUE(listed->at(1).isDefault);
  }
}

}  // namespace
}  // namespace tabulon
