#include "season_setup/plan_screen.h"

#include <array>

#include "framework/padding.h"
#include "framework/menus.h"
#include "framework/screen.h"
#include "platform/cp437.h"
#include "season/round_robin.h"
#include "season/season_setup.h"
#include "framework/field_screen.h"
#include "season_setup/setup_steps.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

enum Item { kBack = 1, kMake, kSwap, kPrevious, kNextDay, kSave };
constexpr std::array<MenuItem, 6> kBar{{
    {" Zurück ", 'Z', ""},
    {" Erzeugen ", 'E', ""},
    {" Tauschen ", 'T', ""},
    {" Voriger ", 'V', ""},
    {" Nächster ", 'N', ""},
    {" Speichern ", 'S', ""},
}};
constexpr std::array<int, 6> kBarColumns{2, 11, 22, 33, 43, 55};

constexpr int kFirstRow = 6, kHomeCol = 10, kGuestCol = 34, kResultCol = 57;

constexpr std::array<MenuItem, 2> kReplaceChoices{{{" Ersetzen ", 'E', ""}, {" Zurück ", 'Z', ""}}};

// " Erzeugen " over a plan made otherwise: true to replace it. The screen paints
// itself anew afterwards.
bool replacePlan(Context& ctx) {
  constexpr int kTop = 10, kLeft = 16, kWidth = 47, kBarRow = 13;
  windowFrame(ctx, kTop, kLeft, kWidth, 4, normalAttr(ctx));
  shadow(ctx, kTop, kLeft, kWidth, 4);
  ctx.console().print(kTop + 1, kLeft + 2, "Den Spielplan durch einen erzeugten ersetzen?", normalAttr(ctx));
  MenuRequest bar;
  setMenuItems(bar, kReplaceChoices);
  bar.barRow = kBarRow;
  bar.itemColumns[1] = kLeft + 14;
  bar.itemColumns[2] = kLeft + 28;
  bar.selection = 2;  // the answer that loses nothing
  commandBar(ctx, bar);
  return bar.confirmed && bar.selection == 1;
}

bool emptyPlan(const FirstHalf& plan) {
  for (const auto& day : plan)
    for (const Pairing& p : day)
      if (p.first != 0 || p.second != 0) return false;
  return true;
}

class PlanScreen final : public FieldScreen<SetupStep> {
 public:
  explicit PlanScreen(SeasonSetupModule& m) : FieldScreen(m.ctx, kBar, kBarColumns), m_(m) {}

 protected:
  SeasonData& season() { return m_.season; }
  const SeasonData& season() const { return m_.season; }
  int slotOf(int i) const { return i + 1; }

  void draw() override {
    const SeasonData& s = season();
    Console& con = ctx_.console();
    drawFieldFrame(ctx_, true);
    const std::uint8_t text = makeAttr(0, 7);
    const int n = s.teamCount;
    con.print(3, 4, "SPIELPLAN   Saison " + s.seasonLabel + "   " + s.seasonFileName, text);
    con.print(4, 4,
              std::to_string(day_) + ". Spieltag am " + s.matchDayDate(day_) + "   (Rückspiel am "_cp +
                  std::to_string(n - 1 + day_) + ". Spieltag, " + s.matchDayDate(n - 1 + day_) + ")",
              makeAttr(15, 7));
    con.print(5, kHomeCol, "Heim", text);
    con.print(5, kGuestCol, "Gast", text);
    con.print(5, kResultCol, "Hin   Rück"_cp, text);
    fields_.clear();
    for (int k = 1; k <= n / 2; ++k) {
      const int row = kFirstRow + k - 1;
      con.print(row, 6, (k < 10 ? " " : "") + std::to_string(k) + ".", text);
      con.print(row, kHomeCol + kLongNameWidth + 1, " - ", text);
      fields_.push_back({row, kHomeCol, kLongNameWidth, k, 0});
      fields_.push_back({row, kGuestCol, kLongNameWidth, k, 1});
      const int h = s.fixture(day_, 2 * k - 1), g = s.fixture(day_, 2 * k);
      if (valid(h) && valid(g)) {
        con.print(row, kResultCol, s.result(h, g), text);
        con.print(row, kResultCol + 6, s.result(g, h), text);
      }
    }
  }

