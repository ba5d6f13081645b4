#include "framework/print_job.h"

#include "framework/frame.h"
#include "framework/input.h"
#include "framework/screen.h"
#include "platform/errors.h"
#include "support/control_file.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

using test::controlFile;
using test::sequence;

struct PrintFixture : test::Fixture {
  PrintFixture() {
    ctx.block.configTexts[2] = "LPT1";
    ctx.block.configTexts[3] = "DRUCKER.STR";
    dir.write("DRUCKER.STR", controlFile());
    decodeColourScheme(ctx);
  }
  // One job: start, one line, end without page feed.
  PrintJob print(const std::vector<Key>& quality) {
    mem.keys(quality);
    PrintJob job = printJobStart(ctx, "Test");
    if (job.printing()) {
      printerChannel(ctx).line("Zeile");
      mem.key("K");
      printJobEnd(ctx);
    }
    return job;
  }
};

TEST(PrinterControlFile, SequencesEndAtTheStarAndValuesMustBeBytes) {
  struct Case {
    std::string line;
    std::optional<std::string> sequence;
  };
  const Case cases[] = {
      {" 027,064,*Reset", std::string("\x1b@")},
      {" 027,064*", std::string("\x1b@")},  // "*" at position 9: values at 2 and 6
      {" 027*", std::string("\x1b")},
      {"*", std::string()},
      {" kein Stern", std::string()},
      {"   7, 12,*", std::string("\x07\x0c")},  // blanks before the digits
      {" 256,*", std::nullopt},
      {" 0x1,*", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string file = "Kopf\r\n" + c.line + "\r\n";
    for (int k = 2; k <= 23; ++k) file += " 000,*\r\n";
    const auto seqs = parsePrinterControlFile(file);
    ASSERT_EQ(seqs.has_value(), c.sequence.has_value()) << c.line;
    if (seqs) {
      EXPECT_EQ((*seqs)[1], *c.sequence) << c.line;
    }
  }
  std::string short23 = "Kopf\n";
  for (int k = 1; k <= 22; ++k) short23 += " 001,*\n";
  EXPECT_FALSE(parsePrinterControlFile(short23)) << "fewer than 24 lines";
  EXPECT_TRUE(parsePrinterControlFile(short23 + " 001,*")) << "24 lines, the last without line end";
}

TEST(PrintJob, StartSequenceOnceThenQualityAndLinesWithCrLf) {
  PrintFixture f;
  ASSERT_TRUE(f.print({keys::kEnter}).printing());  // Near Letter
  // The page-feed choice left item 2 behind, so Enter takes Draft.
  ASSERT_TRUE(f.print({keys::kEnter}).printing());
  ASSERT_EQ(f.mem.printer.jobs.size(), 2u);
  EXPECT_EQ(f.mem.printer.jobs[0].bytes, sequence(1) + sequence(21) + sequence(19) + "\r\nZeile\r\n");
  EXPECT_EQ(f.mem.printer.jobs[1].bytes, sequence(20) + "\r\nZeile\r\n");
  EXPECT_TRUE(f.mem.printer.jobs[0].closed && f.mem.printer.jobs[1].closed);
  EXPECT_EQ(f.mem.printer.jobs[0].title, "Test");
  EXPECT_EQ(f.ctx.block.printerInitialised, 1);
  EXPECT_EQ(f.ctx.block.windowDepth, -1) << "every pop-up's area was restored";
}

TEST(PrintJob, FailedCheckShowsTheMessageAndTheNextJobSendsTheStartAgain) {
  PrintFixture f;
  f.ctx.block.printerInitialised = 1;
  f.mem.printer.notReady = {"LPT1"};
  bool sawMessage = false;
  f.mem.onInput = [&] {
    if (f.row(13).find("FEHLER ! BITTE DRUCKER PRÜFEN") != std::string::npos && f.attrs(13, 40, 40) == "4f")
      sawMessage = true;
  };
  f.mem.key(keys::kEnter);
  const PrintJob failed = printJobStart(f.ctx, "Test");
  EXPECT_FALSE(failed.ready);
  EXPECT_TRUE(sawMessage);
  EXPECT_EQ(f.mem.beeps(), 2) << "the check's beep and the alert box's";
  EXPECT_EQ(f.ctx.block.printerInitialised, 0);
  EXPECT_TRUE(f.mem.printer.jobs.empty());
  f.mem.printer.notReady.clear();
  ASSERT_TRUE(f.print({keys::kEnter}).printing());
  EXPECT_EQ(f.mem.printer.jobs[0].bytes.substr(0, 4), sequence(1) + sequence(21));
}

TEST(PrintJob, TheNotReadyMessageNamesWhatWasTried) {
  struct Case {
    std::string description;  // what the printer says of LPT1
    std::vector<std::string> rows;  // rows 13 to 15, trimmed
  };
  const std::string longPath = "/srv/verein/gemeinsam/drucker/auftraege/abteilung-fussball/saison-2024/DRUCKER.PRN";
  const Case cases[] = {
      {"LPT1 = /dev/lp0", {"FEHLER ! BITTE DRUCKER PRÜFEN", "LPT1 = /dev/lp0", "UND NEU VERSUCHEN ! TASTE ..."}},
      {"CUPS: B\x81ro", {"FEHLER ! BITTE DRUCKER PRÜFEN", "CUPS: Büro", "UND NEU VERSUCHEN ! TASTE ..."}},
      // The box grows to the width of the screen, and a longer target keeps its end.
      {"LPT1 = " + longPath,
       {"FEHLER ! BITTE DRUCKER PRÜFEN", "..." + longPath.substr(longPath.size() - 73), "UND NEU VERSUCHEN ! TASTE ..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    PrintFixture f;
    f.mem.printer.notReady = {"LPT1"};
    f.mem.printer.descriptions = {{"LPT1", c.description}};
    std::vector<std::string> shown;
    f.mem.onInput = [&] {
      shown.clear();
      for (int r = 13; r <= 15; ++r) {
        const std::string row = test::trimmed(f.row(r));
        shown.push_back(row.substr(row.find_first_not_of(' ')));
      }
    };
    f.mem.key(keys::kEnter);
    EXPECT_FALSE(printJobStart(f.ctx, "Test").ready);
    EXPECT_EQ(shown, c.rows);
  }
}

// A job broken off by an error reaches no printer (the platform drops what it
// collected), so a start sequence it carried must go with the next job.
TEST(PrintJob, AJobDroppedByAnErrorLeavesTheStartSequenceToTheNextJob) {
  for (int initialised : {0, 1}) {
    SCOPED_TRACE(initialised);
    PrintFixture f;
    f.ctx.block.printerInitialised = initialised;
    f.mem.key(keys::kEnter);
    ASSERT_TRUE(printJobStart(f.ctx, "Test").printing());
    printerChannel(f.ctx).line("halbe Liste");
    dropPrintJob(f.ctx);
    EXPECT_FALSE(f.mem.printer.jobs[0].closed) << "dropped, never handed to the printer";
    EXPECT_EQ(f.ctx.block.printerInitialised, initialised);
    ASSERT_TRUE(f.print({keys::kEnter}).printing());
    EXPECT_EQ(f.mem.printer.jobs[1].bytes.substr(0, 4) == sequence(1) + sequence(21), initialised == 0);
  }
}

TEST(PrintJob, AbbruchOrEscInTheQualityChoiceOpensNothing) {
  for (const Key& k : {Key("a"), keys::kEsc}) {
    PrintFixture f;
    const CellGrid before = f.mem.console.cells();
    const PrintJob job = f.print({k});
    EXPECT_TRUE(job.ready && job.cancelled);
    EXPECT_TRUE(f.mem.printer.jobs.empty());
    EXPECT_EQ(f.mem.console.cells(), before) << "the pop-up is gone";
    EXPECT_EQ(f.ctx.block.windowDepth, -1);
  }
}

TEST(PrintJob, QualityChoiceStartsWhereThePreviousMenuLeftItsSelection) {
  PrintFixture f;
  f.ctx.menuMemory.selection = 2;
  ASSERT_TRUE(f.print({keys::kEnter}).printing());
  EXPECT_EQ(f.mem.printer.jobs[0].bytes.find(sequence(20)), 4u) << "Draft was highlighted";
}

TEST(PrintJob, PageFeedGoesToTheStandardPrinterOrToTheJobsOwnDestination) {
  for (bool own : {false, true}) {
    PrintFixture f;
    f.ctx.block.configTexts[2] = "LPT2";
    if (own) f.mem.printer.ownPageFeed = {"LPT2"};
    f.mem.keys({keys::kEnter, "s"});
    ASSERT_TRUE(printJobStart(f.ctx, "Test").printing());
    printJobEnd(f.ctx);
    ASSERT_EQ(f.mem.printer.jobs.size(), 2u);
    EXPECT_EQ(f.mem.printer.jobs[1].device, own ? "LPT2" : "LPT1");
    EXPECT_EQ(f.mem.printer.jobs[1].bytes, "\f\r\n");
  }
}

TEST(PrintJob, MissingOrDamagedControlFileShowsRow25AndEndsTheModule) {
  for (const std::string& content : {std::string(), std::string("Kopf\r\n 999,*\r\n")}) {
    PrintFixture f;
    if (content.empty()) std::filesystem::remove(f.dir.path() / "DRUCKER.STR");
    else f.dir.write("DRUCKER.STR", content);
    std::string message;
    f.mem.onInput = [&] { message = f.row(25, 12, 71); };
    f.mem.key("x");
    EXPECT_THROW(printJobStart(f.ctx, "Test"), LeaveModule);
    EXPECT_EQ(message, " DRUCKER-DATEI [DRUCKER.STR] NICHT GEFUNDEN ! Taste ... " + std::string(4, ' '));
    EXPECT_EQ(f.row(25, 12, 71), std::string(60, ' '));
    EXPECT_TRUE(f.mem.printer.jobs.empty());
  }
}

TEST(PrintJob, ALongControlFileNameIsShortenedSoThatTheMessageEndsOnTheScreen) {
  struct Case {
    std::string name, shown;
  };
  const Case cases[] = {
      {"FEHLT.STR", "FEHLT.STR"},
      {"steuer/EPSON-LQ-850X.STR", "steuer/EPSON-LQ-850X.STR"},  // 24 characters fit
      {"/home/verein/drucker/steuerdateien/EPSON-LQ-850.STR", "...eien/EPSON-LQ-850.STR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintFixture f;
    f.ctx.block.configTexts[3] = c.name;
    std::string message;
    f.mem.onInput = [&] { message = f.row(25, 12, 80); };
    f.mem.key("x");
    EXPECT_THROW(printJobStart(f.ctx, "Test"), LeaveModule);
    // It ends in column 80 at the latest.
    EXPECT_EQ(test::trimmed(message), " DRUCKER-DATEI [" + c.shown + "] NICHT GEFUNDEN ! Taste ...");
    EXPECT_EQ(f.row(25, 12, 80), std::string(69, ' ')) << "all of it cleared";
  }
}

TEST(PrintJob, AWriteThatFailsReachesTheErrorHandlerWithItsNumber) {
  PrintFixture f;
  f.mem.printer.failWritesWith = 27;
  f.mem.key(keys::kEnter);
  try {
    printJobStart(f.ctx, "Test");
    FAIL() << "the start sequence was written";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 27);
  }
}

}  // namespace
}  // namespace tabulon
