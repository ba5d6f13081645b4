#include "season_setup/teams_screen.h"

#include <array>

#include "framework/input.h"
#include "framework/padding.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "season/season_list.h"
#include "season/season_setup.h"
#include "framework/field_screen.h"
#include "season_setup/setup_steps.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

enum Item { kNext = 1, kBack, kTakeOver, kFavourite, kSave };
constexpr std::array<MenuItem, 5> kBar{{
    {" Weiter ", 'W', ""},
    {" Zurück ", 'Z', ""},
    {" Übernehmen ", 'U', ""},
    {" Favorit ", 'F', ""},
    {" Speichern ", 'S', ""},
}};
constexpr std::array<int, 5> kBarColumns{2, 11, 20, 33, 43};

constexpr int kFirstRow = 5;
constexpr int kLabelCol = 9, kNameCol = 16, kExtraCol = 38, kFavouriteCol = 43;
// Teams that fit above the raised box's bottom edge; 20 take the screen without it.
constexpr int kLinesInBox = 18;

std::uint8_t favouriteAttr(int fg, int bg) { return makeAttr(fg == 0 && bg == 7 ? 16 : fg, bg); }

// A double quote would end the text in the season file.
bool noQuote(std::uint8_t c) { return c != '"'; }

class TeamsScreen final : public FieldScreen<SetupStep> {
 public:
  explicit TeamsScreen(SeasonSetupModule& m) : FieldScreen(m.ctx, kBar, kBarColumns), m_(m) {}

 protected:
  int teamOf(int i) const { return i / 3 + 1; }
  int partOf(int i) const { return i % 3; }  // 0 label, 1 long name, 2 further characters

  void draw() override {
    const SeasonData& s = m_.season;
    Console& con = ctx_.console();
    drawFieldFrame(ctx_, s.teamCount <= kLinesInBox);
    const std::uint8_t text = makeAttr(0, 7);
    con.print(3, 4, "MANNSCHAFTEN   Saison " + s.seasonLabel + "   " + s.seasonFileName, text);
    con.print(4, 4, "Nr.  Kürzel Name                  6-7  Favorit"_cp, makeAttr(15, 7));
    fields_.clear();
    for (int t = 1; t <= s.teamCount; ++t) {
      const int row = kFirstRow + t - 1;
      con.print(row, 4, (t < 10 ? " " : "") + std::to_string(t) + ".", text);
      fields_.push_back({row, kLabelCol, kLabelWidth, t, 0, FieldKind::Text, noQuote});
      fields_.push_back({row, kNameCol, kLongNameWidth, t, 1, FieldKind::Text, noQuote});
      fields_.push_back({row, kExtraCol, 2, t, 2, FieldKind::Text, noQuote});
      if (t == s.favouriteIndex) {
        const TextColours c = s.favouriteColour();
        con.print(row, kFavouriteCol, " Favorit ", makeAttr(c.foreground, c.background));
      }
    }
  }

  std::string fieldText(int i) const override {
    const TeamEntry& team = m_.season.team(teamOf(i));
    switch (partOf(i)) {
      case 0: return teamLabel(team);
      case 1: return team.longName;
      default: {
        // The favourite's character 6 is its colour code, which " Favorit " sets.
        std::string extra = teamExtra(team);
        if (teamOf(i) == m_.season.favouriteIndex) extra[0] = ' ';
        return extra;
      }
    }
  }

  std::string check(int i, const std::string& text) const override {
    if (partOf(i) != 0) return "";
    const std::string label = fixedWidth(text, kLabelWidth);
    if (label == std::string(kLabelWidth, ' ')) return "";
    for (int t = 1; t <= m_.season.teamCount; ++t)
      if (t != teamOf(i) && teamLabel(m_.season.team(t)) == label)
        return "Das Kürzel hat schon Mannschaft "_cp + std::to_string(t) + " !";
    return "";
  }

  void commit(int i, const std::string& text) override {
    SeasonData& s = m_.season;
    const int t = teamOf(i);
    TeamEntry& team = s.team(t);
    switch (partOf(i)) {
      case 0: setShortName(team, text, teamExtra(team)); break;
      case 1: team.longName = fixedWidth(text, kLongNameWidth); break;
      default: {
        std::string extra = fixedWidth(text, 2);
        if (t == s.favouriteIndex) extra[0] = teamExtra(team)[0];  // the colour code stays
        setShortName(team, teamLabel(team), extra);
        break;
      }
    }
    if (t == s.favouriteIndex) {
      s.favouriteKey = team.shortName;
      s.favouriteLongName = team.longName;
    }
  }

