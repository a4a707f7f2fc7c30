#include "Unitcalendar.h"

#include <atomic>
#include <bitset>
#include <cstring>
#include <iterator>

#include "Calendar.h"
#include "Calendartables.h"
#include "Civildays.h"
#include "Decimaltext.h"
#include "Unitlifecycle.h"

namespace {

using caltables::kFirstLunarYear;
using caltables::kLastLunarYear;
using civil::floorMod;

constexpr std::int64_t kFirstServedDay = civil::daysFromCivil(QUOR_FIRST_YEAR, QUOR_FIRST_MONTH, QUOR_FIRST_DAY);
constexpr std::int64_t kLastServedDay = civil::daysFromCivil(QUOR_LAST_YEAR, QUOR_LAST_MONTH, QUOR_LAST_DAY);
// Day counts run from 1900-01-31, the first day of lunar year 1900.
constexpr std::int64_t kBaseDay = kFirstServedDay;
constexpr std::int32_t kWeekdayOfEpoch = 4;  // 1970-01-01 was a Thursday

// The mean-year model of the solar terms: every year lasts the same, and each
// term keeps a fixed offset in minutes from term 0 (小寒) of its year.
constexpr double kMeanYearMilliseconds = 31556925974.7;  // 365.24219878125 days
constexpr double kSecondsPerMillisecond = 0.001;
constexpr double kFirstTermSeconds = -2208549300.0;  // term 0 of 1900: 1900-01-06 02:05:00 UTC
constexpr std::int32_t kSecondsPerMinute = 60;
constexpr std::int32_t kSolarTermCount = 24;
constexpr std::int32_t kStartOfSpring = 2;  // 立春: the year's stem-branch name changes on its day

// Cycle numbers: Gregorian year 1864 is number 0 (甲子), and so is month
// (12 * 1900 + 1 - 22789); 1900-01-31 is day number 40 (甲辰).
constexpr std::int32_t kYearCycleOffset = 1864;
constexpr std::int32_t kMonthCycleOffset = 22788;
constexpr std::int32_t kDayCycleOfBase = 40;
constexpr std::int32_t kAnimalCycleOffset = 4;  // (lunar year - 4) mod 12: 1900 is the rat

// New Year's Eve, the last day of the lunar year, answers to the lunar
// festival code 0100: "month 1, day 0", the day before the first month.
constexpr std::int32_t kNewYearsEveCode = 100;
constexpr std::int32_t kLastWeekDigit = 5;  // week digit of "the last weekday D of the month"

// Copies a text with its NUL; returns the position of the NUL, where a
// following text may be appended.
char* copyText(char* dest, const char* src) {
    const std::size_t length = std::strlen(src);
    std::memcpy(dest, src, length + 1);
    return dest + length;
}

// The value of a festival record's code, its first four characters.
std::int32_t festivalCodeValue(const char* record) { return decimalValue(record, record + 4); }

// Every record writes its code in four digits, so a record carries a code
// value exactly when it starts with the value's four-digit text: the searches
// compare four bytes instead of reading the number out of every record.
template <std::size_t Count, std::size_t Width>
constexpr bool codesAreFourDigits(const char (&records)[Count][Width]) {
    for (const auto& record : records) {
        for (std::size_t i = 0; i < 4; ++i) {
            if (record[i] < '0' || record[i] > '9') return false;
        }
    }
    return true;
}
static_assert(codesAreFourDigits(caltables::kSolarFestivals) && codesAreFourDigits(caltables::kLunarFestivals) &&
              codesAreFourDigits(caltables::kWeekdayFestivals));

// A code value 0..9999 as the records write it: "0101" for 101.
struct FestivalCode {
    char digits[4];
};

FestivalCode festivalCode(std::int32_t value) {
    FestivalCode code{};
    for (int i = 3; i >= 0; --i) {
        code.digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return code;
}

bool recordHasCode(const char* record, const FestivalCode& code) { return std::memcmp(record, code.digits, 4) == 0; }

// The first two digits of a Gregorian code (MMDD) or a weekday rule (MMWD).
bool recordHasMonthOf(const char* record, const FestivalCode& code) {
    return std::memcmp(record, code.digits, 2) == 0;
}

// Appends a festival record's name followed by one blank.
char* appendFestivalName(char* end, const char* record) {
    char code[5];
    char name[64];
    SupCalendar::splitFestivalRecord(record, code, name);
    return copyText(copyText(end, name), " ");
}

// The day of a month (of length, starting on weekday firstWeekday) named by a
// weekday rule: the week-th (1..4) or the last (5) weekday of the month.
std::int32_t weekdayRuleDay(std::int32_t week, std::int32_t weekday, std::int32_t firstWeekday,
                            std::int32_t length) {
    if (week < kLastWeekDigit) {
        return weekday - firstWeekday + 7 * (week - 1) + 1 + (weekday < firstWeekday ? 7 : 0);
    }
    const std::int32_t lastWeekday = (firstWeekday + length - 1) % 7;
    return length - lastWeekday + weekday - 7 * (week - kLastWeekDigit) - (weekday > lastWeekday ? 7 : 0);
}

}  // namespace

bool isServedCountedDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    if (year < QUOR_FIRST_YEAR || year > QUOR_LAST_YEAR) return false;
    const std::int64_t days = civil::daysFromCivil(year, month, day);
    return days >= kFirstServedDay && days <= kLastServedDay;
}

