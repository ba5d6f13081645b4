#include "platform/linux_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/cp437.h"
#include "platform/cups_printer.h"
#include "platform/errors.h"
#include "support/cups_server.h"
#include "support/scoped_env.h"

namespace tabulon {
namespace {

std::filesystem::path tempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "tabulon-printer-XXXXXX").string();
  return ::mkdtemp(templ.data());
}

mode_t currentUmask() {
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using test::ScopedEnv;
Environment table(std::map<std::string, std::string> vars) { return test::envTable(std::move(vars)); }

TEST(LinuxPrinter, DeviceNamesLeadToTheirDestinations) {
  using Kind = PrinterDestination::Kind;
  struct Case {
    std::string device;
    std::map<std::string, std::string> env;
    Kind kind;
    std::string where;  // the path, or the CUPS queue
  };
  const Case cases[] = {
      {"LPT1", {{"TABULON_LPT1", "/tmp/x.prn"}}, Kind::Path, "/tmp/x.prn"},
      {"lpt2", {{"TABULON_LPT2", "drucker.prn"}}, Kind::Path, "drucker.prn"},
      {"LPT1", {{"TABULON_LPT1", "cups"}}, Kind::Cups, ""},
      {"LPT1", {{"TABULON_LPT1", "cups:Buero"}}, Kind::Cups, "Buero"},
      {"LPT3", {{"TABULON_LPT3", "CUPS:Buero"}}, Kind::Cups, "Buero"},
      {"LPT1", {{"TABULON_LPT1", "cups:"}}, Kind::Cups, ""},
      {"LPT1", {{"TABULON_LPT1", "cupsdatei"}}, Kind::Path, "cupsdatei"},  // a file of that name
      {"LPT1", {{"TABULON_LPT1", "./cups"}}, Kind::Path, "./cups"},
      {"LPT9", {}, Kind::Cups, ""},  // no /dev/lp8 nor /dev/usb/lp8 here: the default destination
      {"DRUCKER.PRN", {{"TABULON_LPT1", "/dev/null"}}, Kind::Path, "DRUCKER.PRN"},
      {"cups", {}, Kind::Path, "cups"},  // only the setting knows CUPS
      {"LPT10", {}, Kind::Path, "LPT10"},  // not a port name: a file
      {"", {}, Kind::None, ""},
  };
  for (const Case& c : cases) {
    const PrinterDestination d = resolvePrinter(c.device, table(c.env));
    EXPECT_EQ(d.kind, c.kind) << c.device;
    EXPECT_EQ(d.kind == Kind::Cups ? d.queue : d.path, c.where) << c.device;
    EXPECT_FALSE(d.parallelPort) << c.device;
  }
  EXPECT_EQ(printerPortNumber("LPT2"), 2);
  EXPECT_EQ(printerPortNumber("PRN"), 0);
}

TEST(LinuxPrinter, CupsDestinationsFromTheSettingOrStraightFromKonfigDat) {
  struct Case {
    std::string device, setting;  // setting: TABULON_LPT1
    std::string queue;
    CupsFormat format;
  };
  const Case cases[] = {
      {"CUPS:Buero", "", "Buero", CupsFormat::Auto},
      {"cups:Buero", "", "Buero", CupsFormat::Auto},
      {"CUPS:", "", "", CupsFormat::Auto},  // the default destination
      {"CUPS:B\x81ro", "", "B\xc3\xbcro", CupsFormat::Auto},  // code page 437 in KONFIG.DAT, UTF-8 for CUPS
      {"CUPS-RAW:Nadel", "", "Nadel", CupsFormat::Raw},
      {"cups-text:Laser", "", "Laser", CupsFormat::Text},
      {"LPT1", "cups-raw:Nadel", "Nadel", CupsFormat::Raw},
      {"LPT1", "CUPS-TEXT:Laser", "Laser", CupsFormat::Text},
      {"LPT1", "cups-text", "", CupsFormat::Text},
      {"LPT1", "cups:B\xc3\xbcro", "B\xc3\xbcro", CupsFormat::Auto},  // the environment is UTF-8 already
  };
  for (const Case& c : cases) {
    const PrinterDestination d = resolvePrinter(c.device, table({{"TABULON_LPT1", c.setting}}));
    EXPECT_EQ(d.kind, PrinterDestination::Kind::Cups) << c.device << " " << c.setting;
    EXPECT_EQ(d.queue, c.queue) << c.device << " " << c.setting;
    EXPECT_EQ(d.format, c.format) << c.device << " " << c.setting;
  }
  // Without the colon these stay file names, as they always were.
  for (const char* file : {"CUPS", "cups-raw", "CUPSDRUCK.PRN", "cups-textdatei"}) {
    const PrinterDestination d = resolvePrinter(file, table({}));
    EXPECT_EQ(d.kind, PrinterDestination::Kind::Path) << file;
    EXPECT_EQ(d.path, file);
  }
  EXPECT_EQ(resolvePrinter("CUPS:a\x01b", table({})).queue, "a\x01b") << "left as it is, to be refused";
  // A queue takes its own page feed, as through TABULON_LPTn.
  EXPECT_EQ(LinuxPrinter(table({})).pageFeedDevice("CUPS:Buero"), "CUPS:Buero");
  EXPECT_FALSE(validCupsQueueName("a\x01b"));
}

TEST(LinuxPrinter, TheDescriptionNamesWhatADeviceNamePrintsTo) {
  using cp437::operator""_cp;
  struct Case {
    std::string device, setting;  // setting: TABULON_LPT2
    bool cupsLoaded;
    std::string text;  // code page 437
  };
  const Case cases[] = {
      {"LPT2", "/tmp/drucker.prn", true, "LPT2 = /tmp/drucker.prn"},
      {"LPT2", "/tmp/Bücher.prn", true, "LPT2 = /tmp/Bücher.prn"_cp},
      {"LPT2", "cups:Büro", true, "LPT2 = CUPS: Büro"_cp},
      {"LPT2", "cups", true, "LPT2 = CUPS (Standard)"},
      {"LPT2", "cups:Büro", false, "LPT2 = CUPS: Büro - libcups2 fehlt"_cp},
      {"CUPS:B\x81ro", "", true, "CUPS: Büro"_cp},
      {"CUPS:", "", false, "CUPS (Standard) - libcups2 fehlt"},
      {"DRUCKER.PRN", "", true, "DRUCKER.PRN"},
      {"", "", true, "kein Drucker eingetragen"},
  };
  for (const Case& c : cases) {
    const PrinterDestination d = resolvePrinter(c.device, table({{"TABULON_LPT2", c.setting}}));
    EXPECT_EQ(describePrinter(d, c.cupsLoaded), c.text) << c.device << " " << c.setting;
  }
  EXPECT_EQ(LinuxPrinter(table({{"TABULON_LPT1", "/tmp/x.prn"}})).describe("LPT1"), "LPT1 = /tmp/x.prn");
}

TEST(LinuxPrinter, AFileCollectsEveryJobAndIsReadyWhenWritable) {
  const std::filesystem::path dir = tempDir();
  const std::string file = (dir / "DRUCKER.PRN").string();
  LinuxPrinter printer(table({{"TABULON_LPT1", file}}));
  EXPECT_TRUE(printer.ready("LPT1")) << "a missing file in a writable folder";
  for (const char* text : {"eins\r\n", "zwei\r\n"}) {
    auto s = printer.open("LPT1", "Test");
    s->write(text);
    s->close();
  }
  EXPECT_EQ(readAll(file), "eins\r\nzwei\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644 & ~currentUmask());
  EXPECT_EQ(printer.pageFeedDevice("LPT1"), "LPT1") << "a file takes its own page feed";
  ::chmod(file.c_str(), 0444);
  if (::geteuid() != 0) {
    EXPECT_FALSE(printer.ready("LPT1"));
  }
  EXPECT_FALSE(LinuxPrinter(table({{"TABULON_LPT1", (dir / "kein/Ordner").string()}})).ready("LPT1"));
  EXPECT_FALSE(LinuxPrinter(table({{"TABULON_LPT1", dir.string()}})).ready("LPT1")) << "a folder";
  std::filesystem::remove_all(dir);
}

TEST(LinuxPrinter, StatusByteRule) {
  // (status AND F8h) XOR 48h: bit 3 set = error signal, bit 5 = paper end.
  EXPECT_TRUE(statusByteReady(0xD8));   // not busy, selected, no error, paper there
  EXPECT_FALSE(statusByteReady(0xD0));  // error line active (low)
  EXPECT_FALSE(statusByteReady(0xF8));  // paper end
  EXPECT_TRUE(statusBytePaperOut(0xF8));
  EXPECT_TRUE(statusByteReady(0x58));   // busy is not looked at
}

CupsQueueState queueState(int state, bool accepting, std::vector<std::string> reasons) {
  CupsQueueState q;
  q.state = state, q.accepting = accepting, q.reasons = std::move(reasons);
  return q;
}

TEST(CupsPrinter, AQueuePrintsUnlessStoppedOrOutOfPaperOfflineOrInError) {
  struct Case {
    CupsQueueState queue;
    bool ready;
  };
  const Case cases[] = {
      {queueState(3, true, {"none"}), true},
      {queueState(4, true, {}), true},  // printing another job
      {queueState(3, true, {"media-low-report", "cups-insecure-filter-warning"}), true},
      {queueState(5, true, {"paused"}), false},
      {queueState(3, false, {"none"}), false},  // refuses jobs
      {queueState(3, true, {"media-empty-error"}), false},
      {queueState(3, true, {"media-empty"}), false},
      {queueState(3, true, {"media-needed-warning"}), false},
      {queueState(3, true, {"offline-report"}), false},
      {queueState(4, true, {"none", "other-error"}), false},
      {queueState(3, true, {"cover-open-error"}), false},
  };
  for (const Case& c : cases) {
    std::string reasons;
    for (const auto& r : c.queue.reasons) reasons += r + " ";
    EXPECT_EQ(cupsQueueReady(c.queue), c.ready) << c.queue.state << " " << reasons;
  }
  for (const char* bad : {"", "zwei Worte", "a/b", "a#b", "tab\t"}) EXPECT_FALSE(validCupsQueueName(bad)) << bad;
  EXPECT_TRUE(validCupsQueueName("Buero_2.OG-Laser"));
}

TEST(CupsPrinter, NoServerMeansNotReady) {
  const std::filesystem::path dir = tempDir();
  ScopedEnv server("CUPS_SERVER", (dir / "kein.sock").string());
  LinuxPrinter printer(table({{"TABULON_LPT1", "cups"}, {"TABULON_LPT2", "cups:TABULON"}}));
  EXPECT_FALSE(printer.ready("LPT1"));
  EXPECT_FALSE(printer.ready("LPT2"));
  try {
    printer.open("LPT2", "Test");
    ADD_FAILURE() << "a job without a server";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), errc::kDeviceNotReady);
  }
  std::filesystem::remove_all(dir);
}

