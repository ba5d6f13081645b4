// Printing a list: the printer control file with its 23 control sequences, and the
// print job around every printed list (status check, print quality, start sequence,
// page feed).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/context.h"

namespace tabulon {

inline constexpr int kPrinterSequences = 23;
// Sequence k at index k (1..23).
using PrinterSequences = std::array<std::string, kPrinterSequences + 1>;

// Sequences that the screens use.
namespace seq {
constexpr int kStart1 = 1, kStart2 = 21;
constexpr int kNearLetter = 19, kDraft = 20;
constexpr int kWideOn = 8, kWideOff = 9;
constexpr int kMatchDayHeadOn = 14, kMatchDayHeadOff = 15;
}  // namespace seq

// A header line, then one line per sequence: a lead character, then three-character
// decimal values each followed by a separator (at positions 2, 6, 10, ...) up to the
// first "*". nullopt for fewer than 24 lines or a value that is no byte.
std::optional<PrinterSequences> parsePrinterControlFile(std::string_view bytes);

// Loads configTexts[3] into ctx.printer.sequences. A missing or damaged file gives the
// message on row 25, a wait for a key, and then ends the module (throws LeaveModule).
void readPrinterControlFile(Context& ctx);

struct PrintJob {
  bool ready = false;      // false: the printer was not ready (the user was told)
  bool cancelled = false;  // the user left the quality choice
  bool printing() const { return ready && !cancelled; }
};

// Status check (where it fails, the message names what was tried: "LPT1 = /dev/lp0",
// "CUPS: Büro"), control file, quality choice; on success the printer channel is open
// and the start sequence (first job since the system started, or after a failed
// check) and the quality sequence with a line end are sent. `title` names the job
// where a spooler shows one.
PrintJob printJobStart(Context& ctx, const std::string& title);

// The open printer channel. Pre: a successful printJobStart. Control sequences go
// through its control(), never write(): a printer that takes text goes without them.
OutputChannel& printerChannel(Context& ctx);

// Control sequence k (1..23) as loaded by the last print-job start.
const std::string& printerSequence(const Context& ctx, int k);

// Closes the printer channel and offers the page feed.
void printJobEnd(Context& ctx);

// Closes the printer channel of a job that the screen decided not to print after
// the start (only the start and quality sequences go out); no page feed.
void printJobAbandon(Context& ctx);

// Drops the running job, if any, without printing it (a job broken off by an error).
// A start sequence it carried goes with the next job instead.
void dropPrintJob(Context& ctx);

}  // namespace tabulon