bool isServedDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    // A day past the month's end counts on into the next month: a real date
    // is one that comes back unchanged.
    return isServedCountedDate(year, month, day) &&
           civil::civilFromDays(civil::daysFromCivil(year, month, day)).day == day;
}

SupCalendar::SupCalendar(std::int32_t year, std::int32_t month, std::int32_t day) : elem_(year, month, day) {
    loadTables();
}

SupCalendar::~SupCalendar() = default;

void SupCalendar::loadTables() {
    using namespace caltables;
    static_assert(sizeof tables_.lunarInfo == sizeof kLunarInfo);
    static_assert(sizeof tables_.solarFestivals == sizeof kSolarFestivals);
    static_assert(sizeof tables_.lunarFestivals == sizeof kLunarFestivals);
    static_assert(sizeof tables_.weekdayFestivals == sizeof kWeekdayFestivals);
    std::memcpy(tables_.lunarInfo, kLunarInfo, sizeof kLunarInfo);
    std::memcpy(tables_.solarMonthDays, kSolarMonthDays, sizeof kSolarMonthDays);
    std::memcpy(tables_.heavenlyStems, kHeavenlyStems, sizeof kHeavenlyStems);
    std::memcpy(tables_.earthlyBranches, kEarthlyBranches, sizeof kEarthlyBranches);
    std::memcpy(tables_.zodiacAnimals, kZodiacAnimals, sizeof kZodiacAnimals);
    std::memcpy(tables_.solarTermNames, kSolarTermNames, sizeof kSolarTermNames);
    std::memcpy(tables_.solarTermMinutes, kSolarTermMinutes, sizeof kSolarTermMinutes);
    std::memcpy(tables_.numeralChars, kNumeralChars, sizeof kNumeralChars);
    std::memcpy(tables_.tensPrefixChars, kTensPrefixChars, sizeof kTensPrefixChars);
    std::memcpy(tables_.monthAbbrevs, kMonthAbbrevs, sizeof kMonthAbbrevs);
    tables_.solarFestivalCount = std::size(kSolarFestivals);
    std::memcpy(tables_.solarFestivals, kSolarFestivals, sizeof kSolarFestivals);
    tables_.lunarFestivalCount = std::size(kLunarFestivals);
    std::memcpy(tables_.lunarFestivals, kLunarFestivals, sizeof kLunarFestivals);
    tables_.weekdayFestivalCount = std::size(kWeekdayFestivals);
    std::memcpy(tables_.weekdayFestivals, kWeekdayFestivals, sizeof kWeekdayFestivals);
}

// --- Gregorian arithmetic -------------------------------------------------

std::uint8_t SupCalendar::isLeapYear(std::int32_t year) const {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0;
}