TEST(CupsPrinter, RawJobsReachTheQueueAndItsStateDecides) {
  test::PrivateCupsServer cups;
  if (!cups.started()) GTEST_SKIP() << cups.whyNot();
  ScopedEnv server("CUPS_SERVER", cups.socket());
  LinuxPrinter printer(table({{"TABULON_LPT1", "cups:" + cups.queue()}, {"TABULON_LPT2", "cups:KEINE"},
                              {"TABULON_LPT3", "cups"}}));
  auto print = [&](const std::string& device, const std::string& bytes) {
    auto job = printer.open(device, "TABULON Test");
    job->write(bytes);
    job->close();
  };
  ASSERT_TRUE(printer.ready("LPT1")) << cups.log();
  EXPECT_EQ(printer.pageFeedDevice("LPT1"), "LPT1") << "the queue takes its own page feed";
  print("LPT1", std::string("\x1b@eins\r\n\0\xff", 11));
  {
    // A job dropped half-way (the program failed) is cancelled, never printed.
    auto dropped = printer.open("LPT1", "TABULON Abbruch");
    dropped->write("verloren");
  }
  print("LPT3", "zwei\r\n");  // the default destination
  EXPECT_TRUE(cups.waitForPrinted(std::string("\x1b@eins\r\n\0\xff", 11) + "zwei\r\n")) << cups.printed() << cups.log();

  EXPECT_FALSE(printer.ready("LPT2")) << "no such queue";
  EXPECT_THROW(printer.open("LPT2", "Test"), Error);
  {
    ScopedEnv lpdest("LPDEST", "KEINE");
    EXPECT_FALSE(printer.ready("LPT3")) << "LPDEST names the default destination";
  }
  ASSERT_TRUE(cups.stopQueue());
  EXPECT_FALSE(printer.ready("LPT1"));
  ASSERT_TRUE(cups.startQueue());
  EXPECT_TRUE(printer.ready("LPT1"));
}

}  // namespace
}  // namespace tabulon
