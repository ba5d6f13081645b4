// CUPS queues as printers, through libcups (no command line is ever run): the state
// of a queue, and one raw job per print job. An empty queue name stands for the CUPS
// default destination (LPDEST, PRINTER, lpoptions, then the server's default). The
// server is the one libcups finds (CUPS_SERVER, client.conf, the local socket).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer_port.h"

namespace tabulon {

struct CupsQueueState {
  int state = 3;  // printer-state: 3 idle, 4 processing, 5 stopped
  bool accepting = true;
  std::vector<std::string> reasons;  // printer-state-reasons
};

// A queue prints now unless it is stopped or refuses jobs, or one of its reasons says
// the paper is out (media-empty, media-needed), it is offline, or ends in "-error".
bool cupsQueueReady(const CupsQueueState& queue);

// A name CUPS can have for a queue: printable, without blank, "/" or "#".
bool validCupsQueueName(std::string_view name);

// The queue's state; nullopt where there is no server, no such queue, or no default
// destination.
std::optional<CupsQueueState> cupsQueueState(const std::string& queue);

// Creates a raw job titled `title` on the queue; its document is what the stream gets,
// and close() hands it to the printer. A stream dropped without close() cancels the
// job. Fails with Error 25 when the job cannot be made.
std::unique_ptr<PrinterStream> openCupsJob(const std::string& queue, const std::string& title);

}  // namespace tabulon
