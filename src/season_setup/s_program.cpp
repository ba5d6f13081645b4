#include "season_setup/s_program.h"

#include <array>
#include <system_error>

#include "framework/padding.h"
#include "framework/background.h"
#include "framework/files.h"
#include "framework/frame.h"
#include "framework/help_viewer.h"
#include "framework/menus.h"
#include "framework/output_screen.h"
#include "framework/screen.h"
#include "framework/unsaved_entries.h"
#include "platform/cp437.h"
#include "season/season_file.h"
#include "season/season_list.h"
#include "season/season_setup.h"
#include "platform/errors.h"
#include "season_setup/dates_screen.h"
#include "framework/field_screen.h"
#include "season_setup/plan_screen.h"
#include "season_setup/season_form.h"
#include "season_setup/setup_steps.h"
#include "season_setup/teams_screen.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

enum StartItem { kNew = 1, kEdit, kBack };
constexpr std::array<MenuItem, 3> kStartMenu{{
    {" Neue Saison ", 'N', kSeasonSetupHelp},
    {" Bearbeiten  ", 'B', kSeasonSetupHelp},
    {" Zurück      ", 'Z', kSeasonSetupHelp},
}};

int startMenu(Context& ctx, int selection) {
  ctx.block.helpTopic = kSeasonSetupHelp;
  backgroundRedraw(ctx);
  return popupChoice(ctx, kStartMenu, {2, 17, "", true}, selection);
}

bool seasonFileExists(const Context& ctx, const std::string& name) {
  const auto path = seasonFilePath(name, ctx.workDir);
  std::error_code ec;
  return path && (std::filesystem::exists(*path, ec) || std::filesystem::is_symlink(*path, ec));
}

// The newest season of DATEN with its team count and rule, where it loads.
std::optional<NewestSeason> newestSeason(const Context& ctx) {
  const std::filesystem::path dir = ctx.workDir / kSeasonDirectory;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
  const auto name = newestSeasonFile(findFiles(dir, kSeasonFilePattern));
  if (!name) return std::nullopt;
  NewestSeason newest{*name};
  SeasonData s;
  if (loadSeason(s, *name, ctx.workDir)) newest.teamCount = s.teamCount, newest.pointsRule = s.pointsRule;
  return newest;
}

NewSeasonValues valuesOf(const SeasonData& s) {
  NewSeasonValues v;
  v.year = leadingNumber(s.seasonFileName.substr(4, 4));
  v.extension = trimmed(s.seasonFileName.substr(9));
  v.teamCount = s.teamCount;
  v.pointsRule = s.pointsRule;
  return v;
}

std::function<std::string(const NewSeasonValues&)> refuseExisting(const Context& ctx) {
  return [&ctx](const NewSeasonValues& v) -> std::string {
    const std::string name = seasonFileNameOf(v.year, v.extension);
    return seasonFileExists(ctx, name) ? "Die Saisondatei " + name + " gibt es schon !" : "";
  };
}

// Takes the form's values into the season.
void applyValues(SeasonSetupModule& m, const NewSeasonValues& v) {
  SeasonData& s = m.season;
  const NewSeasonValues old = valuesOf(s);
  if (v.year == old.year && v.extension == old.extension && v.teamCount == old.teamCount &&
      v.pointsRule == old.pointsRule)
    return;
  s.pointsRule = static_cast<std::int16_t>(v.pointsRule);
  if (m.isNew && (v.year != old.year || v.extension != old.extension)) {
    s.seasonFileName = seasonFileNameOf(v.year, v.extension);
    completeSeason(s);
    if (v.year != old.year) {
      const SeasonData fresh = emptySeason(v);
      for (int d = 1; d <= s.matchDayCount(); ++d) s.matchDayDate(d) = d <= fresh.matchDayCount() ? fresh.matchDayDate(d) : "";
    }
  }
  if (v.teamCount != old.teamCount) resizeSeason(s, v.teamCount);
}

// The season's screens from `step` on, until one of them leaves.
void seasonSteps(SeasonSetupModule& m, SetupStep step) {
  // Ctrl+C asks as Esc does before what was not saved goes.
  UnsavedEntries unsaved(m.ctx, {.pending = [&m] { return unsavedChanges(m); },
                                 .save = [&m] {
                                   if (!saveSeason(m)) throw SaveRefused{};
                                 }});
  while (step != SetupStep::Leave) {
    switch (step) {
      case SetupStep::Form: {
        SeasonFormRequest form;
        form.title = m.isNew ? " NEUE SAISON " : " SAISON ";
        form.values = valuesOf(m.season);
        form.nameFixed = !m.isNew;
        form.countAndRuleFixed = m.resultsEntered;
        if (m.isNew) form.finalCheck = refuseExisting(m.ctx);
        drawFieldFrame(m.ctx, true);
        if (seasonForm(m.ctx, form)) {
          applyValues(m, form.values);
          step = SetupStep::Teams;
        } else {
          step = leaveSeason(m).value_or(SetupStep::Form);
        }
        break;
      }
      case SetupStep::Teams: step = teamsScreen(m); break;
      case SetupStep::Dates: step = datesScreen(m); break;
      case SetupStep::Plan: step = planScreen(m); break;
      case SetupStep::Leave: break;
    }
  }
}

void newSeason(SeasonSetupModule& m) {
  Context& ctx = m.ctx;
  SeasonFormRequest form;
  form.values = newSeasonDefaults(newestSeason(ctx), ctx.p.clock.today());
  form.finalCheck = refuseExisting(ctx);
  if (!seasonForm(ctx, form)) return;
  m.season = emptySeason(form.values);
  m.isNew = true;
  m.asRead.clear();
  m.savedText.clear();
  m.generatedPlan.clear();
  m.resultsEntered = false;
  seasonSteps(m, SetupStep::Teams);
}

void editSeason(SeasonSetupModule& m) {
  Context& ctx = m.ctx;
  std::string bytes;
  SeasonListRequest req;
  req.title = " SAISON BEARBEITEN ";
  req.question = {" Bitte wählen Sie die", " Saison, die", " bearbeitet werden", " soll."};
  req.helpTopic = kSeasonSetupHelp;
  req.startFlag = false;
  req.asRead = &bytes;
  req.checkComplete = false;
  SeasonData s;
  if (!selectSeasonFile(ctx, req, s, m.lineList)) return;
  m.season = std::move(s);
  m.isNew = false;
  m.asRead = std::move(bytes);
  m.savedText = seasonFileText(m.season);
  m.generatedPlan.clear();
  m.resultsEntered = hasResults(m.season);
  seasonSteps(m, SetupStep::Teams);
}

}  // namespace

ProgramOutcome runSeasonSetupModule(SeasonSetupModule& m) {
  m.ctx.block.menuChoice = kSeasonFileMenuChoice;
  return runModule(m.ctx, [&m] {
    int selection = kNew;
    for (;;) {
      selection = startMenu(m.ctx, selection);
      if (selection == kNew) newSeason(m);
      else if (selection == kEdit) editSeason(m);
      else return;
    }
  });
}

ProgramOutcome runSeasonSetup(Platform& platform, HandoverBlock block, const std::filesystem::path& workDir) {
  Context ctx(platform, std::move(block), workDir);
  bindHelpKey(ctx);
  SeasonSetupModule m(ctx);
  if (!startGuard(ctx)) return {};
  return runSeasonSetupModule(m);
}

}  // namespace tabulon
