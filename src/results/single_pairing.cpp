#include "results/single_pairing.h"

#include <optional>

#include "framework/background.h"
#include "framework/lists.h"
#include "framework/menus.h"
#include "framework/numeric_template.h"
#include "framework/screen.h"
#include "platform/cp437.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

const std::uint8_t kBlackOnGrey = makeAttr(0, 7);
constexpr int kPairingRow = 11;
constexpr int kMessageTop = 13;

struct Pairing {
  int home = 0, guest = 0;
};

// Short name (7 wide) and a blank, then the long name: the list shows from the ninth
// character, which is the long name.
std::vector<std::string> teamEntries(const SeasonData& s) {
  std::vector<std::string> entries;
  for (int t = 1; t <= s.teamCount; ++t) entries.push_back(s.team(t).shortName + " " + s.team(t).longName);
  return entries;
}

void drawWindow(Context& ctx, const SeasonData& s) {
  Console& con = ctx.console();
  raisedBox(ctx, 3, 4, 22, 77);
  shadow(ctx, 3, 4, 72, 18);
  con.print(5, 33, "Bitte geben Sie die gewünschte Spiel-"_cp, kBlackOnGrey);
  con.print(6, 33, "paarung mit Heim- und Gastmannschaft an", kBlackOnGrey);
  con.print(8, 33, "SAISON " + seasonSuffix(s), normalAttr(ctx));
  raisedBox(ctx, 10, 32, 12, 76);
}

// Home team, then guest team; Esc in the guest choice goes back to the home choice.
// nullopt after Esc in the home choice.
std::optional<Pairing> choosePairing(Context& ctx, const SeasonData& s, PickListRequest& list) {
  for (;;) {
    list.selected = 1;
    pickList(ctx, list);
    if (list.cancelled) return std::nullopt;
    const int home = list.selected;
    ctx.console().print(kPairingRow, 33, s.team(home).longName, highlightAttr(ctx));
    ctx.console().print(kPairingRow, 54, "-", kBlackOnGrey);
    for (;;) {
      list.selected = home;
      pickList(ctx, list);
      if (list.cancelled) break;
      if (list.selected == home) {
        warningBeep(ctx);
        continue;
      }
      ctx.console().print(kPairingRow, 56, s.team(list.selected).longName, highlightAttr(ctx));
      return Pairing{home, list.selected};
    }
  }
}

void message(Context& ctx, std::array<std::string, 3> lines) {
  MessageBoxRequest box;
  box.lines = std::move(lines);
  box.topRow = kMessageTop;
  messageBox(ctx, box);
}

void scoreBox(Context& ctx, int left, int goals) {
  raisedBox(ctx, 13, left, 15, left + 5);
  ctx.console().print(14, left + 2, formatTemplate("##", {static_cast<double>(goals)}), kBlackOnGrey);
}

void showPairing(Context& ctx, const SeasonData& s, Pairing p) {
  const int day = s.findMatchDay(p.home, p.guest);
  if (day == 0) {
    // Only a faulty plan lacks a pairing; there is no match day to name.
    message(ctx, {"Diese Paarung fehlt im", "Spielplan der Saison !", "Taste ..."});
    return;
  }
  ctx.console().print(8, 48, formatTemplate("\xFE ##. Spieltag am &", {static_cast<double>(day), s.matchDayDate(day)}),
                      normalAttr(ctx));
  const std::string& result = s.result(p.home, p.guest);
  if (result.empty()) {
    message(ctx, {"Das Ergebnis liegt", "(noch) nicht vor !", "Taste ..."});
    return;
  }
  scoreBox(ctx, 47, homeGoals(result));
  ctx.console().print(14, 54, ":", kBlackOnGrey);
  scoreBox(ctx, 56, guestGoals(result));
}

// " Weitere Ausgabe " gives true; " Beenden " and Esc false.
bool anotherPairing(Context& ctx) {
  static constexpr MenuItem kItems[] = {{" Weitere Ausgabe ", 'W', ""}, {" Beenden         ", 'B', ""}};
  MenuRequest menu;
  setMenuItems(menu, kItems);
  menu.topRow = 17;
  menu.itemColumn = 45;
  menu.selection = 1;
  popupMenu(ctx, menu);
  return menu.selection == 1;
}

}  // namespace

OutputExit singlePairing(ResultsModule& m) {
  Context& ctx = m.ctx;
  const SeasonData& s = m.season;
  backgroundRedraw(ctx);
  // One list for the whole function: its view stays where the last choice left it.
  PickListRequest list;
  list.entries = teamEntries(s);
  for (;;) {
    drawWindow(ctx, s);
    const std::optional<Pairing> p = choosePairing(ctx, s, list);
    if (!p) return OutputExit::Menu;
    showPairing(ctx, s, *p);
    if (!anotherPairing(ctx)) return OutputExit::Menu;
  }
}

}  // namespace tabulon
