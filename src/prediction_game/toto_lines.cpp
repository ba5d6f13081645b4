#include "prediction_game/toto_lines.h"

#include <algorithm>

#include "framework/numeric_template.h"
#include "framework/padding.h"
#include "season/calendar.h"
#include "season/table_cells.h"
#include "platform/cp437.h"

namespace tabulon {

using cp437::operator""_cp;

namespace {

constexpr std::size_t kNameWidth = 20;

std::string leftTrimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
  return text;
}

std::string pointsWord(int points) { return points == 1 ? "1 Punkt" : std::to_string(points) + " Punkte"; }

const std::string& nameOf(const TipRound& round, int player) {
  return round.players[static_cast<std::size_t>(player - 1)].name;
}

// Names joined by ", " into lines of at most `width`, the first after `lead` (which ends
// in a blank), the others under it.
std::vector<std::string> joinedLines(const std::string& lead, const std::vector<std::string>& names, std::size_t width) {
  std::vector<std::string> out;
  std::string line = lead;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string piece = names[i] + (i + 1 < names.size() ? "," : "");
    if (line.size() > lead.size() && line.size() + 1 + piece.size() > width) {
      out.push_back(line);
      line = std::string(lead.size(), ' ');
    }
    line += (line.size() > lead.size() || line.back() != ' ' ? " " : "") + piece;
  }
  out.push_back(line);
  return out;
}

// Within the 76 columns of paper after the margin.
constexpr std::size_t kPaperWidth = 76;

// `lead` + `title` + "   " + `when` on one line where it fits on paper, else `when` on a
// line of its own.
std::vector<std::string> headingLines(const std::string& lead, const std::string& title, const std::string& when) {
  const std::string whole = lead + title + (when.empty() ? "" : "   " + when);
  if (whole.size() <= kPaperWidth || when.empty()) return {whole};
  return {lead + title, when};
}

std::string dayHeading(const TipMatchDay& day) {
  return leftTrimmed(day.name) + (day.date.empty() ? "" : " am " + day.date);
}

std::string matchText(const TipMatch& m) {
  return padded(trimmed(m.home), kNameWidth) + " - " + padded(trimmed(m.guest), kNameWidth);
}

}  // namespace

std::string resultCells(const std::string& result) { return fixedWidth(rightAligned(result, 5), 5); }

std::vector<std::string> playerEntries(const TipRound& round) {
  std::vector<std::string> entries;
  for (const TipPlayer& p : round.players) entries.push_back(fixedWidth(p.name, kNameWidth));
  return entries;
}

std::string standingsColumnHeader() {
  return " Pl." + std::string(6, ' ') + padded("Mitspieler", kNameWidth) + "  Tag Punkte  Exakt  Diff.  Tend.  Siege";
}

std::string standingsLine(const TipRound& round, const TipStandingRow& row, std::optional<int> moved) {
  return formatTemplate(" ##. &  &  ### ######  #####  #####  #####  #####",
                        {double(row.place), movedText(moved), padded(nameOf(round, row.player), kNameWidth),
                         double(row.dayPoints), double(row.points), double(row.exact), double(row.difference),
                         double(row.tendency), double(row.dayWins)});
}

std::string standingsWhen(const TipSchedule& schedule, int upTo) {
  if (!schedule.tournament)
    return upTo == 0 ? "Stand vor dem  1. Spieltag" : formatTemplate("Stand nach dem ##. Spieltag", {double(upTo)});
  if (upTo < 1 || upTo > schedule.dayCount()) return "Stand vor der ersten Runde";
  return "Stand nach: " + leftTrimmed(schedule.days[static_cast<std::size_t>(upTo - 1)].name);
}

std::vector<std::string> ruleLines(const TipRule& rule, bool knockout, std::size_t width) {
  std::vector<std::string> parts{"exaktes Ergebnis " + std::to_string(rule.exact),
                                 "Tordifferenz " + std::to_string(rule.difference),
                                 "Tendenz " + std::to_string(rule.tendency),
                                 "anderes Unentschieden " + std::to_string(rule.otherDraw),
                                 "Bonustipp " + std::to_string(rule.bonus)};
  if (knockout)
    parts.push_back(rule.afterExtraTime ? "K.-o.-Spiele: Endergebnis n.V./i.E." : "K.-o.-Spiele: nach 90 Minuten");
  return joinedLines("Wertung: ", parts, width);
}

