// The results of one match day as the user types them: two goal fields per pairing,
// the field with the cursor, and what the typing changes in the season. No screen
// here; the entry screen draws the form and hands it the keys. The keys and the
// fields are the framework's (goal_fields.h), which TOTO's tips share.
//
// Leaving a field commits nothing: a pairing is checked only when the match day is
// saved (both goal fields typed, or both empty).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/goal_fields.h"
#include "platform/keys.h"
#include "season/season_data.h"

namespace tabulon {

// The goal fields start from `result`; cleared means " Löschen " made it a match
// without result.
struct EntryPairing : GoalFields {
  int home = 0, guest = 0;  // team numbers
  std::string result;       // the result the season holds, as it is

  // Typed over, corrected or cleared: only such a pairing changes the season. Clearing
  // a match that has no result changes nothing.
  bool edited() const { return (cleared && !result.empty()) || typedOver(); }
  // The season holds a result that the goal fields cannot show (100:0, -1:2, 1:1:1 in
  // a hand-edited file), and it is untouched: the fields show the marker "%:%" until
  // digits replace it or " Löschen " clears it.
  bool marked() const { return !result.empty() && startHome.empty() && !edited(); }
};

struct EntryForm {
  int matchDay = 0;
  std::vector<EntryPairing> pairings;  // in slot order
  int current = 0;                     // index of the pairing with the cursor
  GoalField field = GoalField::Home;
  // The cursor has just come into its field: the first digit typed replaces what the
  // field holds, so a result is typed over as it stands.
  bool fresh = true;
};

// The pairings of match day `md` with their results; the cursor in the home field of
// the first pairing without a result or with one the fields cannot show, else of the
// first pairing.
EntryForm entryForm(const SeasonData& season, int md);

// The keys of handleGoalKey, one pairing a line.
FormKey handleFormKey(EntryForm& form, const Key& key);

// " Löschen ": the pairing with the cursor becomes a match without result.
void clearCurrentPairing(EntryForm& form);

bool hasChanges(const EntryForm& form);

// The first pairing (index) with one goal field typed and the other empty.
std::optional<int> firstHalfTyped(const EntryForm& form);

// The season with the form's edited pairings in it; every other item as it was.
// Pre: no pairing half typed.
void applyForm(const EntryForm& form, SeasonData& season);

// True when `now` (the season as another program left its file) holds this match day
// as the form read it: the same teams in the same slots, every result as it was. The
// typed results may then go into `now` with applyForm, whatever else changed.
bool matchDayAsRead(const EntryForm& form, const SeasonData& now);

}  // namespace tabulon
