/*
 * The true calendar's C API under the name hosts have included it by; the
 * declarations live in quor/true_calendar.h.
 */
#ifndef QUOR_TRUECALENDAR_FORWARD_H
#define QUOR_TRUECALENDAR_FORWARD_H

#include "quor/true_calendar.h"

#endif /* QUOR_TRUECALENDAR_FORWARD_H */