StandingsPage standingsPage(const TipRound& round, const TipSchedule& schedule, int upTo) {
  StandingsPage page;
  page.heading = schedule.title + "   " + standingsWhen(schedule, upTo);
  page.columnHeader = standingsColumnHeader();
  const auto moved = tipPlacesMoved(round, schedule, upTo);
  const std::vector<TipStandingRow> rows = tipStandings(round, schedule, upTo);
  for (const TipStandingRow& row : rows)
    page.lines.push_back(standingsLine(
        round, row, moved ? std::optional<int>((*moved)[static_cast<std::size_t>(row.player - 1)]) : std::nullopt));
  if (upTo >= 1) {
    const std::string lead =
        schedule.tournament && upTo <= schedule.dayCount()
            ? "Sieger (" + leftTrimmed(schedule.days[static_cast<std::size_t>(upTo - 1)].name) + "): "
            : "Sieger des " + std::to_string(upTo) + ". Spieltags: ";
    const std::vector<int> who = tipDayWinners(round, schedule, upTo);
    std::vector<std::string> names;
    for (int w : who) names.push_back(nameOf(round, w));
    if (names.empty()) names.push_back("noch keine Punkte");
    else names.back() += " (" + pointsWord(tipDayPoints(round, schedule, who.front(), upTo)) + ")";
    // Many winners take several lines, so that paper holds them all.
    for (const std::string& line : joinedLines(lead, names, 72)) page.notes.push_back(line);
  }
  std::vector<std::string> bonus;
  for (const TipStandingRow& row : rows)
    if (row.bonus > 0) bonus.push_back(nameOf(round, row.player));
  if (!schedule.bonusWinners.empty() && upTo == schedule.dayCount()) {
    std::string champions;
    for (int t : schedule.bonusWinners)
      champions += (champions.empty() ? "" : ", ") + schedule.teams[static_cast<std::size_t>(t - 1)];
    const std::string lead = "Bonustipp " + schedule.bonusWhat + " (" + champions + ", " + pointsWord(round.rule.bonus) +
                             "): ";
    if (bonus.empty()) bonus.push_back("niemand");
    for (const std::string& line : joinedLines(lead, bonus, 70)) page.notes.push_back(line);
  }
  for (const std::string& line : ruleLines(round.rule, schedule.hasKnockout())) page.notes.push_back(line);
  return page;
}

std::vector<std::string> standingsLines(const StandingsPage& page) {
  const std::string rule(page.columnHeader.size(), '\xC4');
  // A heading too long for a line of paper puts "Tipprunde" on a line of its own.
  std::vector<std::string> lines{"Tipprunde   " + page.heading, "", page.columnHeader, rule};
  if (lines.front().size() > 76) lines = {"Tipprunde", page.heading, "", page.columnHeader, rule};
  for (std::string line : page.lines) {
    // The arrows are control codes to a printer: there the movement reads +2 and -1.
    char& c = line[static_cast<std::size_t>(kStandingsMovedOffset)];
    if (c == '\x18') c = '+';
    else if (c == '\x19') c = '-';
    lines.push_back(line);
  }
  lines.push_back(rule);
  for (const std::string& note : page.notes) lines.push_back(note);
  return lines;
}

std::vector<std::string> dayWinnersLines(const TipRound& round, const TipSchedule& schedule, int upTo) {
  std::vector<std::string> lines{"Die Spieltagssieger   " + schedule.title, ""};
  for (int d = 1; d <= upTo && d <= schedule.dayCount(); ++d) {
    const std::vector<int> winners = tipDayWinners(round, schedule, d);
    std::vector<std::string> names;
    for (int w : winners) names.push_back(nameOf(round, w));
    const std::string lead = padded(leftTrimmed(schedule.days[static_cast<std::size_t>(d - 1)].name), 16) +
                             (winners.empty() ? "" : padded(pointsWord(tipDayPoints(round, schedule, winners[0], d)), 11));
    if (names.empty()) names.push_back("noch keine Punkte");
    for (const std::string& line : joinedLines(padded(lead, 27), names, 72)) lines.push_back(line);
  }
  if (upTo < 1) lines.push_back("Es liegen noch keine Ergebnisse vor."_cp);
  return lines;
}

