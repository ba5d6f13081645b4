// Runs a program of the tests' own (cupsd, lpadmin, pdftotext) without a shell.
#pragma once
#include <string>
#include <vector>

namespace tabulon::test {

// args[0] is the program's path; its input and output go to /dev/null. The exit
// status, or -1 when it could not run or did not exit.
int runQuietly(const std::vector<std::string>& args);

}  // namespace tabulon::test
