#include "season/pools_bet.h"

#include <algorithm>
#include <cstdio>

#include "framework/list_items.h"
#include "framework/padding.h"
#include "season/list_records.h"
#include "season/calendar.h"
#include "season/leagues.h"
#include "season/tip_rule.h"

namespace tabulon {

namespace {

bool isTip(char c) { return c == '1' || c == '0' || c == '2'; }

std::string rowOf(std::string_view text) {
  std::string row(kPoolMatches, ' ');
  for (std::size_t i = 0; i < row.size() && i < text.size(); ++i)
    if (isTip(text[i])) row[i] = text[i];
  return row;
}

// Week 1 is the one with the year's first Thursday: its Monday.
Date mondayOfWeekOne(int year) {
  const Date jan4{4, 1, year};
  return addDays(jan4, -weekday(jan4));
}

}  // namespace

IsoWeek isoWeekOf(const Date& day) {
  // The Thursday of the week names the year.
  const Date thursday = addDays(day, 3 - weekday(day));
  const int days = dayNumber(thursday) - dayNumber(mondayOfWeekOne(thursday.year));
  return {thursday.year, days / 7 + 1};
}

Date mondayOf(IsoWeek week) { return addDays(mondayOfWeekOne(week.year), 7 * (week.week - 1)); }

std::string poolBetFileName(IsoWeek week) {
  char name[16];
  std::snprintf(name, sizeof name, "WETT%04d.K%02d", week.year % 10000, week.week % 100);
  return name;
}

int poolClass(int right) { return right >= 10 && right <= 13 ? 14 - right : 0; }

PoolRowResult evaluatePoolRow(std::string_view row, const PoolOutcomes& outcomes) {
  PoolRowResult r;
  for (std::size_t i = 0; i < outcomes.size() && i < static_cast<std::size_t>(kPoolMatches); ++i) {
    if (!outcomes[i]) continue;
    ++r.decided;
    if (i < row.size() && row[i] == *outcomes[i]) ++r.right;
  }
  if (r.decided == kPoolMatches) r.winClass = poolClass(r.right);
  return r;
}

std::optional<char> poolOutcome(const PoolMatch& match, const SeasonData& season) {
  if (match.substitute) return match.substitute;
  if (match.home < 1 || match.home > season.teamCount || match.guest < 1 || match.guest > season.teamCount)
    return std::nullopt;
  const auto goals = parseGoals(season.result(match.home, match.guest));
  if (!goals) return std::nullopt;
  return tendencyOf(*goals);
}

std::vector<PoolCandidate> poolCandidates(const std::vector<SeasonData>& seasons, IsoWeek week) {
  struct Found {
    int day;
    PoolCandidate c;
  };
  std::vector<Found> found;
  for (const SeasonData& s : seasons) {
    for (int md = 1; md <= s.matchDayCount(); ++md) {
      const auto date = parseMatchDayDate(s.matchDayDate(md));
      if (!date || !(isoWeekOf(*date) == week)) continue;
      for (int slot = 1; slot + 1 <= s.teamCount; slot += 2) {
        const int home = s.fixture(md, slot), guest = s.fixture(md, slot + 1);
        if (home < 1 || home > s.teamCount || guest < 1 || guest > s.teamCount) continue;
        PoolCandidate c;
        c.match = {trimmed(s.seasonFileName), home, guest, 0};
        c.league = seasonExtension(s.seasonFileName);
        c.date = s.matchDayDate(md);
        c.home = s.team(home).longName;
        c.guest = s.team(guest).longName;
        c.result = s.result(home, guest);
        found.push_back({dayNumber(*date), std::move(c)});
      }
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.day != b.day ? a.day < b.day : a.c.match.seasonFile < b.c.match.seasonFile;
  });
  std::vector<PoolCandidate> out;
  for (Found& f : found) out.push_back(std::move(f.c));
  return out;
}

std::optional<long long> quotaCents(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || text.size() > 16) return std::nullopt;
  long long euros = 0, cents = 0;
  int decimals = -1;  // digits after the comma; -1 before it
  int digits = 0;
  for (char c : text) {
    if (c == '.' && decimals < 0) continue;  // thousands
    if (c == ',' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    ++digits;
    if (decimals < 0) {
      euros = euros * 10 + (c - '0');
    } else {
      if (++decimals > 2) return std::nullopt;
      cents = cents * 10 + (c - '0');
    }
  }
  if (digits == 0) return std::nullopt;
  if (decimals == 1) cents *= 10;
  return euros * 100 + cents;
}

std::string centsText(long long cents) {
  std::string euros = std::to_string(cents / 100);
  for (int at = static_cast<int>(euros.size()) - 3; at > 0; at -= 3) euros.insert(static_cast<std::size_t>(at), ".");
  char tail[8];
  std::snprintf(tail, sizeof tail, ",%02lld", cents % 100);
  return euros + tail;
}

bool readPoolBet(std::string_view bytes, PoolBet& bet, std::string& error) {
  PoolBet fresh;
  ListRecords in(bytes);
  try {
    ListRecord when = in.next("Jahr und Woche");
    fresh.year = static_cast<int>(when.number("Jahr", 1000, 9999));
    fresh.week = static_cast<int>(when.number("Woche", 1, 53));
    when.end();
    ListRecord count = in.next("Zahl der Spiele");
    const long matches = count.number("Zahl der Spiele", 1, kPoolMatches);
    count.end();
    for (long i = 0; i < matches; ++i) {
      ListRecord r = in.next("Spiel");
      PoolMatch m;
      m.seasonFile = trimmed(storableText(r.text("Saisondatei", 12)));
      m.home = static_cast<int>(r.number("Heim", 1, 99));
      m.guest = static_cast<int>(r.number("Gast", 1, 99));
      const std::string substitute = r.text("Ersatzergebnis", 1);
      r.end();
      if (!substitute.empty() && !isTip(substitute[0])) r.fail("Ersatzergebnis \"" + substitute + "\" ist weder 1, 0 noch 2");
      m.substitute = substitute.empty() ? 0 : substitute[0];
      fresh.matches.push_back(std::move(m));
    }
    ListRecord rowCount = in.next("Zahl der Reihen");
    const long rows = rowCount.number("Zahl der Reihen", 0, static_cast<long>(kMaxPoolRows));
    rowCount.end();
    for (long i = 0; i < rows; ++i) {
      ListRecord r = in.next("Reihe");
      const std::string row = r.text("Reihe", kPoolMatches);
      r.end();
      if (row.size() != static_cast<std::size_t>(kPoolMatches) || rowOf(row) != row)
        r.fail("Reihe \"" + row + "\" ist nicht 13 Tipps 1, 0, 2 oder Leer");
      fresh.rows.push_back(row);
    }
    ListRecord quotas = in.next("Quoten");
    for (std::string& quota : fresh.quotas) {
      quota = quotas.text("Quote", 16);
      if (!quota.empty() && !quotaCents(quota)) quotas.fail("Quote \"" + quota + "\" ist kein Betrag wie 1.234,50");
    }
    quotas.end();
    in.end();
  } catch (const ListRecordFailure& f) {
    error = f.message();
    return false;
  }
  bet = std::move(fresh);
  return true;
}

std::string poolBetText(const PoolBet& bet) {
  std::string text = std::to_string(bet.year) + "," + std::to_string(bet.week) + "\r\n";
  text += std::to_string(bet.matches.size()) + "\r\n";
  for (const PoolMatch& m : bet.matches)
    text += "\"" + storableText(m.seasonFile) + "\"," + std::to_string(m.home) + "," + std::to_string(m.guest) + ",\"" +
            (m.substitute ? std::string(1, m.substitute) : "") + "\"\r\n";
  text += std::to_string(bet.rows.size()) + "\r\n";
  for (const std::string& row : bet.rows) text += "\"" + rowOf(row) + "\"\r\n";
  for (std::size_t i = 0; i < bet.quotas.size(); ++i)
    text += std::string(i ? "," : "") + "\"" + storableText(bet.quotas[i]) + "\"";
  return text + "\r\n";
}

}  // namespace tabulon
