#include "entry/entry_form.h"

#include <algorithm>

namespace tabulon {

EntryForm entryForm(const SeasonData& season, int md) {
  EntryForm form;
  form.matchDay = md;
  const int n = season.teamCount;
  int firstOpen = -1;
  for (int s = 1; s + 1 <= n; s += 2) {
    EntryPairing p;
    p.home = season.fixture(md, s);
    p.guest = season.fixture(md, s + 1);
    p.result = season.result(p.home, p.guest);
    if (auto goals = goalDigitsOf(p.result)) {
      p.startHome = goals->first;
      p.startGuest = goals->second;
    }
    p.homeGoals = p.startHome;
    p.guestGoals = p.startGuest;
    if (firstOpen < 0 && (p.result.empty() || p.marked())) firstOpen = static_cast<int>(form.pairings.size());
    form.pairings.push_back(std::move(p));
  }
  form.current = std::max(firstOpen, 0);
  return form;
}

FormKey handleFormKey(EntryForm& form, const Key& key) {
  GoalCursor cursor{form.current, form.field, form.fresh};
  const FormKey used = handleGoalKey(cursor, static_cast<int>(form.pairings.size()),
                                     [&form](int i) -> GoalFields& { return form.pairings[static_cast<std::size_t>(i)]; },
                                     key);
  form.current = cursor.current;
  form.field = cursor.field;
  form.fresh = cursor.fresh;
  return used;
}

void clearCurrentPairing(EntryForm& form) {
  if (form.pairings.empty()) return;
  GoalCursor cursor{form.current, form.field, form.fresh};
  clearGoalLine(cursor, form.pairings[static_cast<std::size_t>(form.current)]);
  form.field = cursor.field;
  form.fresh = cursor.fresh;
}

bool hasChanges(const EntryForm& form) {
  return std::any_of(form.pairings.begin(), form.pairings.end(), [](const EntryPairing& p) { return p.edited(); });
}

std::optional<int> firstHalfTyped(const EntryForm& form) {
  for (std::size_t i = 0; i < form.pairings.size(); ++i)
    if (form.pairings[i].halfTyped()) return static_cast<int>(i);
  return std::nullopt;
}

void applyForm(const EntryForm& form, SeasonData& season) {
  for (const EntryPairing& p : form.pairings)
    if (p.edited()) season.result(p.home, p.guest) = goalResultText(p);
}

bool matchDayAsRead(const EntryForm& form, const SeasonData& now) {
  if (now.teamCount != 2 * static_cast<int>(form.pairings.size()) || form.matchDay < 1 ||
      form.matchDay > now.matchDayCount())
    return false;
  for (std::size_t i = 0; i < form.pairings.size(); ++i) {
    const EntryPairing& p = form.pairings[i];
    const int slot = 2 * static_cast<int>(i) + 1;
    if (now.fixture(form.matchDay, slot) != p.home || now.fixture(form.matchDay, slot + 1) != p.guest) return false;
    if (now.result(p.home, p.guest) != p.result) return false;
  }
  return true;
}

}  // namespace tabulon
