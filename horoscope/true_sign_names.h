// The names of the signs of the ecliptic in the true answers: the mainland's
// names (白羊座, 摩羯座), where the old export's table (signs.h) keeps its own
// GBK spellings (牡羊座, 魔羯座) unchanged.
#ifndef HOROSCOPE_TRUE_SIGN_NAMES_H
#define HOROSCOPE_TRUE_SIGN_NAMES_H

#include <cstddef>
#include <string_view>

namespace quor::signs {

struct SignName {
    std::string_view chinese;  // UTF-8
    std::string_view english;
};

// Sign index 0 (Aries, from 0° of ecliptic longitude) .. 11 (Pisces), 30° each.
inline constexpr SignName kTrueSignNames[] = {
    {"白羊座", "Aries"},   {"金牛座", "Taurus"},  {"双子座", "Gemini"},      {"巨蟹座", "Cancer"},
    {"狮子座", "Leo"},     {"处女座", "Virgo"},   {"天秤座", "Libra"},       {"天蝎座", "Scorpio"},
    {"射手座", "Sagittarius"}, {"摩羯座", "Capricorn"}, {"水瓶座", "Aquarius"}, {"双鱼座", "Pisces"},
};
static_assert(sizeof kTrueSignNames / sizeof kTrueSignNames[0] == 12, "twelve signs of 30 degrees");

}  // namespace quor::signs

#endif  // HOROSCOPE_TRUE_SIGN_NAMES_H