std::int32_t SupCalendar::monthLength(std::int32_t year, std::int32_t monthIndex) const {
    if (monthIndex < 0 || monthIndex > 11) return 0;
    if (monthIndex == 1) return 28 + isLeapYear(year);
    return tables_.solarMonthDays[monthIndex];
}

std::int32_t SupCalendar::dayOfYear(std::int32_t year, std::int32_t month, std::int32_t day) const {
    return static_cast<std::int32_t>(civil::daysFromCivil(year, month, day) - civil::daysFromCivil(year, 1, 0));
}

std::int32_t SupCalendar::daysFromBase(std::int32_t year, std::int32_t month, std::int32_t day) const {
    return static_cast<std::int32_t>(civil::daysFromCivil(year, month, day) - kBaseDay);
}

std::int32_t SupCalendar::weekdayOf(std::int32_t year, std::int32_t month, std::int32_t day) const {
    return floorMod(civil::daysFromCivil(year, month, day) + kWeekdayOfEpoch, 7);
}

// --- The lunar year table -------------------------------------------------

std::uint32_t SupCalendar::lunarInfoOf(std::int32_t year) const {
    if (year < kFirstLunarYear || year > kLastLunarYear) return 0;
    return tables_.lunarInfo[year - kFirstLunarYear];
}

// Twelve months of 29 days, one day more for each regular month of 30 (a set
// bit among bits 4-15), and the leap month.
std::int32_t SupCalendar::lunarYearDays(std::int32_t year) const {
    constexpr std::uint32_t kRegularMonthBits = 0xFFF0;
    const std::bitset<16> thirtyDayMonths(lunarInfoOf(year) & kRegularMonthBits);
    return 12 * 29 + static_cast<std::int32_t>(thirtyDayMonths.count()) + leapMonthDays(year);
}

std::int32_t SupCalendar::leapMonth(std::int32_t year) const {
    return static_cast<std::int32_t>(lunarInfoOf(year) & 0xF);
}

std::int32_t SupCalendar::leapMonthDays(std::int32_t year) const {
    if (leapMonth(year) == 0) return 0;
    return (lunarInfoOf(year) & 0x10000) ? 30 : 29;
}

std::int32_t SupCalendar::lunarMonthDays(std::int32_t year, std::int32_t month) const {
    if (month < 1 || month > 12) return 0;
    return (lunarInfoOf(year) & (0x10000u >> month)) ? 30 : 29;
}

// Walks from 1900-01-31, lunar 1900-01-01, through whole lunar years, then
// through the months of the year in the order 1 .. leap, the leap month,
// leap + 1 .. 12. `last` holds the length subtracted last, so that an
// overshoot can be taken back. Lunar year 2050, the table's last, is never
// subtracted: dates after it count on in a thirteenth month of 2050.
void SupCalendar::solarToLunar() {
    CalElem& date = elem_;
    std::int32_t offset = daysFromBase(date.solarYear, date.solarMonth, date.solarDay);
    std::int32_t last = 0;

    std::int32_t year = kFirstLunarYear;
    for (; year < kLastLunarYear && offset > 0; ++year) {
        last = lunarYearDays(year);
        offset -= last;
    }
    if (offset < 0) {
        offset += last;
        --year;
    }
    // offset: days from the first day of lunar year `year` to the date.

    date.lunarYear = year;
    const std::int32_t leap = leapMonth(year);
    date.isLeapMonth = 0;
    std::int32_t month = 1;
    for (; month < 13 && offset > 0; ++month) {
        if (leap > 0 && month == leap + 1 && date.isLeapMonth == 0) {
            --month;  // the leap month comes in the place of month leap + 1
            date.isLeapMonth = 1;
            last = leapMonthDays(year);
        } else {
            last = lunarMonthDays(year, month);
        }
        if (date.isLeapMonth == 1 && month == leap + 1) date.isLeapMonth = 0;  // the month after the leap month
        offset -= last;
    }
    if (offset == 0 && leap > 0 && month == leap + 1) {
        if (date.isLeapMonth == 1) {
            date.isLeapMonth = 0;  // the first day of month leap + 1
        } else {
            date.isLeapMonth = 1;  // the first day of the leap month
            --month;
        }
    }
    if (offset < 0) {
        offset += last;
        --month;  // the date lies in the month taken last
    }
    date.lunarMonth = month;
    date.lunarDay = offset + 1;
}

