/*
 * Runs two build commands through the same steps: check the arguments, read the source, parse it,
 * then either list the parse errors or turn the result into bytes and swap it in for the output.
 * Both share readWhole and replaceWhole and keep no state between calls. The output is not touched
 * until parsing has succeeded, so a source with errors leaves an existing output as it was.
 */
#include "help/make_help.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>

#include "help/help_source.h"
#include "help/manual_source.h"

namespace tabulon::help {
namespace {

constexpr const char* kUsage =
    "usage: make_help SOURCE OUTPUT\n"
    "Builds the help file (66-byte CP437 records) from its UTF-8 source text.\n";

bool readWhole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buf;
  // For an empty file this sets the fail state on buf, not on in, so an empty source still counts
  // as read and is left to the parser.
  buf << in.rdbuf();
  text = buf.str();
  return !in.bad();
}

// Writes bytes to a temporary file beside `path` and renames it over `path`, so that
// readers see either the old file or the complete new one.
bool replaceWhole(const std::string& path, const std::string& bytes, std::string& why) {
  // The temporary file must lie in the same directory as path, because rename cannot cross file
  // systems.
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  // The mask can only be read by setting it, hence the second call that puts it back. mkstemp
  // creates the file with mode 0600; the fchmod gives it the mode of an ordinarily created file,
  // for example 0644 with mask 022.
  mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
  // write may take fewer bytes than offered, so done moves on by what was taken; an interrupted
  // call is simply repeated.
  for (std::size_t done = 0; ok && done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false; else done += static_cast<std::size_t>(n);
  }
  if (!ok) why = std::strerror(errno);
  // A failed close can be the first sign of lost data, so it prevents the rename. An earlier error
  // keeps its own text in why.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = std::strerror(errno);
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = std::strerror(errno);
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

int runMakeHelp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kUsage;
    return 0;
  }
  if (args.size() != 2) {
    err << kUsage;
    return 2;
  }
  const std::string& sourcePath = args[0];
  const std::string& outputPath = args[1];

  std::string source;
  // Cleared so that an old errno value is not reported as the reason when the stream sets none.
  errno = 0;
  if (!readWhole(sourcePath, source)) {
    err << "make_help: cannot read " << sourcePath;
    if (errno != 0) err << ": " << std::strerror(errno);
    err << "\n";
    return 1;
  }
  ParsedHelp parsed = parseHelpSource(source);
  if (!parsed.errors.empty()) {
    for (const auto& e : parsed.errors) {
      err << sourcePath << ":";
      // An error without a positive line number is printed with the file name alone.
      if (e.line > 0) err << e.line << ":";
      err << " " << e.message << "\n";
    }
    err << "make_help: " << parsed.errors.size() << " error(s), " << outputPath
        << " not written\n";
    return 1;
  }
  std::string bytes = helpFileBytes(parsed.topics);
  std::string why;
  if (!replaceWhole(outputPath, bytes, why)) {
    err << "make_help: cannot write " << outputPath << ": " << why << "\n";
    return 1;
  }
  out << "make_help: " << outputPath << ": " << parsed.topics.size() << " topics, "
      << bytes.size() / kRecordSize << " records\n";
  return 0;
}

int runMakeManual(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr const char* kManualUsage =
      "usage: make_manual SOURCE OUTPUT\n"
      "Builds the manual HANDBUCH.DOK (CP437, CR LF) from its UTF-8 source text.\n";
  if (args.size() == 1 && args[0] == "--help") {
    out << kManualUsage;
    return 0;
  }
  if (args.size() != 2) {
    err << kManualUsage;
    return 2;
  }
  std::string source;
  errno = 0;
  if (!readWhole(args[0], source)) {
    err << "make_manual: cannot read " << args[0];
    if (errno != 0) err << ": " << std::strerror(errno);
    err << "\n";
    return 1;
  }
  ParsedManual parsed = parseManualSource(source);
  if (!parsed.errors.empty()) {
    for (const auto& e : parsed.errors) err << args[0] << ":" << e.line << ": " << e.message << "\n";
    err << "make_manual: " << parsed.errors.size() << " error(s), " << args[1] << " not written\n";
    return 1;
  }
  std::string why;
  if (!replaceWhole(args[1], manualFileBytes(parsed.chapters), why)) {
    err << "make_manual: cannot write " << args[1] << ": " << why << "\n";
    return 1;
  }
  out << "make_manual: " << args[1] << ": " << parsed.chapters.size() << " chapters\n";
  return 0;
}

}  // namespace tabulon::help
