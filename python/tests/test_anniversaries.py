"""anniversaries(): the Gregorian days of a lunar date year after year, with
the rules for leap months, day 30 and 除夕."""
from datetime import date

import pytest

import quor_calendar as qc
from quor_calendar import Day30Rule, EveRule, LeapRule

# Lunar years with a leap fourth month after 2020: 2058, 2069, 2077, 2088, 2096.
LEAP_FOURTH_YEARS = [2020, 2058, 2069, 2077, 2088, 2096]


def lunar_of(when):
    lunar = qc.day(when).lunar
    return lunar.year, lunar.month, lunar.day, lunar.leap


@pytest.mark.parametrize("rule, expected_2020", [
    (LeapRule.IN_REGULAR_MONTH, [(2020, 4, 8, False)]),
    (LeapRule.WHEN_PRESENT, [(2020, 4, 8, True)]),
    (LeapRule.IN_BOTH_MONTHS, [(2020, 4, 8, False), (2020, 4, 8, True)]),
])
def test_born_in_the_leap_fourth_month_of_2020(rule, expected_2020):
    # Born 2020-05-30, 闰四月初八.
    dates = qc.anniversaries(2020, 4, 8, leap=True, years=range(2020, 2100), leap_rule=rule)
    assert dates == sorted(dates)
    lunar = [lunar_of(d) for d in dates]
    assert [x for x in lunar if x[0] == 2020] == expected_2020
    for year in range(2021, 2100):
        of_year = [x for x in lunar if x[0] == year]
        regular, leap = (year, 4, 8, False), (year, 4, 8, True)
        if rule is LeapRule.IN_REGULAR_MONTH or year not in LEAP_FOURTH_YEARS:
            assert of_year == [regular], year
        elif rule is LeapRule.WHEN_PRESENT:
            assert of_year == [leap], year
        else:
            assert of_year == [regular, leap], year


def test_born_in_the_leap_second_month_of_2023():
    dates = qc.anniversaries(2023, 2, 1, leap=True, years=range(2023, 2043), leap_rule=LeapRule.WHEN_PRESENT)
    assert dates[0] == date(2023, 3, 22) and dates[-1] == qc.lunar_to_gregorian(2042, 2, 1, leap=True)
    assert dates[1] == qc.lunar_to_gregorian(2024, 2, 1)


# 八月 of lunar 2023 and 2024 has 30 days; of 2025 .. 2028 and 2030, 29; of 2029, 30.
@pytest.mark.parametrize("rule, lunar_2025, lunar_2029", [
    (Day30Rule.ON_29TH, [(2025, 8, 29, False)], [(2029, 8, 30, False)]),
    (Day30Rule.ON_NEXT_DAY, [(2025, 9, 1, False)], [(2029, 8, 30, False)]),
    (Day30Rule.SKIPPED, [], [(2029, 8, 30, False)]),
])
def test_born_on_day_30(rule, lunar_2025, lunar_2029):
    dates = qc.anniversaries(2023, 8, 30, years=range(2023, 2031), day30_rule=rule)
    lunar = [lunar_of(d) for d in dates]
    assert lunar[:2] == [(2023, 8, 30, False), (2024, 8, 30, False)]
    assert [x for x in lunar if x[0] == 2025] == lunar_2025
    assert [x for x in lunar if x[0] == 2029] == lunar_2029
    assert len(dates) == (3 if rule is Day30Rule.SKIPPED else 8)


@pytest.mark.parametrize("rule, on_2029", [
    (EveRule.KEPT, date(2030, 2, 2)),      # 腊月三十 of lunar 2029, its 除夕
    (EveRule.AS_DATE, date(2030, 2, 1)),   # 腊月廿九, the day before 除夕
])
def test_born_on_new_years_eve_of_a_year_with_a_29_day_last_month(rule, on_2029):
    # 除夕 of lunar 2024 is 腊月廿九 (2025-01-28); lunar 2029's 腊月 has 30 days.
    dates = qc.anniversaries(2024, 12, 29, years=range(2024, 2031), eve_rule=rule)
    assert dates[0] == date(2025, 1, 28) and dates[5] == on_2029
    assert (qc.day(dates[5]).lunar_festival == "除夕") == (rule is EveRule.KEPT)


def test_a_range_across_2050_to_the_calendars_end():
    dates = qc.anniversaries(1990, 8, 15, years=range(2026, 2301))
    assert len(dates) == 275 and dates[0] == date(2026, 9, 25) and dates[-1] == qc.lunar_to_gregorian(2300, 8, 15)
    assert all(lunar_of(d)[1:] == (8, 15, False) for d in dates)
    assert all(qc.day(d).lunar_festival == "中秋节" for d in dates[20:30])  # 2046 .. 2055


