#include "prediction_game/players_screen.h"

#include <algorithm>
#include <array>

#include "framework/list_edit_screen.h"
#include "framework/lists.h"
#include "framework/menus.h"
#include "framework/numeric_template.h"
#include "framework/output_screen.h"
#include "framework/padding.h"
#include "framework/screen.h"
#include "framework/text_field.h"
#include "platform/cp437.h"
#include "prediction_game/round_file.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kHeadingRow = 3, kHeaderRow = 5, kFirstRow = 7, kVisible = 15, kLineColumn = 5;

enum BarItem { kUp = 1, kDown, kNew, kRename, kRemove, kBonus, kSave, kBack };
constexpr std::array<MenuItem, 8> kBar{{
    {" ↑ ", '\x18', ""},
    {" ↓ ", '\x19', ""},
    {" Neu ", 'N', ""},
    {" Ändern ", '\x8e', ""},
    {" Löschen ", 'L', ""},
    {" Bonustipp ", 'B', ""},
    {" Speichern ", 'S', ""},
    {" Zurück ", 'Z', ""},
}};
constexpr std::array<int, 8> kBarColumns{3, 7, 11, 17, 26, 36, 48, 60};

struct PlayersScreen {
  TotoModule& m;
  TipRound edit;
  int selected = 0;  // 0-based; meaningless while there is no player
  int first = 0;

  Context& ctx() const { return m.ctx; }
  bool changed() const { return edit != m.round; }
  int count() const { return static_cast<int>(edit.players.size()); }
};

std::string bonusText(const TotoModule& m, int team) {
  const auto& teams = m.schedule.teams;
  return team >= 1 && team <= static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(team - 1)] : "-";
}

void draw(PlayersScreen& s) {
  Context& ctx = s.ctx();
  Console& con = ctx.console();
  const std::uint8_t text = makeAttr(0, 7);
  drawOutputFrame(ctx);
  con.print(kHeadingRow, 4, "Tipprunde   " + s.m.schedule.title, text);
  con.print(kHeaderRow, kLineColumn, " Nr.  Mitspieler             Bonustipp " + s.m.schedule.bonusWhat, makeAttr(15, 7));
  con.print(kHeaderRow + 1, kLineColumn, std::string(70, '\xC4'), text);
  const int count = s.count();
  if (s.selected >= count) s.selected = std::max(0, count - 1);
  if (s.selected < s.first) s.first = s.selected;
  if (s.selected >= s.first + kVisible) s.first = s.selected - kVisible + 1;
  for (int i = 0; i < kVisible && s.first + i < count; ++i) {
    const int e = s.first + i;
    const TipPlayer& p = s.edit.players[static_cast<std::size_t>(e)];
    const std::string line = formatTemplate(" ##.  &   &", {double(e + 1), padded(p.name, 20), bonusText(s.m, p.bonusTeam)});
    con.print(kFirstRow + i, kLineColumn, padded(line, 70), e == s.selected ? highlightAttr(ctx) : text);
  }
  if (count == 0) con.print(kFirstRow, kLineColumn, " Noch keine Mitspieler. N: neuer Mitspieler", text);
  con.print(22, kLineColumn,
            std::to_string(count) + " Mitspieler   " +
                (s.m.schedule.bonusOpen ? std::string("Bonustipps bis zum ersten Ergebnis")
                                        : std::string("Bonustipps: ") + (s.m.overTournament ? "das Turnier" : "die Saison") +
                                              " hat schon begonnen"),
            text);
  if (s.changed()) con.print(23, 66, "[ Geändert ]"_cp, makeAttr(4, 7));
}

