// The JSON forms of quorcal's reports: UTF-8, one value per run.
#ifndef CLI_JSONVIEWS_H
#define CLI_JSONVIEWS_H

#include <string>

#include "Dates.h"
#include "Dayfacts.h"

// An object with every field of QuorCalendar's report under the name of its
// parameter, and the program's readings of it.
std::string dayJson(const DayFacts& facts);
// An array of the day objects of the served days of the month.
std::string monthJson(YearMonth month);
// {"year": Y, "months": [twelve month arrays]}.
std::string yearJson(int year);
std::string horoscopeJson(Date birthDate, int hour, int minute, const HoroscopeFacts& facts);

// A JSON string literal of a UTF-8 text.
std::string jsonString(const std::string& utf8);

#endif  // CLI_JSONVIEWS_H
