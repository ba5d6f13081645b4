#include "platform/cups_printer.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include "platform/errors.h"

namespace tabulon {

namespace {

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;

struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// Long enough for a server on another machine, short enough that a print dialog
// never seems to hang.
constexpr int kConnectMillis = 5000;

Http connectServer() {
  // libcups keeps the server it found; look again, so that a changed CUPS_SERVER or
  // client.conf counts at the next print.
  cupsSetServer(nullptr);
  return Http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMillis, nullptr));
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The queue a job goes to: `queue` itself, or the name of the default destination.
std::optional<std::string> queueName(http_t* http, const std::string& queue) {
  if (!queue.empty()) {
    if (!validCupsQueueName(queue)) return std::nullopt;
    return queue;
  }
  cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
  if (!dest) return std::nullopt;
  std::optional<std::string> name;
  if (dest->name && validCupsQueueName(dest->name)) name = dest->name;
  cupsFreeDests(1, dest);
  return name;
}

class CupsJob final : public PrinterStream {
 public:
  CupsJob(Http http, std::string queue, int jobId) : http_(std::move(http)), queue_(std::move(queue)), jobId_(jobId) {}
  ~CupsJob() override {
    if (finished_) return;
    // The document request is half sent: drop it and cancel the job on a fresh line.
    http_.reset();
    if (Http http = connectServer()) cupsCancelJob2(http.get(), queue_.c_str(), jobId_, 0);
  }
  // Opens the job's one document; false when the server refuses it.
  bool startDocument(const std::string& title) {
    return cupsStartDocument(http_.get(), queue_.c_str(), jobId_, title.c_str(), CUPS_FORMAT_RAW, 1) ==
           HTTP_STATUS_CONTINUE;
  }
  void write(std::string_view bytes) override {
    if (finished_) throw Error(errc::kDeviceNotReady, queue_);
    if (bytes.empty()) return;
    if (cupsWriteRequestData(http_.get(), bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
      throw Error(errc::kDeviceNotReady, queue_ + ": " + cupsLastErrorString());
  }
  void close() override {
    if (finished_) return;
    finished_ = true;
    const ipp_status_t status = cupsFinishDocument(http_.get(), queue_.c_str());
    http_.reset();
    if (status > IPP_STATUS_OK_CONFLICTING) throw Error(errc::kDeviceNotReady, queue_ + ": " + cupsLastErrorString());
  }

 private:
  Http http_;
  std::string queue_;
  int jobId_;
  bool finished_ = false;
};

}  // namespace

bool cupsQueueReady(const CupsQueueState& queue) {
  if (queue.state == IPP_PSTATE_STOPPED || !queue.accepting) return false;
  for (const std::string& reason : queue.reasons) {
    if (startsWith(reason, "media-empty") || startsWith(reason, "media-needed") || startsWith(reason, "offline") ||
        endsWith(reason, "-error"))
      return false;
  }
  return true;
}

bool validCupsQueueName(std::string_view name) {
  if (name.empty() || name.size() > 127) return false;
  for (unsigned char c : name)
    if (c <= ' ' || c >= 127 || c == '/' || c == '#') return false;
  return true;
}

std::optional<CupsQueueState> cupsQueueState(const std::string& queue) {
  Http http = connectServer();
  if (!http) return std::nullopt;
  const std::optional<std::string> name = queueName(http.get(), queue);
  if (!name) return std::nullopt;

  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   name->c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons", "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kWanted);
  const Ipp response(cupsDoRequest(http.get(), request, "/"));  // frees the request
  if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING) return std::nullopt;

  CupsQueueState s;
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM)) s.state = ippGetInteger(a, 0);
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
    s.accepting = ippGetBoolean(a, 0) != 0;
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD)) {
    for (int i = 0; i < ippGetCount(a); ++i)
      if (const char* r = ippGetString(a, i, nullptr)) s.reasons.emplace_back(r);
  }
  return s;
}

std::unique_ptr<PrinterStream> openCupsJob(const std::string& queue, const std::string& title) {
  Http http = connectServer();
  if (!http) throw Error(errc::kDeviceNotReady, "cups: no server");
  const std::optional<std::string> name = queueName(http.get(), queue);
  if (!name) throw Error(errc::kDeviceNotReady, "cups: no such queue");
  const int jobId = cupsCreateJob(http.get(), name->c_str(), title.c_str(), 0, nullptr);
  if (jobId == 0) throw Error(errc::kDeviceNotReady, *name + ": " + cupsLastErrorString());
  auto job = std::make_unique<CupsJob>(std::move(http), *name, jobId);
  // A job that cannot take its document is cancelled as the stream goes.
  if (!job->startDocument(title))
    throw Error(errc::kDeviceNotReady, *name + ": " + cupsLastErrorString());
  return job;
}

}  // namespace tabulon
