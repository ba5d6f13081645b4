// Match-day dates as the season file holds them, "dd.mm.yyyy": checking, reading,
// writing, and the weekly run of dates a new season starts with.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace tabulon {

// Whether day.month.year names a day of the Gregorian calendar (leap years count).
bool isCalendarDay(int day, int month, int year);

// The date in `text` when it is exactly dd.mm.yyyy and a day of the calendar
// (31.02.2026 is none; leap years count), years 1900 to 2099.
std::optional<Date> parseMatchDayDate(std::string_view text);
std::string matchDayDateText(const Date& d);

// Days since 1 January 1970 (negative before), and back.
int dayNumber(const Date& d);
Date dateOfDayNumber(int days);
Date addDays(const Date& d, int days);
// 0 Monday .. 6 Sunday.
int weekday(const Date& d);

// A season starts on the first Saturday after 14 August of its starting year.
Date firstMatchDay(int startingYear);

// `count` dates a week apart, the first one `first`.
std::vector<std::string> weeklyDates(const Date& first, int count);

}  // namespace tabulon