  std::optional<SetupStep> command(int item) override {
    switch (item) {
      case kNext: return SetupStep::Dates;
      case kBack: return SetupStep::Form;
      case kTakeOver: takeOver(); return std::nullopt;
      case kFavourite: chooseFavourite(m_, teamOf(focus_)); return std::nullopt;
      case kSave: saveSeason(m_); return std::nullopt;
      default: return std::nullopt;
    }
  }

  std::optional<SetupStep> escape() override { return leaveSeason(m_); }

 private:
  void takeOver() {
    if (m_.resultsEntered) {
      alertMessage(ctx_, "Die Saison hat schon Ergebnisse:", "keine Mannschaften zu übernehmen."_cp);
      return;
    }
    SeasonListRequest req;
    req.title = " ÜBERNEHMEN ";
    req.question = {" Bitte wählen Sie die", " Saison, deren Mann-", " schaften übernommen", " werden sollen."};
    req.helpTopic = kSeasonSetupHelp;
    req.startFlag = false;
    req.checkComplete = false;
    SeasonData other;
    if (!selectSeasonFile(ctx_, req, other, m_.lineList)) return;
    takeOverTeams(m_.season, other);
  }

  SeasonSetupModule& m_;
};

}  // namespace

SetupStep teamsScreen(SeasonSetupModule& m) {
  m.ctx.block.helpTopic = kSeasonSetupHelp;
  TeamsScreen screen(m);
  return screen.run();
}

bool chooseFavourite(SeasonSetupModule& m, int team) {
  Context& ctx = m.ctx;
  Console& con = ctx.console();
  SeasonData& s = m.season;
  constexpr int kTop = 8, kLeft = 12, kWidth = 56, kHeight = 8;
  int fg = 14, bg = 4;
  if (team == s.favouriteIndex) {
    const int code = static_cast<unsigned char>(teamExtra(s.team(team))[0]);
    if (code / 10 - 5 >= 0 && code / 10 - 5 <= 15 && code % 10 <= 7) fg = code / 10 - 5, bg = code % 10;
  }
  int row = 0;  // 0 foreground, 1 background
  // Wider than a saved window can hold: the screen below paints itself anew.
  for (;;) {
    windowFrame(ctx, kTop, kLeft, kWidth, kHeight, normalAttr(ctx));
    shadow(ctx, kTop, kLeft, kWidth, kHeight);
    con.print(kTop, kLeft + 2, " FAVORIT ", normalAttr(ctx));
    con.print(kTop + 1, kLeft + 2, cp437::fromUtf8("Mannschaft " + std::to_string(team) + ": ") + s.team(team).longName,
              normalAttr(ctx));
    con.print(kTop + 3, kLeft + 2, " Schrift ", row == 0 ? highlightAttr(ctx) : normalAttr(ctx));
    con.print(kTop + 5, kLeft + 2, " Grund   ", row == 1 ? highlightAttr(ctx) : normalAttr(ctx));
    for (int c = 0; c < 16; ++c) {
      con.print(kTop + 3, kLeft + 13 + 2 * c, std::string(1, '\xfe'), makeAttr(c, bg));
      con.print(kTop + 4, kLeft + 13 + 2 * c, c == fg ? "\x18" : " ", normalAttr(ctx));
    }
    for (int c = 0; c < 8; ++c) {
      con.print(kTop + 5, kLeft + 13 + 2 * c, "  ", makeAttr(fg, c));
      con.print(kTop + 6, kLeft + 13 + 2 * c, c == bg ? "\x18 " : "  ", normalAttr(ctx));
    }
    con.print(kTop + 7, kLeft + 2, " So sieht es aus: ", normalAttr(ctx));
    con.print(kTop + 7, kLeft + 20, s.team(team).longName, favouriteAttr(fg, bg));
    con.print(kTop + 8, kLeft + 2, cp437::fromUtf8("\u2190\u2192 Farbe \u2191\u2193 Zeile ENTER  ESC  Entf = kein Favorit"),
              normalAttr(ctx));
    const Key key = standardKeyRead(ctx, {});
    int& value = row == 0 ? fg : bg;
    const int count = row == 0 ? 16 : 8;
    if (key == keys::kLeft) value = (value + count - 1) % count;
    else if (key == keys::kRight) value = (value + 1) % count;
    else if (key == keys::kUp || key == keys::kDown) row = 1 - row;
    else if (key == keys::kEnter || key == keys::kDelete) {
      setFavourite(s, key == keys::kEnter ? team : 0, favouriteColourCode(fg, bg));
      return true;
    } else if (key == keys::kEsc) {
      return false;
    } else {
      warningBeep(ctx);
    }
  }
}

}  // namespace tabulon
