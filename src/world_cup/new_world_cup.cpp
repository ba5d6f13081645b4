#include "world_cup/new_world_cup.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "framework/background.h"
#include "framework/field_screen.h"
#include "framework/files.h"
#include "framework/frame.h"
#include "framework/input.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "framework/unsaved_entries.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "season/tournament_file.h"
#include "season/tournament_format.h"
#include "season/tournament_rounds.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr int kFirstYear = 1930, kLastYear = 2099;

bool fileThere(const Context& ctx, const std::string& name) {
  std::error_code ec;
  const auto path = ctx.workDir / "DATEN" / name;
  return std::filesystem::exists(path, ec) || std::filesystem::is_symlink(path, ec);
}

std::string fileNameOf(int year) { return "WM" + std::to_string(year) + kTournamentFileSuffix; }

// The year, in a box over the screen; 0 after Esc. A year outside 1930-2099, or one
// whose file is there already, brings its message and the box again.
int askYear(Context& ctx, int offered) {
  for (;;) {
    const std::optional<std::int32_t> typed = numberInBox(
        ctx, {" Neue Weltmeisterschaft im Jahr        ", " 1930 bis 2099 (Vorschlag " + std::to_string(offered) + "),", " Enter; Esc bricht ab"},
        5);
    if (!typed) return 0;
    const int year = *typed == 0 ? offered : static_cast<int>(*typed);
    if (year < kFirstYear || year > kLastYear) {
      warningBeep(ctx);
      showMessage(ctx, {"Das Jahr einer Weltmeisterschaft", "ist 1930 bis 2099.", "Taste ..."}, true);
    } else if (fileThere(ctx, fileNameOf(year))) {
      warningBeep(ctx);
      showMessage(ctx, {"Die Turnierdatei " + fileNameOf(year) + " gibt es schon !", "", "Taste ..."}, true);
    } else {
      return year;
    }
  }
}

// The format, from the chooser: the World Cup played as it was then (its groups, its
// rules, its bracket); nullptr after Esc.
const TournamentFormat* askFormat(Context& ctx) {
  const std::vector<const TournamentFormat*> formats = newWorldCupFormats();
  std::vector<std::string> entries;
  for (const TournamentFormat* f : formats) {
    std::string text = "wie " + f->ruleSet.substr(f->ruleSet.size() - 4) + ": " + std::to_string(f->stages[0].groups.size()) +
                       " Gruppen";
    text.resize(kRoundLabelWidth, ' ');
    entries.push_back(text);
  }
  const int chosen = chooseOutputEntry(ctx, {" Bitte wählen Sie das", " Format: gespielt wie", " die WM des Jahres", " (Gruppen, Regeln)."},
                                       std::move(entries), 1);
  return chosen == 0 ? nullptr : formats[static_cast<std::size_t>(chosen - 1)];
}

enum TeamsItem { kCreate = 1, kBack };
constexpr std::array<MenuItem, 2> kTeamsBar{{
    {" Anlegen ", 'A', ""},
    {" Zurück ", 'Z', ""},
}};
constexpr std::array<int, 2> kTeamsBarColumns{2, 12};
constexpr int kBlockColumns = 3, kBlockWidth = 26, kFirstBlockRow = 4, kTeamsPerGroup = 4;

bool nameCharacter(std::uint8_t c) { return c != '"'; }