// The name form: a new player's name, or player `except`'s (1..) new one. nullopt
// after Esc. A name that is empty or another player's is refused in the field.
std::optional<std::string> nameForm(PlayersScreen& s, const std::string& name, int except) {
  const auto taken = fieldBox(s.ctx(), {except ? " Mitspieler umbenennen " : " Neuer Mitspieler ", "Name:",
                                        "Enter: übernehmen   Esc: Abbruch"_cp,
                                        makeTextField(name, static_cast<int>(kTipPlayerNameWidth)),
                                        [&s, except](const std::string& text) -> std::string {
                                          if (text.find_first_not_of(' ') == std::string::npos)
                                            return "Bitte einen Namen eingeben.";
                                          if (!tipPlayerNameFree(s.edit, text, except))
                                            return "Den Namen " + trimmed(text) + " gibt es in der Tipprunde schon.";
                                          return "";
                                        }});
  if (!taken) return std::nullopt;
  return trimmed(*taken);
}

bool save(PlayersScreen& s) {
  if (!saveRound(s.m, s.edit)) return false;
  showMessage(s.ctx(), {"Die Mitspieler sind in DATEN/" + roundFileName(s.m), "gespeichert. Taste ...", ""}, false);
  return true;
}

// The teams in R's pick list (a tournament's may be 48), "(kein Bonustipp)" last.
void chooseBonus(PlayersScreen& s) {
  Context& ctx = s.ctx();
  if (!s.m.schedule.bonusOpen) {
    showMessage(ctx, {"Bonustipps gibt es nur, solange noch kein", "Spiel ein Ergebnis hat. Taste ...", ""}, true);
    return;
  }
  TipPlayer& p = s.edit.players[static_cast<std::size_t>(s.selected)];
  PickListRequest list;
  // The list shows from the ninth character on.
  for (const std::string& team : s.m.schedule.teams) list.entries.push_back(std::string(8, ' ') + fixedWidth(team, 20));
  list.entries.push_back(std::string(8, ' ') + padded("(kein Bonustipp)", 20));
  const int count = static_cast<int>(list.entries.size());
  list.selected = p.bonusTeam >= 1 && p.bonusTeam < count ? p.bonusTeam : count;
  Console& con = ctx.console();
  drawOutputFrame(ctx);
  con.print(5, 34, "Bonustipp von " + p.name + ":", makeAttr(0, 7));
  con.print(6, 34, "Wer wird " + s.m.schedule.bonusWhat + " ?", makeAttr(0, 7));
  con.print(8, 34, "Enter: übernehmen   Esc: zurück"_cp, makeAttr(0, 7));
  pickList(ctx, list);
  if (list.cancelled) return;
  p.bonusTeam = list.selected == count ? 0 : list.selected;
}

}  // namespace

void editPlayers(TotoModule& m) {
  Context& ctx = m.ctx;
  PlayersScreen s{m, m.round};
  auto act = [&](int item) {
    const bool any = s.count() > 0;
    switch (item) {
      case kNew:
        if (s.count() >= static_cast<int>(kMaxTipPlayers)) {
          showMessage(ctx, {"Eine Tipprunde hat höchstens 60 Mitspieler."_cp, "Taste ...", ""}, true);
          break;
        }
        if (const auto name = nameForm(s, "", 0)) {
          s.edit.players.push_back({*name, 0});
          s.selected = s.count() - 1;
        }
        break;
      case kRename:
        if (!any) {
          warningBeep(ctx);
          break;
        }
        if (const auto name = nameForm(s, s.edit.players[static_cast<std::size_t>(s.selected)].name, s.selected + 1))
          s.edit.players[static_cast<std::size_t>(s.selected)].name = *name;
        break;
      case kRemove:
        if (!any) {
          warningBeep(ctx);
          break;
        }
        removeTipPlayer(s.edit, s.selected + 1);
        break;
      case kBonus:
        if (!any) warningBeep(ctx);
        else chooseBonus(s);
        break;
      default:
        break;
    }
  };
  runListEditScreen(ctx, {kBar, kBarColumns, kNew, &s.selected, [&s] { return s.count(); }, [&s] { return s.changed(); },
                          [&s] { return save(s); }, [&s] { draw(s); }, act});
}

}  // namespace tabulon
