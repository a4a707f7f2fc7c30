// The initialise and finalise functions that a Windows host's run-time calls
// for each of the library's four units at load and unload (exported under the
// names in Calendar.def). Each only moves its own unit's counter and has no
// other effect.
#include "unit_lifecycle.h"

#include <atomic>
#include <cstdint>

namespace {
std::atomic<std::int32_t> unitcalelemCounter{0};
std::atomic<std::int32_t> unitcalendarCounter{0};
std::atomic<std::int32_t> unitdllfuncCounter{0};
std::atomic<std::int32_t> unithoroscopeCounter{0};
}  // namespace

extern "C" void Unitcalelem_Initialize(void) { --unitcalelemCounter; }
extern "C" void Unitcalelem_Finalize(void) { ++unitcalelemCounter; }
extern "C" void Unitcalendar_Initialize(void) { --unitcalendarCounter; }
extern "C" void Unitcalendar_Finalize(void) { ++unitcalendarCounter; }
extern "C" void Unitdllfunc_Initialize(void) { --unitdllfuncCounter; }
extern "C" void Unitdllfunc_Finalize(void) { ++unitdllfuncCounter; }
extern "C" void Unithoroscope_Initialize(void) { --unithoroscopeCounter; }
extern "C" void Unithoroscope_Finalize(void) { ++unithoroscopeCounter; }