  bool valid(int t) const { return t >= 1 && t <= season().teamCount; }

  std::string fieldText(int i) const override {
    const int t = season().fixture(day_, slotOf(i));
    return valid(t) ? season().team(t).longName : "";
  }

  void commit(int, const std::string&) override {}

  // The pairing of slot `slot` has a result (either way round): say so, true.
  bool pairingKept(int slot) {
    const int first = slot % 2 == 1 ? slot : slot - 1;
    const int h = season().fixture(day_, first), g = season().fixture(day_, first + 1);
    if (!valid(h) || !valid(g) || (season().result(h, g).empty() && season().result(g, h).empty())) return false;
    alertMessage(ctx_, "Die Paarung " + trimmed(season().team(h).longName) + " - " + trimmed(season().team(g).longName),
                 "hat ein Ergebnis: sie bleibt im Spielplan.");
    return true;
  }

  FieldEnd edit(int i) override {
    const int slot = slotOf(i);
    if (pairingKept(slot)) return FieldEnd::Esc;
    const GridField& f = fields_[static_cast<std::size_t>(i)];
    const int n = season().teamCount;
    MenuRequest req;
    for (int t = 1; t <= n; ++t) {
      const char letter = static_cast<char>('A' + t - 1);
      req.items[static_cast<std::size_t>(t)] = std::string(" ") + letter + " " + season().team(t).longName + " ";
      req.hotkeys[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(letter);
      req.helpKeys[static_cast<std::size_t>(t)] = kSeasonSetupHelp;
    }
    req.count = n;
    req.topRow = std::max(2, std::min(f.row - 1, 23 - n));
    req.itemColumn = f.col;
    req.selection = std::max(0, static_cast<int>(season().fixture(day_, slot)));
    // Larger than a saved window can hold: the screen paints itself anew after it.
    popupMenu(ctx_, req);
    if (req.selection == 0) return FieldEnd::Esc;
    season().fixture(day_, slot) = static_cast<std::int16_t>(req.selection);
    deriveSecondHalf(season());
    return FieldEnd::Enter;
  }

  bool ownKey(const Key& key) override {
    if (key == keys::kPgUp) return step(-1), true;
    if (key == keys::kPgDn) return step(1), true;
    return false;
  }

  void step(int by) {
    const int to = day_ + by;
    if (to < 1 || to > season().teamCount - 1) return warningBeep(ctx_);
    day_ = to;
  }

  std::optional<SetupStep> command(int item) override {
    switch (item) {
      case kBack: return SetupStep::Dates;
      case kMake: make(); return std::nullopt;
      case kSwap: swap(); return std::nullopt;
      case kPrevious: step(-1); return std::nullopt;
      case kNextDay: step(1); return std::nullopt;
      case kSave: saveSeason(m_); return std::nullopt;
      default: return std::nullopt;
    }
  }

  std::optional<SetupStep> escape() override { return leaveSeason(m_); }

 private:
  void make() {
    if (hasResults(season())) {
      alertMessage(ctx_, "Die Saison hat schon Ergebnisse:", "der Spielplan bleibt, wie er ist.");
      return;
    }
    const FirstHalf now = firstHalfOf(season());
    if (!emptyPlan(now) && now != m_.generatedPlan && !replacePlan(ctx_)) return;
    // Each time another plan: the next variant that differs from the one there.
    FirstHalf plan;
    for (int tries = 0; tries < 100; ++tries) {
      plan = roundRobinFirstHalf(season().teamCount, m_.planVariant++);
      if (plan != now) break;
    }
    setFirstHalf(season(), plan);
    m_.generatedPlan = std::move(plan);
  }

  void swap() {
    const int slot = slotOf(focus_);
    const int first = slot % 2 == 1 ? slot : slot - 1;
    if (pairingKept(first)) return;
    std::swap(season().fixture(day_, first), season().fixture(day_, first + 1));
    deriveSecondHalf(season());
  }

  SeasonSetupModule& m_;
  int day_ = 1;
};

}  // namespace

SetupStep planScreen(SeasonSetupModule& m) {
  m.ctx.block.helpTopic = kSeasonSetupHelp;
  PlanScreen screen(m);
  return screen.run();
}

}  // namespace tabulon