// The leap month is that of the lunar year numbered like the Gregorian year,
// even for a January date still in the previous lunar year; the month length
// is that of the regular month numbered lunarMonth, also inside a leap month.
void SupCalendar::leapInfo(std::uint8_t* yearIsLeap, std::uint8_t* monthIsLeap, std::int32_t* leapMonthOfYear,
                           std::int32_t* lunarMonthLength) const {
    const CalElem& date = elem_;
    *yearIsLeap = isLeapYear(date.solarYear);
    *monthIsLeap = date.isLeapMonth;
    *leapMonthOfYear = leapMonth(date.solarYear);
    *lunarMonthLength = lunarMonthDays(date.lunarYear, date.lunarMonth);
}

// --- Solar terms and the sexagenary cycle ---------------------------------

// The day of month, in UTC, of the instant of term n of a year.
std::int32_t SupCalendar::solarTermDay(std::int32_t year, std::int32_t n) const {
    if (n < 0 || n >= kSolarTermCount) return 0;
    const double seconds = (static_cast<double>(year) - kFirstLunarYear) * kMeanYearMilliseconds *
                               kSecondsPerMillisecond +
                           tables_.solarTermMinutes[n] * kSecondsPerMinute + kFirstTermSeconds;
    return civil::utcDateOfSeconds(static_cast<std::int64_t>(seconds)).day;  // truncated toward zero
}

CyclicalName SupCalendar::cyclicalName(std::int32_t n) const {
    CyclicalName name{};
    std::memcpy(name.text, tables_.heavenlyStems[floorMod(n, 10)], 2);
    std::memcpy(name.text + 2, tables_.earthlyBranches[floorMod(n, 12)], 2);
    return name;
}

// --- Festival records -------------------------------------------------------

// A record: four code digits, the holiday marker (never copied) and the name.
void SupCalendar::splitFestivalRecord(const char* record, char* code, char* name) {
    std::memcpy(code, record, 4);
    code[4] = '\0';
    const std::size_t length = std::strlen(record);
    const std::size_t nameLength = length > 5 ? length - 5 : 0;
    std::memcpy(name, record + 5, nameLength);
    name[nameLength] = '\0';
}

// --- The day report ---------------------------------------------------------

void SupCalendar::dayReport(char* weekdayText, std::int32_t* lunarYear, std::int32_t* lunarMonth,
                            std::int32_t* lunarDay, char* yearName, char* monthName, char* dayName,
                            char* animalName, char* lunarFestivalText, char* festivalText, char* solarTermText) {
    const CalElem& date = elem_;
    copyText(weekdayText, tables_.numeralChars[weekdayOf(date.solarYear, date.solarMonth, date.solarDay)]);

    solarToLunar();
    *lunarYear = date.lunarYear;
    *lunarMonth = date.lunarMonth;
    *lunarDay = date.lunarDay;

    writeCyclicalNames(yearName, monthName, dayName);
    copyText(animalName, tables_.zodiacAnimals[floorMod(date.lunarYear - kAnimalCycleOffset, 12)]);
    writeSolarTerm(solarTermText);
    writeGregorianFestivals(festivalText);
    writeLunarFestival(lunarFestivalText);
}

// The year's name changes on the day of the Start of Spring, each month's on
// the day of its first term; the day's runs on without a break.
void SupCalendar::writeCyclicalNames(char* yearName, char* monthName, char* dayName) const {
    const std::int32_t year = elem_.solarYear;
    const std::int32_t month = elem_.solarMonth;
    const std::int32_t day = elem_.solarDay;

    const bool beforeSpring = month < 2 || (month == 2 && day < solarTermDay(year, kStartOfSpring));
    copyText(yearName, cyclicalName(year - kYearCycleOffset - (beforeSpring ? 1 : 0)).text);

    const bool beforeFirstTerm = day < solarTermDay(year, 2 * month - 2);
    copyText(monthName, cyclicalName(12 * year + month - kMonthCycleOffset - (beforeFirstTerm ? 1 : 0)).text);

    copyText(dayName, cyclicalName(daysFromBase(year, month, day) + kDayCycleOfBase).text);
}

