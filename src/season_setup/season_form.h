// The form of a season's four values: starting year, league extension, team count,
// points rule. Its fields are edited in turn: Enter, Tab and ↓ go to the next, ↑ and
// Shift+Tab to the one before, and Enter in the last one closes the form once every
// value and the form's own check pass; a field's value is checked when it is left.
#pragma once
#include <functional>
#include <string>

#include "season/season_setup.h"
#include "season_setup/setup_module.h"

namespace tabulon {

struct SeasonFormRequest {
  const char* title = " NEUE SAISON ";
  NewSeasonValues values;
  // Editing a season: the year and the extension name its file and stay.
  bool nameFixed = false;
  // Results are entered: the team count and the points rule stay; a change of either
  // is refused with a message.
  bool countAndRuleFixed = false;
  // Run at the last Enter: "" closes the form, else the message and the form goes on
  // at the year (an existing season of that name, say).
  std::function<std::string(const NewSeasonValues&)> finalCheck;
};

// True when the form was closed by its last Enter (values hold what was typed), false
// after Esc (values as on entry).
bool seasonForm(Context& ctx, SeasonFormRequest& req);

}  // namespace tabulon
