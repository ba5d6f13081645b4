#include "world_cup/world_cup_menu.h"

#include "season/group_table.h"
#include "season/tournament_rules.h"

namespace tabulon {

std::vector<WorldCupMenuEntry> worldCupMenu(const Tournament& t) {
  std::vector<WorldCupMenuEntry> menu;
  int groups = -1, later = -1;
  bool knockout = false;
  for (std::size_t i = 0; i < t.stages.size(); ++i) {
    const StageKind kind = t.stages[i].kind;
    if (kind == StageKind::Groups && groups < 0) groups = static_cast<int>(i);
    if (kind == StageKind::Knockout) knockout = true;
    if ((kind == StageKind::SecondGroups || kind == StageKind::FinalGroup) && later < 0) later = static_cast<int>(i);
  }
  if (groups >= 0) menu.push_back({WorldCupItem::Groups, groups, " Gruppen            ", 'G', "wmgruppen"});
  if (groups >= 0 && rulesOf(t).thirdsQualifying > 0)
    menu.push_back({WorldCupItem::Thirds, groups, " GruppenDritte      ", 'D', "wmdritte"});
  if (later >= 0)
    menu.push_back({WorldCupItem::FinalRound, later,
                    t.stages[static_cast<std::size_t>(later)].kind == StageKind::FinalGroup ? " Finalrunde         "
                                                                                            : " Zweite Finalrunde  ",
                    'F', "wmfinal"});
  menu.push_back({WorldCupItem::Schedule, -1, " Spielplan          ", 'S', "wmspielplan"});
  if (knockout) menu.push_back({WorldCupItem::Bracket, -1, " K.-o.-Runde        ", 'K', "wmko"});
  menu.push_back({WorldCupItem::Scorers, -1, " Torschützen        ", 'T', "wmtore"});
  menu.push_back({WorldCupItem::Entry, -1, " Eingabe            ", 'E', "wmeingabe"});
  menu.push_back({WorldCupItem::New, -1, " Neu                ", 'N', "wmneu"});
  menu.push_back({WorldCupItem::Load, -1, " Laden              ", 'L', "wm"});
  menu.push_back({WorldCupItem::Leave, -1, " Beenden            ", 'B', "wm"});
  return menu;
}

}  // namespace tabulon
