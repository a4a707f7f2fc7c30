// Whether a true day report's day is uncertain, by the library's rule
// (truecal::dayUncertainty) applied to the values the report holds: the day,
// its lunar day, its month's length and its term. The module's whole day
// answer (answer_buffers.c) so runs the day pipeline once, and asks
// QuorTrueDayUncertaintyReport for the instants and the note only on the few
// days that are uncertain.
#include <cstdint>

#include "Quortruecalendar.h"
#include "day_uncertainty.h"
#include "gregorian.h"

static_assert(QUOR_TRUE_NO_TERM == -1, "dayUncertainty takes -1 for a day without a term");

extern "C" std::int32_t trueDayIsUncertain(const QuorTrueDay* report) {
    const std::int64_t day = quor::gregorian::daysFromCivil(report->year, report->month, report->day);
    return quor::truecal::dayUncertainty(day, report->lunarDay, report->lunarMonthDays, report->solarTerm.index).any() ? 1
                                                                                                                    : 0;
}
