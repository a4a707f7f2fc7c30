/*
 * The native build's side of the comparison with Calendar.dll: the same
 * digests and call listings as the Windows host prints, from the library
 * linked in (tools/test_windows.sh compares the two).
 */
#include "Calendar.h"
#include "export_digest.h"

int main(int argc, char** argv) {
    const CalendarExports exports = {QuorCalendar, QuorHoroscope};
    return runDigestCommand(&exports, argc, argv);
}