std::string trimmedName(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The draw: every group's teams in fields, group by group in blocks of three a row.
class DrawScreen final : public FieldScreen<bool> {
 public:
  DrawScreen(TournamentSession& m, const TournamentFormat& format, int year)
      : FieldScreen(m.ctx, kTeamsBar, kTeamsBarColumns), m_(m), format_(format), year_(year),
        places_(drawPlaces(format)), names_(places_) {}

 protected:
  void draw() override {
    Console& con = ctx_.console();
    drawFieldFrame(ctx_, true);
    const std::uint8_t text = makeAttr(0, 7), white = makeAttr(15, 7);
    con.print(3, 4, "NEUE WELTMEISTERSCHAFT   Fu\xE1" "ball-WM " + std::to_string(year_) + "   DATEN/" + fileNameOf(year_), text);
    fields_.clear();
    const std::vector<std::string>& groups = format_.stages[0].groups;
    for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
      const int block = g / kBlockColumns, col = 4 + (g % kBlockColumns) * kBlockWidth;
      const int top = kFirstBlockRow + block * (kTeamsPerGroup + 1);
      con.print(top, col, "Gruppe " + groups[static_cast<std::size_t>(g)], white);
      for (int k = 0; k < kTeamsPerGroup; ++k) {
        con.print(top + 1 + k, col, std::to_string(k + 1), text);
        fields_.push_back({top + 1 + k, col + 2, static_cast<int>(kTeamLongNameWidth), block * kTeamsPerGroup + k,
                           g % kBlockColumns, FieldKind::Text, nameCharacter});
      }
    }
  }

  std::string fieldText(int i) const override { return names_[static_cast<std::size_t>(i)]; }

  void commit(int i, const std::string& text) override {
    const std::string name = trimmedName(text);
    // A field emptied is its place again.
    names_[static_cast<std::size_t>(i)] = name.empty() ? places_[static_cast<std::size_t>(i)] : name;
  }

  std::optional<bool> command(int item) override {
    if (item == kBack) return escape();
    return create() ? std::optional(true) : std::nullopt;
  }

  std::optional<bool> escape() override {
    if (names_ == places_) return false;
    switch (askAboutUnsavedEntries(ctx_)) {
      case UnsavedChoice::Discard: return false;
      case UnsavedChoice::Back: return std::nullopt;
      case UnsavedChoice::Save: break;
    }
    return create() ? std::optional(true) : std::nullopt;
  }

 private:
  // Writes the file; false, after its message, when a team stands twice, when the
  // file is there meanwhile, or when the write fails.
  bool create() {
    for (std::size_t i = 0; i < names_.size(); ++i)
      for (std::size_t j = i + 1; j < names_.size(); ++j)
        if (names_[i] == names_[j]) {
          focus_ = static_cast<int>(j);
          warningBeep(ctx_);
          showMessage(ctx_, {names_[i] + " steht zweimal in der Auslosung:", places_[i] + " und " + places_[j] + ".", "Taste ..."},
                      true);
          return false;
        }
    Tournament t = newWorldCup(format_, year_, names_);
    std::optional<std::string> asRead;
    try {
      if (!saveTournament(t, m_.ctx.workDir, asRead)) {
        warningBeep(ctx_);
        showMessage(ctx_, {"Die Turnierdatei " + t.fileName + " gibt es inzwischen:", "nicht angelegt !", "Taste ..."}, true);
        return false;
      }
    } catch (const Error& e) {
      showSaveFailure(ctx_, "DATEN/" + t.fileName, e);
      return false;
    }
    m_.tournament = std::move(t);
    m_.asRead = *asRead;
    showMessage(ctx_, {"Die Weltmeisterschaft " + std::to_string(year_) + " ist in", "DATEN/" + m_.tournament.fileName + " angelegt.", "Taste ..."},
                false);
    return true;
  }

  TournamentSession& m_;
  const TournamentFormat& format_;
  int year_;
  std::vector<std::string> places_, names_;
};

// Four years after the newest World Cup of DATEN; without one, the first World Cup
// year from today on. A year whose file is there is passed over.
int offeredYear(const Context& ctx) {
  int newest = 0;
  std::error_code ec;
  if (std::filesystem::is_directory(ctx.workDir / "DATEN", ec))
    for (const std::string& name : findFiles(ctx.workDir / "DATEN", kWorldCupPattern))
      if (name.size() >= 6) newest = std::max(newest, std::atoi(name.substr(2, 4).c_str()));
  const int today = ctx.p.clock.today().year;
  int y = newest > 0 ? newest + 4 : today + (kFirstYear % 4 - today % 4 + 4) % 4;
  while (y < kLastYear && fileThere(ctx, fileNameOf(y))) y += 4;
  return std::clamp(y, kFirstYear, kLastYear);
}

}  // namespace

bool makeNewWorldCup(TournamentSession& m) {
  Context& ctx = m.ctx;
  ctx.block.helpTopic = "wmneu";
  backgroundRedraw(ctx);
  const int year = askYear(ctx, offeredYear(ctx));
  if (year == 0) return false;
  const TournamentFormat* format = askFormat(ctx);
  if (!format) return false;
  return DrawScreen(m, *format, year).run();
}

}  // namespace tabulon
