"""lunar_to_gregorian() and lunar_year(): lunar dates back to Gregorian days, months of a year."""
from datetime import date, timedelta

import pytest

import quor_calendar as qc

FIRST, LAST = date(1900, 1, 31), date(2300, 12, 31)


@pytest.mark.parametrize("lunar, expected", [
    ((2030, 8, 15), date(2030, 9, 12)),
    ((2006, 7, 1, True), date(2006, 8, 24)),
    ((2006, 7, 1), date(2006, 7, 25)),
    ((2033, 11, 1, True), date(2033, 12, 22)),
    ((1900, 1, 1), FIRST),
    ((2300, 11, 20), LAST),
])
def test_lunar_to_gregorian(lunar, expected):
    assert qc.lunar_to_gregorian(*lunar) == expected


@pytest.mark.parametrize("lunar, error, message", [
    ((2030, 8, 30), qc.NoSuchDateError, "month 8 of lunar year 2030 has 29 days"),
    ((2030, 8, 1, True), qc.NoSuchDateError, "lunar year 2030 has no leap month 8 \\(it has none\\)"),
    ((2006, 8, 1, True), qc.NoSuchDateError, "no leap month 8 \\(its leap month is 7\\)"),
    ((2006, 7, 30, True), qc.NoSuchDateError, "leap month 7 of lunar year 2006 has 29 days"),
    ((2030, 13, 1), qc.NoSuchDateError, "1..12"),
    ((2030, 0, 1), qc.NoSuchDateError, "1..12"),
    ((2030, 1, 31), qc.NoSuchDateError, "1..30"),
    ((1899, 12, 1), qc.OutOfRangeError, "outside"),
    ((2300, 12, 1), qc.OutOfRangeError, "outside"),    # lunar 2300-12 begins in 2301
    ((2**31 + 2030, 8, 15), qc.OutOfRangeError, "outside"),  # not wrapped into a 32-bit 2030
    ((2030, 2**32 + 8, 15), qc.OutOfRangeError, "outside"),
])
def test_lunar_dates_that_cannot_be_converted(lunar, error, message):
    with pytest.raises(error, match=message):
        qc.lunar_to_gregorian(*lunar)


@pytest.mark.parametrize("arguments", [(2030.0, 8, 15), ("2030", 8, 15), (2030, 8, 15, 1)])
def test_argument_types(arguments):
    with pytest.raises(TypeError):
        qc.lunar_to_gregorian(*arguments)


def test_every_day_goes_to_its_lunar_date_and_back():
    when, one = FIRST, timedelta(days=1)
    while when <= LAST:
        lunar = qc.day(when).lunar
        assert qc.lunar_to_gregorian(lunar.year, lunar.month, lunar.day, lunar.leap) == when
        when += one


@pytest.mark.parametrize("year, leap_month, names, days", [
    (2033, 11, "正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 闰冬月 腊月", 384),
    (2023, 2, "正月 二月 闰二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 腊月", 384),
    (2030, None, "正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 腊月", 354),
])
def test_lunar_year(year, leap_month, names, days):
    answer = qc.lunar_year(year)
    assert (answer.year, answer.leap_month, " ".join(m.name for m in answer.months), answer.days) == (
        year, leap_month, names, days)
    assert answer.first_day == qc.lunar_to_gregorian(year, 1, 1)


def test_lunar_year_names_and_the_last_year():
    assert (qc.lunar_year(2006).name, qc.lunar_year(2006).animal) == ("丙戌", "狗")
    # Lunar 2300 is answered whole: its last months begin after 2300-12-31,
    # the calendar's last day, which is lunar 2300-11-20.
    last = qc.lunar_year(2300)
    assert (last.name, last.leap_month, last.months[-1].name) == ("庚辰", 2, "腊月")
    assert last.months[-2].first_day + timedelta(days=19) == LAST


def test_lunar_years_tile_the_calendar():
    # Each month begins where the one before it ended, each year where the one
    # before it ended, and each month's first day is lunar day 1 of it.
    expected_first = FIRST
    for year in range(1900, 2300):
        answer = qc.lunar_year(year)
        assert answer.first_day == expected_first, year
        assert [m.month for m in answer.months if not m.leap] == list(range(1, 13))
        assert [m.month for m in answer.months if m.leap] == ([answer.leap_month] if answer.leap_month else [])
        for before, month in zip(answer.months, answer.months[1:]):
            assert month.first_day == before.last_day + timedelta(days=1)
        for month in answer.months:
            assert month.days in (29, 30)
            assert qc.lunar_to_gregorian(year, month.month, 1, month.leap) == month.first_day
        expected_first = answer.months[-1].last_day + timedelta(days=1)


@pytest.mark.parametrize("year", [1899, 2301, -5, 2**40])
def test_lunar_years_outside_the_calendar(year):
    with pytest.raises(qc.OutOfRangeError):
        qc.lunar_year(year)
