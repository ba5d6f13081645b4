// A text export (MATR, PLAN, TABL, STAT, GESA + season suffix): its lines written whole into the
// working directory, and a message box that names the file.
#pragma once
#include <string>
#include <vector>

#include "framework/context.h"

namespace tabulon {

// KONFIG.DAT entry 10, number 1: the text exports in UTF-8 rather than code page 437
// (which other programs of the system read), for editors and spreadsheets.
bool utf8TextExports(const Context& ctx);

// A line as the file holds it: unchanged in code page 437; in UTF-8 with the code-255
// fillers as blanks and every other character in its Unicode form (box characters
// included).
std::string textExportLine(const std::string& cp437Line, bool utf8);

// Writes the lines, each with CR LF, into `fileName` in the working directory,
// replacing the file whole or not at all (a failure is an Error), then shows
// "<what> wurde in der" / "Textdatei <fileName> " / "gespeichert. Taste ..." and
// waits for a key. `what` is e.g. "Der Spielplan".
void saveTextExport(Context& ctx, const std::string& fileName, const std::string& what,
                    const std::vector<std::string>& lines);

}  // namespace tabulon
