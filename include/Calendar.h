/*
 * The library's two old exports, QuorCalendar and QuorHoroscope. Hosts have
 * always written #include <Calendar.h>; the declarations live in
 * quor/calendar.h.
 */
#ifndef QUOR_CALENDAR_FORWARD_H
#define QUOR_CALENDAR_FORWARD_H

#include "quor/calendar.h"

#endif /* QUOR_CALENDAR_FORWARD_H */
