/*
 * Maps a birth date to its sign by searching a fixed table of day ranges. FindSign turns the
 * zero-based day index into a day number and returns the sign of the one range that holds that
 * month and day.
 */
#include "engine/calendar.h"

namespace {
constexpr qint16 Jan = 0, Feb = 1, Mar = 2, Apr = 3, May = 4, Jun = 5, Jul = 6, Aug = 7, Sep = 8, Oct = 9, Nov = 10,
                 Dec = 11;
} // namespace

const std::array<CalendarRange, 35> SignCalendar = {{
    {Jan, 1, 7, Sign::TheNile},  {Jan, 8, 21, Sign::AmonRa},   {Jan, 22, 31, Sign::Mut},
    {Feb, 1, 11, Sign::AmonRa},  {Feb, 12, 29, Sign::Geb},     {Mar, 1, 10, Sign::Osiris},
    {Mar, 11, 31, Sign::Isis},   {Apr, 1, 19, Sign::Thoth},    {Apr, 20, 30, Sign::Horus},
    {May, 1, 7, Sign::Horus},    {May, 8, 27, Sign::Anubis},   {May, 28, 31, Sign::Seth},
    {Jun, 1, 18, Sign::Seth},    {Jun, 19, 28, Sign::TheNile}, {Jun, 29, 30, Sign::Anubis},
    {Jul, 1, 13, Sign::Anubis},  {Jul, 14, 28, Sign::Bastet},  {Jul, 29, 31, Sign::Sekhmet},
    {Aug, 1, 11, Sign::Sekhmet}, {Aug, 12, 19, Sign::Horus},   {Aug, 20, 31, Sign::Geb},
    {Sep, 1, 7, Sign::TheNile},  {Sep, 8, 22, Sign::Mut},      {Sep, 23, 27, Sign::Bastet},
    {Sep, 28, 30, Sign::Seth},   {Oct, 1, 2, Sign::Seth},      {Oct, 3, 17, Sign::Bastet},
    {Oct, 18, 29, Sign::Isis},   {Oct, 30, 31, Sign::Sekhmet}, {Nov, 1, 7, Sign::Sekhmet},
    {Nov, 8, 17, Sign::Thoth},   {Nov, 18, 26, Sign::TheNile}, {Nov, 27, 30, Sign::Osiris},
    {Dec, 1, 18, Sign::Osiris},  {Dec, 19, 31, Sign::Isis},
}};

std::optional<Sign> FindSign(qint16 monthIndex, qint16 dayIndex)
{
    // List position 14 is day 15, so March (index 2) at position 14 falls in the range Mar 11-31
    // and gives Isis.
    const int day = dayIndex + 1;
    for (const CalendarRange &range : SignCalendar) {
        if (range.Month == monthIndex && range.FirstDay <= day && day <= range.LastDay)
            return range.sign;
    }
    // Reached for 30 February, 31 of a 30-day month, or a month outside 0-11: no range covers
    // them.
    return std::nullopt;
}