// Only the two terms of the date's own month are consulted.
void SupCalendar::writeSolarTerm(char* solarTermText) const {
    const std::int32_t year = elem_.solarYear;
    const std::int32_t day = elem_.solarDay;
    const std::int32_t firstTerm = 2 * elem_.solarMonth - 2;
    solarTermText[0] = '\0';
    if (firstTerm < 0 || firstTerm + 1 >= kSolarTermCount) return;
    if (day == solarTermDay(year, firstTerm)) {
        copyText(solarTermText, tables_.solarTermNames[firstTerm]);
    } else if (day == solarTermDay(year, firstTerm + 1)) {
        copyText(solarTermText, tables_.solarTermNames[firstTerm + 1]);
    }
}

// In this order, each piece followed by one blank: the festival of the
// Gregorian date, the weekday-rule festivals of the day, and the Friday 13th.
void SupCalendar::writeGregorianFestivals(char* festivalText) const {
    const std::int32_t year = elem_.solarYear;
    const std::int32_t month = elem_.solarMonth;
    const std::int32_t day = elem_.solarDay;
    char* end = festivalText;
    *end = '\0';

    const FestivalCode dateCode = festivalCode(month * 100 + day);
    for (std::int32_t i = 0; i < tables_.solarFestivalCount; ++i) {
        if (recordHasCode(tables_.solarFestivals[i], dateCode)) {
            end = appendFestivalName(end, tables_.solarFestivals[i]);
            break;
        }
    }

    const std::int32_t firstWeekday = weekdayOf(year, month, 1);
    const std::int32_t length = monthLength(year, month - 1);
    for (std::int32_t i = 0; i < tables_.weekdayFestivalCount; ++i) {
        if (!recordHasMonthOf(tables_.weekdayFestivals[i], dateCode)) continue;
        const std::int32_t code = festivalCodeValue(tables_.weekdayFestivals[i]);
        if (weekdayRuleDay(code % 100 / 10, code % 10, firstWeekday, length) == day) {
            end = appendFestivalName(end, tables_.weekdayFestivals[i]);
        }
    }

    constexpr std::int32_t kFriday = 5;
    if (day == 13 && (firstWeekday + 12) % 7 == kFriday) copyText(end, caltables::kBlackFridayText);
}

// A leap month's days match the festivals of the month whose number it carries.
void SupCalendar::writeLunarFestival(char* lunarFestivalText) const {
    const FestivalCode key = festivalCode(lunarFestivalKey());
    for (std::int32_t i = 0; i < tables_.lunarFestivalCount; ++i) {
        if (recordHasCode(tables_.lunarFestivals[i], key)) {
            char code[5];
            splitFestivalRecord(tables_.lunarFestivals[i], code, lunarFestivalText);
            return;
        }
    }
    lunarFestivalText[0] = '\0';
}

std::int32_t SupCalendar::lunarFestivalKey() const {
    const CalElem& date = elem_;
    const bool inLastMonth = date.lunarMonth == 12 && (leapMonth(date.lunarYear) != 12 || date.isLeapMonth == 1);
    const std::int32_t lastMonthLength =
        date.isLeapMonth == 1 ? leapMonthDays(date.lunarYear) : lunarMonthDays(date.lunarYear, 12);
    if (inLastMonth && date.lunarDay == lastMonthLength) return kNewYearsEveCode;
    return date.lunarMonth * 100 + date.lunarDay;
}

// --- Unit lifecycle ---------------------------------------------------------

namespace {
std::atomic<std::int32_t> unitcalendarCounter{0};  // moved only by the two functions below
}  // namespace

extern "C" void Unitcalendar_Initialize(void) { --unitcalendarCounter; }
extern "C" void Unitcalendar_Finalize(void) { ++unitcalendarCounter; }
