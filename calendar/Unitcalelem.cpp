#include "Unitcalelem.h"

#include <atomic>

#include "Unitlifecycle.h"

CalElem::CalElem(std::int32_t year, std::int32_t month, std::int32_t day)
    : solarYear(year), solarMonth(month), solarDay(day) {}

// --- Unit lifecycle ---------------------------------------------------------

namespace {
std::atomic<std::int32_t> unitcalelemCounter{0};  // moved only by the two functions below
}  // namespace

extern "C" void Unitcalelem_Initialize(void) { --unitcalelemCounter; }
extern "C" void Unitcalelem_Finalize(void) { ++unitcalelemCounter; }
