// A text export (MATR, PLAN, TABL + season suffix): its lines written whole into the
// working directory, and a message box that names the file.
#pragma once
#include <string>
#include <vector>

#include "framework/context.h"

namespace tabulon {

// Writes the lines, each with CR LF, into `fileName` in the working directory,
// replacing the file whole or not at all (a failure is an Error), then shows
// "<what> wurde in der" / "Textdatei <fileName> " / "gespeichert. Taste ..." and
// waits for a key. `what` is e.g. "Der Spielplan".
void saveTextExport(Context& ctx, const std::string& fileName, const std::string& what,
                    const std::vector<std::string>& lines);

}  // namespace tabulon