std::vector<std::string> playerSheetLines(const TipRound& round, const TipSchedule& schedule, int player) {
  std::vector<std::string> lines = headingLines("Tippzettel von ", nameOf(round, player), schedule.title);
  lines.push_back("");
  int total = 0;
  for (const TipMatchDay& day : schedule.days) {
    bool any = false;
    for (const TipMatch& m : day.matches) any = any || m.played || round.tip(player, m.key);
    if (!any) continue;
    lines.push_back(padded(dayHeading(day), 45) + " Tipp   Erg.  Pkt.");
    int dayPoints = 0;
    for (const TipMatch& m : day.matches) {
      const GoalPair* tip = round.tip(player, m.key);
      const auto score = tipScoreOn(round, player, m);
      const std::string tipText = tip ? goalPairText(*tip) : "-";
      if (score) dayPoints += score->points;
      lines.push_back("  " + matchText(m) + " " + rightAligned(tipText, 5) + "  " + rightAligned(m.resultShown, 5) +
                      (score ? formatTemplate("  ###", {double(score->points)}) : ""));
    }
    total += dayPoints;
    lines.push_back(std::string(45, ' ') + formatTemplate("Spieltag: ### ", {double(dayPoints)}) + "Pkt.");
    lines.push_back("");
  }
  const TipPlayer& p = round.players[static_cast<std::size_t>(player - 1)];
  if (p.bonusTeam >= 1 && p.bonusTeam <= static_cast<int>(schedule.teams.size())) {
    const auto& w = schedule.bonusWinners;
    const bool hit = std::find(w.begin(), w.end(), p.bonusTeam) != w.end();
    std::string line = "Bonustipp " + schedule.bonusWhat + ": " + schedule.teams[static_cast<std::size_t>(p.bonusTeam - 1)];
    if (schedule.complete) line += hit ? " (" + pointsWord(round.rule.bonus) + ")" : " (kein Punkt)";
    if (schedule.complete && hit) total += round.rule.bonus;
    lines.push_back(line);
  }
  // The total under the match days' points, its "Pkt." under theirs.
  lines.push_back(std::string(46, ' ') + formatTemplate("Gesamt: #### ", {double(total)}) + "Pkt.");
  return lines;
}

std::vector<std::string> blankSheetLines(const TipRound& round, const TipSchedule& schedule, int day) {
  const TipMatchDay& d = schedule.days[static_cast<std::size_t>(day - 1)];
  std::vector<std::string> lines{"Tippbogen   " + schedule.title, dayHeading(d), ""};
  // A round of more matches than a sheet's width takes (a league phase's 18, a World
  // Cup's 24) goes on in a table below, 9 matches a table.
  constexpr std::size_t kSheetMatches = 9;
  for (std::size_t from = 0; from < d.matches.size() || from == 0; from += kSheetMatches) {
    const std::size_t to = std::min(d.matches.size(), from + kSheetMatches);
    if (from > 0) lines.push_back("");
    std::string homes = std::string(kNameWidth + 2, ' '), guests = padded("Mitspieler", kNameWidth) + "  ";
    for (std::size_t i = from; i < to; ++i) {
      homes += padded(d.matches[i].homeLabel, 6);
      guests += padded("-" + trimmed(d.matches[i].guestLabel), 6);
    }
    lines.push_back(trimmed(homes));
    lines.push_back(trimmed(guests));
    const std::string rule(std::max(homes.size(), guests.size()) - 1, '\xC4');
    lines.push_back(rule);
    std::string fields;
    for (std::size_t i = from; i < to; ++i) fields += "__:__ ";
    for (const TipPlayer& p : round.players) {
      lines.push_back(padded(p.name, kNameWidth) + "  " + trimmed(fields));
      lines.push_back("");
    }
    lines.push_back(rule);
  }
  int n = 0;
  for (const TipMatch& m : d.matches)
    lines.push_back(formatTemplate("## ", {double(++n)}) + trimmed(m.homeLabel) + " - " + trimmed(m.guestLabel) + ": " +
                    trimmed(m.home) + " - " + trimmed(m.guest));
  return lines;
}

}  // namespace tabulon

