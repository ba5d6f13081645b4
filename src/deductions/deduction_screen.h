// " Punktabzug ": the season's point deductions as a list, added, changed and removed
// on the screen and saved whole into DATEN/ABZG + suffix.
//
// The list stands in rows 7-21 (15 lines, scrolling), the command bar on row 25:
//   ↑ ↓       the deduction above / below
//   Neu       the team from the team chooser, then the form
//   Ändern    the form of the highlighted deduction
//   Löschen   removes the highlighted deduction
//   Speichern writes the list whole (not over a file another program changed)
//   Zurück, Esc   back to the season list; with changes not saved first the question
//             " Speichern " / " Verwerfen " / " Zurück "
// The form: points (1-99), first match day (1-2N-2) and reason (40 characters), one
// text field each. Enter, Tab and ↓ go to the next field, Shift+Tab and ↑ back; a
// field is left only with a valid value (else a message, and the field keeps the
// focus); Enter on the reason takes the form; Esc drops it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "deductions/ip_module.h"
#include "season/point_deductions.h"

namespace tabulon {

// One line of the list: long name, points, first match day, reason.
std::string deductionListLine(const SeasonData& season, const PointDeduction& d);

// Runs the screen until it is left; the season list follows.
void editDeductions(IpModule& m);

}  // namespace tabulon
