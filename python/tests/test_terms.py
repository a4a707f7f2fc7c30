"""solar_terms(): the 24 terms of a year as timezone-aware instants."""
from datetime import date, datetime, timedelta, timezone
from zoneinfo import ZoneInfo

import pytest

import quor_calendar as qc

NAMES = "小寒 大寒 立春 雨水 惊蛰 春分 清明 谷雨 立夏 小满 芒种 夏至 小暑 大暑 立秋 处暑 白露 秋分 寒露 霜降 立冬 小雪 大雪 冬至".split()


def test_terms_of_a_year_in_beijing_time():
    terms = qc.solar_terms(2025)
    assert [(t.index, t.name) for t in terms] == list(enumerate(NAMES))
    spring = terms[2]
    assert spring.instant == datetime(2025, 2, 3, 22, 10, 28, tzinfo=timezone(timedelta(hours=8)))
    assert spring.instant.timestamp() == 1738591828
    assert all(t.instant.utcoffset() == timedelta(hours=8) for t in terms)
    assert all(a.instant < b.instant for a, b in zip(terms, terms[1:]))


@pytest.mark.parametrize("tz, offset", [
    ("UTC", timedelta(0)),
    (ZoneInfo("America/New_York"), timedelta(hours=-5)),
    (timezone(timedelta(hours=-3, minutes=-30)), timedelta(hours=-3, minutes=-30)),
])
def test_terms_in_another_zone_are_the_same_instants(tz, offset):
    beijing, there = qc.solar_terms(2025), qc.solar_terms(2025, tz)
    assert [t.instant for t in there] == [t.instant for t in beijing]
    assert there[2].instant.utcoffset() == offset
    assert there[2].instant.tzinfo is (ZoneInfo(tz) if isinstance(tz, str) else tz)


@pytest.mark.parametrize("year", [1900, 1988, 2023, 2057, 2300])
def test_each_term_falls_on_its_day_in_beijing_time(year):
    # 1988 kept summer time in Asia/Shanghai; the calendar's day is that of UTC+8.
    for term in qc.solar_terms(year):
        if term.instant.date() < date(1900, 1, 31):  # the year's terms begin before its days do
            continue
        assert qc.day(term.instant.date()).solar_term == term


@pytest.mark.parametrize("year", [1899, 2301, 2**31])
def test_years_outside_the_calendar(year):
    with pytest.raises(qc.OutOfRangeError, match=str(year)):
        qc.solar_terms(year)


def test_the_zone_must_be_a_zone():
    with pytest.raises(TypeError):
        qc.solar_terms(2025, 8)
    with pytest.raises(Exception):  # zoneinfo's own error for a name it does not know
        qc.solar_terms(2025, "Asia/Nowhere")


def test_terms_of_1900_begin_before_the_first_day():
    assert qc.solar_terms(1900)[0].instant.date() == date(1900, 1, 6)


@pytest.mark.parametrize("year", [1901, 2023, 2299])
def test_the_suns_sign_changes_at_the_major_terms(year):
    # The Sun enters Aries at 春分 (index 5), Taurus at 谷雨 (7), ... Pisces at 雨水 (3).
    terms = qc.solar_terms(year)
    for index in range(1, 24, 2):
        entered = terms[index].instant
        number = (index - 5) // 2 % 12 + 1
        assert qc.sun_sign(entered).number == number
        assert qc.sun_sign(entered - timedelta(seconds=1)).number == (number - 2) % 12 + 1


def test_the_suns_sign_and_its_names():
    # 春分 2023: 2023-03-21 05:24 Beijing time; a naive datetime is Beijing time
    assert qc.sun_sign(datetime(2023, 3, 21, 6)) == qc.Sign(1, "白羊座", "Aries")
    assert qc.sun_sign(datetime(2023, 3, 21, 5)).english == "Pisces"
    assert qc.sun_sign(datetime(2023, 3, 20, 22, tzinfo=timezone.utc)).english == "Aries"


@pytest.mark.parametrize("when, error", [
    (datetime(1900, 1, 30, 23, 59), qc.OutOfRangeError),
    (datetime(2301, 1, 1), qc.OutOfRangeError),
    (date(2023, 3, 21), TypeError),
])
def test_the_suns_sign_outside_the_calendar(when, error):
    with pytest.raises(error):
        qc.sun_sign(when)
