// " Saison-Info ": the season's notes in a text window of 14 lines of 60 characters,
// one text field per line, saved whole into DATEN/INFO + suffix.
//
//   characters, ← → Pos1 End, Backspace, Entf, Einfg   as in every text field
//   Enter, Tab, ↓     the next line        Shift+Tab, ↑   the line above
//   Esc               back to the season list; with changes not saved the question
//                     " Speichern " / " Verwerfen " / " Zurück " first
// A save that fails (the file changed on disk meanwhile, a write error) says so and
// keeps the text in the window.
#pragma once
#include "deductions/ip_module.h"

namespace tabulon {

void editSeasonNotes(IpModule& m);

}  // namespace tabulon
