"""Every day of 1900-01-31 .. 2099-12-31 against Debian's python3-lunardate,
an independent table of lunar months.

The two agree on every day but 120, in four lunar months that lunardate's
table begins a day apart from the new moon's Beijing-time day. In each of
them the lunar-javascript months of tests/fixtures (an independent
astronomical computation) agree with this calendar, not with lunardate."""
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
]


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
    assert sum((run[1] - run[0]).days + 1 for run in runs) == 120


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
        assert starts[start] == (month.lunar.year, month.lunar.month, month.lunar.leap, month.lunar_month_days)
