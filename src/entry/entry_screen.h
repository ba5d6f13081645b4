// E's screens: the match-day chooser and the entry screen of one match day.
#pragma once
#include "entry/entry_module.h"

namespace tabulon {

// R's match-day list by number, all match days, entry `preselected` highlighted.
// Returns the chosen match day, 0 after Esc.
int chooseEntryMatchDay(EntryModule& m, int preselected);

// How the entry screen ends: back to the match-day chooser, highlighting
// nextMatchDay, or out of E to TABULON.
enum class EntryExit { Chooser, Menu };
struct EntryOutcome {
  EntryExit exit = EntryExit::Chooser;
  int nextMatchDay = 1;
};

// The entry screen of match day `md` until the user leaves it. Leaving with unsaved
// results (Esc, " Spieltag ", " Menü ", Ctrl+C) first asks " Speichern " /
// " Verwerfen " / " Zurück ". After a save the chooser follows on the first match day that still
// lacks a result.
// Pre: the season is loaded and complete; m.asRead holds its file's bytes.
EntryOutcome enterResults(EntryModule& m, int md);

}  // namespace tabulon