namespace tabulon {

std::string poolWeekText(IsoWeek week) {
  const Date monday = mondayOf(week);
  return formatTemplate("##. Woche #### (", {double(week.week), double(week.year)}) + matchDayDateText(monday) + " - " +
         matchDayDateText(addDays(monday, 6)) + ")";
}

std::vector<std::string> poolEvaluationLines(const PoolBet& bet, const std::vector<PoolMatchView>& matches,
                                             const PoolOutcomes& outcomes) {
  std::vector<std::string> lines{"13er-Wette   " + poolWeekText({bet.year, bet.week}), "",
                                 "Nr. Liga Spiel                                          Erg.  Tipp"};
  std::string winning;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const PoolMatchView& v = matches[i];
    // The outcome's mark, or "-" while it is not known.
    const std::string outcome(1, i < outcomes.size() && outcomes[i] ? *outcomes[i] : '-');
    const bool substitute = i < bet.matches.size() && bet.matches[i].substitute != 0;
    std::string line = formatTemplate("## ", {double(i + 1)}) + " " + padded(v.league, 4) + " " +
                       padded(trimmed(v.home), kNameWidth) + " - " + padded(trimmed(v.guest), kNameWidth) + "  " +
                       rightAligned(v.result, 5) + "  ";
    line += outcome;
    if (substitute) line += " Ersatz";
    lines.push_back(line);
    winning += std::string(winning.empty() ? "" : " ") + outcome;
  }
  constexpr std::size_t kTipsWidth = 33;
  lines.insert(lines.end(), {"", "Gewinnreihe: " + winning, "", padded("Reihe  Tipps", kTipsWidth) + "richtig  Rang  Gewinn"});
  long long total = 0;
  bool anyWin = false;
  for (std::size_t r = 0; r < bet.rows.size(); ++r) {
    const PoolRowResult result = evaluatePoolRow(bet.rows[r], outcomes);
    std::string tips;
    for (char c : bet.rows[r]) tips += std::string(tips.empty() ? "" : " ") + (c == ' ' ? '.' : c);
    // The numbers right-aligned under their headings.
    std::string line = padded(formatTemplate("##     ", {double(r + 1)}) + tips, kTipsWidth) +
                       formatTemplate("#######", {double(result.right)});
    if (result.decided < kPoolMatches) {
      line += "  (" + std::to_string(kPoolMatches - result.decided) + " offen)";
    } else if (result.winClass == 0) {
      line += "     -  kein Gewinn";
    } else {
      line += formatTemplate("  ####  ", {double(result.winClass)});
      const auto cents = quotaCents(bet.quotas[static_cast<std::size_t>(result.winClass - 1)]);
      if (cents) {
        line += centsText(*cents) + " EUR";
        total += *cents;
        anyWin = true;
      } else {
        line += "Quote offen";
      }
    }
    lines.push_back(line);
  }
  if (bet.rows.empty()) lines.push_back("Noch keine Tippreihe.");
  if (anyWin) lines.insert(lines.end(), {"", "Gewinn aller Reihen: " + centsText(total) + " EUR"});
  std::string quotas = "Quoten:";
  for (int c = 1; c <= kPoolClasses; ++c) {
    const auto cents = quotaCents(bet.quotas[static_cast<std::size_t>(c - 1)]);
    quotas += "  " + std::to_string(c) + ". Rang " + (cents ? centsText(*cents) : std::string("-"));
  }
  lines.insert(lines.end(), {"", quotas, "13, 12, 11, 10 Richtige: 1. bis 4. Rang; es zählen die 90 Minuten."_cp});
  return lines;
}

}  // namespace tabulon
