// The constant tables of the horoscope. Every SupHoroscope copies them when it
// is built; the tests read them from here. Chinese names are GBK bytes (the
// comment gives the text); every text sits in a slot of fixed width.
#ifndef HOROSCOPE_HOROSCOPETABLES_H
#define HOROSCOPE_HOROSCOPETABLES_H

#include <cstdint>

namespace horotables {

inline constexpr int kSignCount = 12;  // index 0 = Aries .. 11 = Pisces; sign number = index + 1

inline constexpr char kSignNamesCn[kSignCount][8] = {
    "\xC4\xB5\xD1\xF2\xD7\xF9",  // 牡羊座 Aries
    "\xBD\xF0\xC5\xA3\xD7\xF9",  // 金牛座 Taurus
    "\xCB\xAB\xD7\xD3\xD7\xF9",  // 双子座 Gemini
    "\xBE\xDE\xD0\xB7\xD7\xF9",  // 巨蟹座 Cancer
    "\xCA\xA8\xD7\xD3\xD7\xF9",  // 狮子座 Leo
    "\xB4\xA6\xC5\xAE\xD7\xF9",  // 处女座 Virgo
    "\xCC\xEC\xB3\xD3\xD7\xF9",  // 天秤座 Libra
    "\xCC\xEC\xD0\xAB\xD7\xF9",  // 天蝎座 Scorpio
    "\xC9\xE4\xCA\xD6\xD7\xF9",  // 射手座 Sagittarius
    "\xC4\xA7\xF4\xC9\xD7\xF9",  // 魔羯座 Capricorn
    "\xCB\xAE\xC6\xBF\xD7\xF9",  // 水瓶座 Aquarius
    "\xCB\xAB\xD3\xE3\xD7\xF9",  // 双鱼座 Pisces
};

inline constexpr char kSignNamesEn[kSignCount][12] = {
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
};

// "start month/start day - end month/end day", both ends inclusive, the year
// playing no part; each range begins the day after the previous one ends.
inline constexpr char kSignDateRanges[kSignCount][14] = {
    "3/21 - 4/20",  "4/21 - 5/20",   "5/21 - 6/21",   "6/22 - 7/22",   "7/23 - 8/22",   "8/23 - 9/22",
    "9/23 - 10/22", "10/23 - 11/21", "11/22 - 12/21", "12/22 - 1/19", "1/20 - 2/18",   "2/19 - 3/20",
};

// "DD HH:MM - DD HH:MM": the lunar day and time at which the moon range row
// starts and ends, both inclusive. Row 0 runs over the end of the lunar month.
inline constexpr char kMoonRanges[kSignCount][20] = {
    "29 18:30 - 02 17:30", "02 17:30 - 05 04:30", "05 04:30 - 07 15:30", "07 15:30 - 10 02:30",
    "10 02:30 - 12 13:30", "12 13:30 - 15 00:30", "15 00:30 - 17 11:30", "17 11:30 - 19 22:30",
    "19 22:30 - 22 09:30", "22 09:30 - 24 20:30", "24 20:30 - 27 07:30", "27 07:30 - 29 18:30",
};

// Row: moon range row; column: sun sign index; entry: moon sign number, the
// sun sign advanced by the row.
inline constexpr std::int32_t kMoonSignMatrix[kSignCount][kSignCount] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},  {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1},
    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2},  {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3},
    {5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4},  {6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5},
    {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6},  {8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7},
    {9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8},  {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},  {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
};

// The greatest length of each month, index 1 = January; index 0 holds 0.
inline constexpr std::int32_t kSignMonthDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace horotables

#endif  // HOROSCOPE_HOROSCOPETABLES_H
