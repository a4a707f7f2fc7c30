"""Every day of 1900-01-31 .. 2099-12-31 against Debian's python3-lunardate,
an independent table of lunar months.

The two agree on every day but 180, in six lunar months that lunardate's
table begins a day apart from the new moon's Beijing-time day. In each of
them the lunar-javascript months of tests/fixtures (an independent
astronomical computation) agree with this calendar, not with lunardate, but
in 2097-08. Two of them (2057-09, 2097-08) begin with a new moon so near
Beijing midnight that this calendar itself marks the day uncertain: 41 s after
midnight (within 48 s) and 93 s after it (within 109 s); in 2097
lunar-javascript, too, puts the new moon before midnight."""
import os
from datetime import date, timedelta

import lunardate

import quor_calendar as qc

FIXTURE = os.path.join(os.path.dirname(__file__), "..", "..", "tests", "fixtures", "lunar_month_starts.txt")

# (first day, last day, this calendar's lunar date on the first day, lunardate's)
DIFFERENT_MONTHS = [
    # 1933: the leap fifth month has 30 days; lunardate ends it a day early
    (date(1933, 7, 22), date(1933, 8, 20), (1933, 5, 30, True), (1933, 6, 1, False)),
    # 1954-11, 1956-11: lunardate begins the eleventh month a day late
    (date(1954, 11, 25), date(1954, 12, 24), (1954, 11, 1, False), (1954, 10, 30, False)),
    (date(1956, 12, 2), date(1956, 12, 31), (1956, 11, 1, False), (1956, 10, 30, False)),
    # 1978: lunardate begins the eighth month a day early
    (date(1978, 9, 2), date(1978, 10, 1), (1978, 7, 30, False), (1978, 8, 1, False)),
    # 2057-09, 2097-08: new moons within seconds of Beijing midnight, the day
    # uncertain by the ephemeris and ΔT; lunardate begins the month a day early
    (date(2057, 9, 28), date(2057, 10, 27), (2057, 8, 30, False), (2057, 9, 1, False)),
    (date(2097, 8, 7), date(2097, 9, 5), (2097, 6, 30, False), (2097, 7, 1, False)),
]
UNCERTAIN_STARTS = [date(2057, 9, 28), date(2097, 8, 7)]


def test_every_day_against_lunardate():
    runs = []
    when, last, one = date(1900, 1, 31), date(2099, 12, 31), timedelta(days=1)
    while when <= last:
        ours = qc.day(when).lunar
        ours_tuple = (ours.year, ours.month, ours.day, ours.leap)
        theirs = lunardate.LunarDate.fromSolarDate(when.year, when.month, when.day)
        theirs_tuple = (theirs.year, theirs.month, theirs.day, bool(theirs.isLeapMonth))
        if ours_tuple != theirs_tuple:
            if runs and runs[-1][1] + one == when:
                runs[-1][1] = when
            else:
                runs.append([when, when, ours_tuple, theirs_tuple])
        when += one
    assert [tuple(run) for run in runs] == DIFFERENT_MONTHS
    assert sum((run[1] - run[0]).days + 1 for run in runs) == 180
    for when in UNCERTAIN_STARTS:
        assert qc.day(when).uncertainty_note == "下月初一可能为本日"


def test_lunar_javascript_agrees_with_this_calendar_where_lunardate_differs():
    with open(FIXTURE) as file:
        starts = {}
        for line in file:
            if line.startswith("#"):
                continue
            first, year, month, leap, days = line.split()
            starts[date.fromisoformat(first)] = (int(year), int(month), leap == "1", int(days))
    for first, last, _, _ in DIFFERENT_MONTHS:
        month = qc.day(last)
        start = last - timedelta(days=month.lunar.day - 1)
        if first == date(2097, 8, 7):  # uncertain here; lunar-javascript's month begins with lunardate's
            assert starts[first][:3] == (2097, 7, False) and start not in starts
            continue
        assert starts[start] == (month.lunar.year, month.lunar.month, month.lunar.leap, month.lunar_month_days)
