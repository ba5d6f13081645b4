#include "platform/linux_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <fstream>
#include <map>


namespace tabulon {
namespace {

std::filesystem::path tempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "tabulon-printer-XXXXXX").string();
  return ::mkdtemp(templ.data());
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Environment table(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(LinuxPrinter, DeviceNamesLeadToTheirDestinations) {
  struct Case {
    std::string device;
    std::map<std::string, std::string> env;
    PrinterDestination::Kind kind;
    std::string path;
  };
  const Case cases[] = {
      {"LPT1", {{"TABULON_LPT1", "/tmp/x.prn"}}, PrinterDestination::Kind::Path, "/tmp/x.prn"},
      {"lpt2", {{"TABULON_LPT2", "drucker.prn"}}, PrinterDestination::Kind::Path, "drucker.prn"},
      {"LPT9", {}, PrinterDestination::Kind::None, ""},  // no /dev/lp8 here
      {"DRUCKER.PRN", {{"TABULON_LPT1", "/dev/null"}}, PrinterDestination::Kind::Path, "DRUCKER.PRN"},
      {"LPT10", {}, PrinterDestination::Kind::Path, "LPT10"},  // not a port name: a file
      {"", {}, PrinterDestination::Kind::None, ""},
  };
  for (const Case& c : cases) {
    const PrinterDestination d = resolvePrinter(c.device, table(c.env));
    EXPECT_EQ(d.kind, c.kind) << c.device;
    EXPECT_EQ(d.path, c.path) << c.device;
  }
  EXPECT_EQ(printerPortNumber("LPT2"), 2);
  EXPECT_EQ(printerPortNumber("PRN"), 0);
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
  EXPECT_EQ(printer.pageFeedDevice("LPT1"), "LPT1") << "a file takes its own page feed";
  ::chmod(file.c_str(), 0444);
  if (::geteuid() != 0) {
    EXPECT_FALSE(printer.ready("LPT1"));
  }
  EXPECT_FALSE(LinuxPrinter(table({{"TABULON_LPT1", (dir / "kein/Ordner").string()}})).ready("LPT1"));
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

}  // namespace
}  // namespace tabulon
