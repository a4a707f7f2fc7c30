#include "Unitcalelem.h"

CalElem::CalElem(std::int32_t year, std::int32_t month, std::int32_t day)
    : solarYear(year), solarMonth(month), solarDay(day) {}
