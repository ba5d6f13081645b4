#include "season/calendar.h"

#include <cstdio>

namespace tabulon {

namespace {
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : kDays[m - 1];
}
int digits(std::string_view s) {
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}
}  // namespace

bool isCalendarDay(int day, int month, int year) {
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

std::optional<Date> parseMatchDayDate(std::string_view t) {
  if (t.size() != 10 || t[2] != '.' || t[5] != '.') return std::nullopt;
  const int d = digits(t.substr(0, 2)), m = digits(t.substr(3, 2)), y = digits(t.substr(6, 4));
  if (y < 1900 || y > 2099 || !isCalendarDay(d, m, y)) return std::nullopt;
  return Date{d, m, y};
}

std::string matchDayDateText(const Date& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day % 100, d.month % 100, d.year % 10000);
  return buf;
}

// Proleptic Gregorian calendar, counted in 400-year eras.
int dayNumber(const Date& d) {
  const int y = d.month <= 2 ? d.year - 1 : d.year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (d.month + 9) % 12;
  const int doy = (153 * mp + 2) / 5 + d.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date dateOfDayNumber(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  return Date{day, month, yoe + era * 400 + (month <= 2 ? 1 : 0)};
}

Date addDays(const Date& d, int days) { return dateOfDayNumber(dayNumber(d) + days); }

int weekday(const Date& d) {
  const int z = dayNumber(d);  // 1 January 1970 was a Thursday
  return ((z % 7) + 7 + 3) % 7;
}

Date firstMatchDay(int startingYear) {
  Date d{15, 8, startingYear};
  return addDays(d, (5 - weekday(d) + 7) % 7);
}

std::vector<std::string> weeklyDates(const Date& first, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(matchDayDateText(addDays(first, 7 * i)));
  return out;
}

}  // namespace tabulon
