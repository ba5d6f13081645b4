// The command that turns the help source into TABULON.DOK.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace tabulon::help {

// make_help SOURCE OUTPUT. Writes OUTPUT whole (temporary file, then rename) or, on
// any problem in the source, not at all. Returns the exit status: 0 written,
// 1 refused or failed, 2 wrong usage.
int runMakeHelp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// make_manual SOURCE OUTPUT: the manual HANDBUCH.DOK from its source, likewise.
int runMakeManual(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tabulon::help
