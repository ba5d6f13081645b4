#include "season/tip_round.h"

#include <algorithm>
#include <cctype>

#include "framework/list_items.h"
#include "framework/padding.h"
#include "platform/cp437.h"
#include "season/list_records.h"
#include "season/tournament_file.h"
#include "season/season_file.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

// Capitals and small letters alike, umlauts too (code page 437).
std::string foldedName(std::string_view name) {
  std::string out;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    out += u == 0x8E ? '\x84' : u == 0x99 ? '\x94' : u == 0x9A ? '\x81' : u == 0x8F ? '\x86' : u == 0x90 ? '\x82'
         : u == 0x80 ? '\x87' : u == 0xA5 ? '\xA4' : u < 128 ? static_cast<char>(std::tolower(u)) : c;
  }
  return out;
}

bool nameTaken(const std::vector<TipPlayer>& players, std::string_view name, int except) {
  const std::string wanted = foldedName(name);
  for (std::size_t i = 0; i < players.size(); ++i)
    if (static_cast<int>(i) + 1 != except && foldedName(players[i].name) == wanted) return true;
  return false;
}

}  // namespace

const GoalPair* TipRound::tip(int player, TipKey key) const {
  const auto it = tips.find({player, key});
  return it == tips.end() ? nullptr : &it->second;
}

std::string tipFileName(const std::string& competition) {
  const std::string name = trimmed(competition);
  const std::size_t dot = name.find('.');
  if (name.size() > 4 && name.compare(0, 4, "LIGA") == 0) return "TIPP" + name.substr(4);
  if (dot != std::string::npos && dot >= 1 && dot <= 6) return "TP" + name;
  return "";
}

std::string tipTextFileName(const std::string& competition) {
  const std::string name = tipFileName(competition);
  if (name.empty()) return "";
  return name.compare(0, 4, "TIPP") == 0 ? "TOTO" + name.substr(4) : "TO" + name.substr(2);
}

std::filesystem::path tipFilePath(const std::string& competition, const std::filesystem::path& workDir) {
  const std::string name = tipFileName(competition);
  if (name.empty()) return {};
  const auto path = seasonFilePath(name, workDir);
  return path ? *path : std::filesystem::path{};
}

bool readTipRound(std::string_view bytes, TipRound& round, std::string& error) {
  TipRound fresh;
  ListRecords in(bytes);
  try {
    ListRecord head = in.next("Datei der Tipprunde");
    fresh.competition = trimmed(storableText(head.text("Datei der Tipprunde", 12)));
    head.end();
    ListRecord rule = in.next("Punkteregel");
    for (int* value : {&fresh.rule.exact, &fresh.rule.difference, &fresh.rule.tendency, &fresh.rule.otherDraw,
                       &fresh.rule.bonus})
      *value = static_cast<int>(rule.number("Punkte der Regel", 0, kMaxRulePoints));
    fresh.rule.afterExtraTime = rule.flag("K.-o.-Spiele nach Verlängerung"_cp);
    rule.end();
    ListRecord count = in.next("Zahl der Mitspieler");
    const long players = count.number("Zahl der Mitspieler", 0, static_cast<long>(kMaxTipPlayers));
    count.end();
    for (long i = 0; i < players; ++i) {
      ListRecord p = in.next("Mitspieler");
      TipPlayer player;
      player.name = trimmed(storableText(p.text("Name", kTipPlayerNameWidth)));
      player.bonusTeam = static_cast<int>(p.number("Bonustipp", 0, kMaxTournamentTeams));
      p.end();
      if (player.name.find_first_not_of(' ') == std::string::npos) p.fail("Mitspieler ohne Namen");
      if (nameTaken(fresh.players, player.name, 0)) p.fail("den Namen \"" + player.name + "\" gibt es schon");
      fresh.players.push_back(std::move(player));
    }
    ListRecord tipCount = in.next("Zahl der Tipps");
    const long tips = tipCount.number("Zahl der Tipps", 0, 1000000);
    tipCount.end();
    for (long i = 0; i < tips; ++i) {
      ListRecord t = in.next("Tipp");
      TipSlot slot;
      slot.player = static_cast<int>(t.number("Tipp: Mitspieler", 1, static_cast<long>(kMaxTipPlayers)));
      if (slot.player > players) t.fail("Tipp: Mitspieler " + std::to_string(slot.player) + " gibt es nicht");
      slot.key.a = static_cast<int>(t.number("Tipp: Spiel", 0, 9999));
      slot.key.b = static_cast<int>(t.number("Tipp: Spiel", 0, 9999));
      GoalPair goals;
      goals.home = static_cast<int>(t.number("Tipp: Tore", 0, 99));
      goals.guest = static_cast<int>(t.number("Tipp: Tore", 0, 99));
      t.end();
      if (!fresh.tips.emplace(slot, goals).second) t.fail("Tipp: zweiter Tipp des Mitspielers auf dieses Spiel");
    }
    in.end();
  } catch (const ListRecordFailure& f) {
    error = f.message();
    return false;
  }
  round = std::move(fresh);
  return true;
}

std::string tipRoundText(const TipRound& round) {
  const TipRule& r = round.rule;
  std::string text = "\"" + storableText(round.competition) + "\"\r\n";
  text += std::to_string(r.exact) + "," + std::to_string(r.difference) + "," + std::to_string(r.tendency) + "," +
          std::to_string(r.otherDraw) + "," + std::to_string(r.bonus) + "," + (r.afterExtraTime ? "1" : "0") + "\r\n";
  text += std::to_string(round.players.size()) + "\r\n";
  for (const TipPlayer& p : round.players)
    text += "\"" + storableText(p.name) + "\"," + std::to_string(p.bonusTeam) + "\r\n";
  text += std::to_string(round.tips.size()) + "\r\n";
  for (const auto& [slot, goals] : round.tips)
    text += std::to_string(slot.player) + "," + std::to_string(slot.key.a) + "," + std::to_string(slot.key.b) + "," +
            std::to_string(goals.home) + "," + std::to_string(goals.guest) + "\r\n";
  return text;
}

bool tipPlayerNameFree(const TipRound& round, std::string_view name, int except) {
  const std::string wanted = trimmed(std::string(name));
  if (wanted.find_first_not_of(' ') == std::string::npos) return false;
  return !nameTaken(round.players, wanted, except);
}

void removeTipPlayer(TipRound& round, int player) {
  if (player < 1 || player > static_cast<int>(round.players.size())) return;
  round.players.erase(round.players.begin() + (player - 1));
  std::map<TipSlot, GoalPair> kept;
  for (const auto& [slot, goals] : round.tips) {
    if (slot.player == player) continue;
    TipSlot moved = slot;
    if (moved.player > player) --moved.player;
    kept[moved] = goals;
  }
  round.tips = std::move(kept);
}

}  // namespace tabulon