@pytest.mark.parametrize("arguments, error, message", [
    ((1990, 8, 15, False, range(2290, 2302)), qc.OutOfRangeError, "1900 .. 2300"),
    ((1990, 12, 15, False, range(2299, 2301)), qc.OutOfRangeError, "2300-12-31"),  # lunar 2300-12 is in 2301
    ((1990, 8, 15, False, range(1899, 1901)), qc.OutOfRangeError, "leave the calendar"),
    ((2021, 4, 8, True, range(2021, 2030)), qc.NoSuchDateError, "has no leap month 4 \\(it has none\\)"),
    ((2025, 8, 30, False, range(2026, 2030)), qc.NoSuchDateError, "has 29 days"),
    ((2025, 13, 1, False, range(2026, 2030)), qc.NoSuchDateError, "1..12"),
    ((1990, 8, 15, False, range(2026, 2026)), qc.CalendarError, "holds no year"),
    ((1990, 8, 15, False, range(2026, 2**40)), qc.OutOfRangeError, "outside"),
    ((1990, 8, 15, False, []), qc.CalendarError, "holds no year"),
    ((1990, 8, 15, False, [2026, 2027, 2026]), qc.CalendarError, "year 2026 is given twice"),
    ((1990, 8, 15, False, [2026, 1899]), qc.OutOfRangeError, "1900 .. 2300"),
    ((1990, 8, 15, False, range(2400, 2000, -1)), qc.OutOfRangeError, "1900 .. 2300"),
])
def test_questions_that_cannot_be_asked(arguments, error, message):
    year, month, day, leap, years = arguments
    with pytest.raises(error, match=message):
        qc.anniversaries(year, month, day, leap, years=years)


@pytest.mark.parametrize("keywords", [
    {"years": 2026},
    {"years": "2026"},
    {"years": b"\x07\xea"},
    {"years": None},
    {"years": [2026, 2027.0]},
    {"years": [2026, True]},
    {"years": range(2026, 2030), "leap_rule": True},
    {"years": range(2026, 2030), "leap_rule": 1},
    {"years": range(2026, 2030), "day30_rule": LeapRule.WHEN_PRESENT},
    {"years": range(2026, 2030), "eve_rule": "kept"},
])
def test_argument_types(keywords):
    with pytest.raises(TypeError):
        qc.anniversaries(1990, 8, 15, **keywords)


def test_years_may_be_any_iterable_of_years():
    # The days come in date order whatever the order of the years.
    every_year = qc.anniversaries(1990, 8, 15, years=range(2026, 2031))
    assert qc.anniversaries(1990, 8, 15, years=[2030, 2026, 2028]) == [every_year[i] for i in (0, 2, 4)]
    assert qc.anniversaries(1990, 8, 15, years=range(2030, 2025, -1)) == every_year
    assert qc.anniversaries(1990, 8, 15, years=range(2026, 2031, 2)) == every_year[::2]
    assert qc.anniversaries(1990, 8, 15, years=(y for y in (2027, 2026))) == every_year[:2]
    assert qc.anniversaries(1990, 8, 15, years={2029: "a", 2030: "b"}) == every_year[3:]
    assert qc.anniversaries(2023, 8, 30, years=[2025], day30_rule=Day30Rule.SKIPPED) == []


def test_a_huge_range_of_years_is_refused_before_anything_is_allocated():
    # range(1, 30_000_000) once allocated two structures a year (1.9 GB)
    # before the library refused it; now the library is asked first.
    import tracemalloc

    tracemalloc.start()
    try:
        for years in (range(1, 30_000_000), range(2026, 3_000_000), range(-2**31, 2**31)):
            tracemalloc.reset_peak()
            with pytest.raises(qc.OutOfRangeError):
                qc.anniversaries(1990, 8, 15, years=years)
            assert tracemalloc.get_traced_memory()[1] < 1 << 20, years
    finally:
        tracemalloc.stop()


def test_a_bad_year_ends_the_reading_of_an_endless_iterable():
    import itertools

    with pytest.raises(qc.CalendarError, match="given twice"):
        qc.anniversaries(1990, 8, 15, years=itertools.repeat(2026))
    with pytest.raises(qc.OutOfRangeError):
        qc.anniversaries(1990, 8, 15, years=itertools.count(2290))
