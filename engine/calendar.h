#pragma once

#include "engine/sign.h"

#include <QtGlobal>

#include <array>
#include <optional>

// One run of days within a month ruled by one sign; both ends inclusive.
struct CalendarRange {
    qint16 Month;    // 0 = January ... 11 = December
    qint16 FirstDay; // day numbers, 1-31
    qint16 LastDay;
    Sign sign;
};

// Every day of a leap year, each exactly once, in date order.
extern const std::array<CalendarRange, 35> SignCalendar;

// The sign ruling a day. monthIndex is 0-11 (0 = January), dayIndex 0-30
// (day = index + 1), as the positions of the month and day lists. Dates that
// do not exist (30 February, 31 April, a negative index...) give no sign.
std::optional<Sign> FindSign(qint16 monthIndex, qint16 dayIndex);
