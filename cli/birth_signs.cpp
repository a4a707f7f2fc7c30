#include "birth_signs.h"

#include <cmath>
#include <stdexcept>

#include "quor/calendar.h"
#include "quor/chinese_calendar.h"
#include "delta_t.h"
#include "longitudes.h"
#include "signs.h"
#include "true_moon.h"
#include "true_sign_names.h"

namespace quor::cli {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerSign = 30;

TrueSign signAt(double longitudeRadians) {
    const double degrees = longitudeRadians * 180 / kPi;
    const int index = static_cast<int>(std::floor(degrees / kDegreesPerSign)) % signs::kSignCount;
    return {index, degrees};
}

}  // namespace

LibrarySigns librarySignsOf(const Birth& birth) {
    char sunCn[QUOR_SIGN_CN_SIZE], sunEn[QUOR_SIGN_EN_SIZE], moonCn[QUOR_SIGN_CN_SIZE], moonEn[QUOR_SIGN_EN_SIZE];
    QuorHoroscope(birth.date.year, birth.date.month, birth.date.day, birth.hour, birth.minute, sunCn, sunEn, moonCn,
                  moonEn);
    if (sunCn[0] == '\0' || sunEn[0] == '\0' || moonCn[0] == '\0' || moonEn[0] == '\0') {
        throw std::runtime_error("the horoscope library gave no signs for " + isoText(birth.date));
    }
    return LibrarySigns{sunCn, sunEn, moonCn, moonEn};
}

TrueSigns trueSignsOf(const Birth& birth) {
    const std::int64_t seconds = birth.utcSeconds;
    const double sunLongitude = astronomy::apparentSunLongitude(astronomy::ttDaysSinceJ2000(static_cast<double>(seconds)));
    // The Moon is the library's, the one every interface answers with.
    TrueSigns signs{signAt(sunLongitude), {signs::moonSignIndexAt(seconds), signs::moonLongitudeDegreesAt(seconds)}};
    // The Sun's sign is the library's, from the major terms of its tables; a
    // birth in another zone can lie a few hours outside them, where the
    // longitude decides.
    const quor::Answer<quor::Sign> sun = quor::sunSign(quor::sys_seconds(std::chrono::seconds(seconds)));
    if (sun) signs.sun.index = sun->number - 1;
    return signs;
}

std::string signNameCn(int index) { return std::string(quor::signs::kTrueSignNames[index].chinese); }
std::string signNameEn(int index) { return std::string(quor::signs::kTrueSignNames[index].english); }

}  // namespace quor::cli
