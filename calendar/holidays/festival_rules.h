// The festivals of the true calendar as their rules are: the old tables (kept
// as they are for the classic exports) date a few days by rules that were
// wrong or have changed; the true calendar moves them. And which festivals
// are major (节) and which are observances (…日, 纪念, 周, 月), so that grids
// can leave observances to the day view.
#ifndef CALENDAR_HOLIDAYS_FESTIVAL_RULES_H
#define CALENDAR_HOLIDAYS_FESTIVAL_RULES_H

#include <cstdint>
#include <string_view>

#include "festivals.h"

namespace quor::festivalrules {

// Corrects a true day's Gregorian festivals, given its date, its weekday
// (0 = Sunday) and the length of its month:
//   全国中小学生安全教育日: the Monday of the last week of March, since 1996
//       (the tables had a fixed 03-25);
//   国际和平日: the third Tuesday of September (the opening day of the UN
//       General Assembly) 1982 .. 2001, September 21 from 2002 (the tables
//       kept the third Tuesday for every year);
//   国际减轻自然灾害日: the second Wednesday of October 1990 .. 2008, October
//       13 from 2009 (the tables had the first Wednesday).
// The other rules of the tables hold as they are: 世界麻风日 (last Sunday of
// January), 母亲节 (second Sunday of May), 全国助残日 (third Sunday of May),
// 父亲节 (third Sunday of June), 国际聋人节 (fourth Sunday of September),
// 国际住房日 (first Monday of October), 感恩节 (fourth Thursday of November).
void applyTrueRules(festivals::GregorianFestivals& festivals, std::int64_t year, std::int32_t month, std::int32_t day,
                    std::int32_t weekday, std::int32_t monthLength);

}  // namespace quor::festivalrules

#endif  // CALENDAR_HOLIDAYS_FESTIVAL_RULES_H
