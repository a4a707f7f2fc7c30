"""The Chinese calendar by the national standard's rules, 1900-01-31 .. 2300-12-31.

Days are reckoned in Beijing time (UTC+8): a lunar month begins on the day of
its new moon, the month holding the winter solstice is month 11, and in a
year of 13 months the first month without a major term is the leap month.
Solar terms are instants, to the second.

    >>> import datetime, quor_calendar
    >>> quor_calendar.day(datetime.date(2006, 10, 6)).lunar_festival
    '中秋节'
    >>> quor_calendar.lunar_to_gregorian(2030, 8, 15)
    datetime.date(2030, 9, 12)

Questions that cannot be asked raise a CalendarError (a ValueError):
OutOfRangeError for a date outside the calendar, NoSuchDateError for a lunar
date that does not exist.
"""
from __future__ import annotations

import ctypes
import operator
import struct
from dataclasses import dataclass
from datetime import date, datetime, timedelta, timezone, tzinfo
from typing import Any, Dict, List, Optional, Tuple, Type, TypeVar, Union

from . import _native

__all__ = [
    "BEIJING",
    "CalendarError",
    "ClassicDay",
    "Day",
    "LunarDate",
    "LunarMonth",
    "LunarYear",
    "NoSuchDateError",
    "OutOfRangeError",
    "SolarTerm",
    "classic_day",
    "day",
    "lunar_to_gregorian",
    "lunar_year",
    "solar_terms",
]

#: The calendar's time: a fixed UTC+8 all year, in every year. (The zone
#: Asia/Shanghai is not quite that: it kept summer time in 1919, 1940-1949 and
#: 1986-1991, and local mean time before 1901.)
BEIJING = timezone(timedelta(hours=8), "UTC+08:00")


class CalendarError(ValueError):
    """A question the calendar cannot answer."""


class OutOfRangeError(CalendarError):
    """A date outside the calendar: before 1900-01-31 or after 2300-12-31
    (1900-01-31 .. 2050-12-31 for classic_day)."""


class NoSuchDateError(CalendarError):
    """A lunar date that does not exist: a leap month the year lacks, day 30 of
    a 29-day month, a month outside 1..12."""


@dataclass(frozen=True)
class LunarDate:
    """A date of the Chinese calendar. A leap month carries the number of the
    month it follows (闰七月 is month 7 with leap True)."""

    year: int
    month: int
    day: int
    leap: bool = False


@dataclass(frozen=True)
class SolarTerm:
    """One of the 24 solar terms (节气): the instant the Sun's apparent
    longitude reaches a multiple of 15 degrees."""

    index: int  #: 0 = 小寒 .. 23 = 冬至
    name: str  #: "立春"
    instant: datetime  #: timezone-aware; Beijing time unless another zone was asked for


@dataclass(frozen=True)
class Day:
    """The true calendar's answer for one Gregorian day."""

    date: date
    weekday_name: str  #: "五" (星期五)
    lunar: LunarDate
    lunar_month_name: str  #: "八月", "闰七月", "正月", "腊月"
    lunar_day_name: str  #: "十五"
    lunar_month_days: int  #: 29 or 30
    leap_month: Optional[int]  #: the leap month of the lunar year, None when it has none
    year_name: str  #: stem-branch (干支) of the year: changes on the day of 立春
    month_name: str  #: of the month: changes on the day of each month's first term
    day_name: str  #: of the day
    hour_name: Optional[str]  #: of the 时辰 of the hour asked for, else None
    animal: str  #: the animal of the lunar year ("狗")
    solar_term: Optional[SolarTerm]  #: the term that falls on the day in Beijing time
    lunar_festival: Optional[str]  #: "中秋节", "除夕"
    festivals: Tuple[str, ...]  #: the Gregorian festivals of the day
    is_holiday: bool  #: a public holiday of the festival tables


@dataclass(frozen=True)
class LunarMonth:
    """A month of a lunar year."""

    month: int  #: 1..12; a leap month has the number of the month it follows
    leap: bool
    name: str  #: "正月", "闰四月", "冬月", "腊月"
    days: int  #: 29 or 30
    first_day: date  #: the Gregorian day of its new moon

    @property
    def last_day(self) -> date:
        return self.first_day + timedelta(days=self.days - 1)


@dataclass(frozen=True)
class LunarYear:
    """A lunar year: its 12 or 13 months from the lunar New Year (正月初一)."""

    year: int
    months: Tuple[LunarMonth, ...]
    leap_month: Optional[int]  #: the number of its leap month, None when it has none

    @property
    def first_day(self) -> date:
        """The lunar New Year's day."""
        return self.months[0].first_day

    @property
    def days(self) -> int:
        return sum(month.days for month in self.months)


@dataclass(frozen=True)
class ClassicDay:
    """What the library's classic export QuorCalendar answers (1900-01-31 ..
    2050-12-31), its GBK texts decoded. Hosts of the old library see these
    answers; its solar terms are those of a mean-year model, sometimes a day
    off, and its year name changes on the day of its 立春."""

    date: date
    weekday_text: str
    lunar: LunarDate
    year_name: str
    month_name: str
    day_name: str
    animal: str
    lunar_festival: Optional[str]
    festivals: Tuple[str, ...]
    solar_term: Optional[str]
    year_is_leap: bool  #: the Gregorian year is a leap year
    leap_month_of_year: Optional[int]  #: of the lunar year that begins in the date's Gregorian year
    lunar_month_length: int


_Record = TypeVar("_Record")


def _frozen(cls: Type[_Record], fields: Dict[str, Any]) -> _Record:
    # A frozen dataclass's __init__ sets each field through object.__setattr__;
    # filling the instance's dictionary at once gives the same object faster.
    instance = object.__new__(cls)
    instance.__dict__.update(fields)
    return instance


def _int32(value: int, what: str) -> int:
    try:
        number = operator.index(value)
    except TypeError:
        raise TypeError(f"{what} must be an int, not {type(value).__name__}") from None
    if not _native.INT32_MIN <= number <= _native.INT32_MAX:
        raise OutOfRangeError(f"{what} {number} is outside the calendar")
    return number


def _check_date(value: object) -> date:
    if not isinstance(value, date):
        raise TypeError(f"expected a datetime.date, not {type(value).__name__}")
    return value


def _instant(utc_seconds: int, tz: tzinfo) -> datetime:
    return datetime.fromtimestamp(utc_seconds, tz)


def _term(term: _native.SolarTermStruct, tz: tzinfo) -> SolarTerm:
    return _frozen(SolarTerm, {"index": term.index, "name": term.name.decode(),
                               "instant": _instant(term.utcSeconds, tz)})


def _check_status(status: int, asked: str) -> None:
    if status == _native.OUT_OF_RANGE:
        raise OutOfRangeError(f"{asked} is outside the calendar (1900-01-31 .. 2300-12-31)")
    if status != _native.OK:
        raise CalendarError(f"the calendar refused {asked} (status {status})")


def _report(year: int, month: int, day_of_month: int) -> _native.TrueDayStruct:
    answer = _native.DayAnswer()
    _check_status(_DAY_REPORT(year, month, day_of_month, -1, ctypes.byref(answer)),
                  f"{year:04d}-{month:02d}-{day_of_month:02d}")
    report: _native.TrueDayStruct = answer.day
    return report


def _day_and_hour(when: object, hour: Optional[int]) -> Tuple[date, Optional[int]]:
    checked = _check_date(when)
    if isinstance(checked, datetime):
        if checked.utcoffset() is not None:
            checked = checked.astimezone(BEIJING)
        if hour is None:
            hour = checked.hour
        return checked.date(), hour
    return checked, hour


# The fast path of day(): one ctypes call without argument conversions, the
# answer read whole by one unpack, the names of tables (a few hundred
# different byte strings) decoded once each.
_DAY_REPORT = _native.LIBRARY.QuorTrueDayReport
_UNPACK_DAY = struct.Struct(_native.unpack_format(_native.TrueDayStruct)).unpack_from
_NEW_DAY = _native.DayAnswer
_BYREF = ctypes.byref
_NEW = object.__new__
_FROM_TIMESTAMP = datetime.fromtimestamp
_TEXTS: Dict[bytes, str] = {}


def _text(raw: bytes) -> str:
    text = raw.rstrip(b"\0").decode()
    if len(_TEXTS) < 4096:
        _TEXTS[raw] = text
    return text


def day(when: date, hour: Optional[int] = None) -> Day:
    """The calendar's answer for a Gregorian day, 1900-01-31 .. 2300-12-31.

    `hour` (0..23) names the day's 时辰 in `hour_name`. A datetime counts as its
    day and hour; an aware one is first converted to Beijing time.
    """
    if type(when) is not date:
        when, hour = _day_and_hour(when, hour)
    if hour is None:
        hour_asked = -1
    else:
        hour_asked = operator.index(hour)
        if not 0 <= hour_asked <= 23:
            raise CalendarError(f"hour {hour} is not an hour of the day (0..23)")
    report = _NEW_DAY()
    status = _DAY_REPORT(when.year, when.month, when.day, hour_asked, _BYREF(report))
    if status:
        _check_status(status, f"{when.isoformat()}")
    (_, _, _, _, lunar_year_, lunar_month, lunar_day, is_leap, month_days, leap_month, is_holiday,
     term_index, term_seconds, term_name, weekday_name, month_name, day_name, year_cycle, month_cycle,
     day_cycle, hour_cycle, animal, festival, festivals) = _UNPACK_DAY(report)
    texts = _TEXTS
    lunar = _NEW(LunarDate)
    lunar.__dict__.update(year=lunar_year_, month=lunar_month, day=lunar_day, leap=is_leap != 0)
    if term_index == _native.NO_TERM:
        term = None
    else:
        term = _NEW(SolarTerm)
        term.__dict__.update(index=term_index, name=texts.get(term_name) or _text(term_name),
                             instant=_FROM_TIMESTAMP(term_seconds, BEIJING))
    answer = _NEW(Day)
    answer.__dict__.update(
        date=when,
        weekday_name=texts.get(weekday_name) or _text(weekday_name),
        lunar=lunar,
        lunar_month_name=texts.get(month_name) or _text(month_name),
        lunar_day_name=texts.get(day_name) or _text(day_name),
        lunar_month_days=month_days,
        leap_month=leap_month or None,
        year_name=texts.get(year_cycle) or _text(year_cycle),
        month_name=texts.get(month_cycle) or _text(month_cycle),
        day_name=texts.get(day_cycle) or _text(day_cycle),
        hour_name=None if hour_asked < 0 else texts.get(hour_cycle) or _text(hour_cycle),
        animal=texts.get(animal) or _text(animal),
        solar_term=term,
        lunar_festival=(texts.get(festival) or _text(festival)) if festival[0] else None,
        festivals=tuple((texts.get(festivals) or _text(festivals)).split()) if festivals[0] else (),
        is_holiday=is_holiday != 0,
    )
    return answer


def _no_such_date_reason(year: int, month: int, day_of_month: int, leap: bool) -> str:
    if not 1 <= month <= 12:
        return "a lunar month is 1..12"
    if not 1 <= day_of_month <= 30:
        return "a lunar day is 1..30"
    first = lunar_to_gregorian(year, 1, 1)
    leap_month = _report(first.year, first.month, first.day).leapMonthOfYear
    if leap and leap_month != month:
        return f"lunar year {year} has no leap month {month} (" + (
            f"its leap month is {leap_month})" if leap_month else "it has none)")
    return f"{'leap ' if leap else ''}month {month} of lunar year {year} has 29 days"


def lunar_to_gregorian(year: int, month: int, day: int, leap: bool = False) -> date:
    """The Gregorian date of a lunar date; `leap` for the leap month.

    Raises NoSuchDateError for a lunar date that does not exist and
    OutOfRangeError for one whose day lies outside the calendar.
    """
    year, month, day_of_month = _int32(year, "lunar year"), _int32(month, "lunar month"), _int32(day, "lunar day")
    if not isinstance(leap, bool):
        raise TypeError(f"leap must be a bool, not {type(leap).__name__}")
    y, m, d = ctypes.c_int32(), ctypes.c_int32(), ctypes.c_int32()
    status = _native.LIBRARY.QuorLunarToGregorian(year, month, int(leap), day_of_month,
                                                  ctypes.byref(y), ctypes.byref(m), ctypes.byref(d))
    if status == _native.OK:
        return date(y.value, m.value, d.value)
    asked = f"lunar {year:04d}-{month:02d}-{day_of_month:02d}{' in the leap month' if leap else ''}"
    if status == _native.OUT_OF_RANGE:
        raise OutOfRangeError(f"{asked} is outside the calendar (1900-01-31 .. 2300-12-31)")
    if status == _native.NO_SUCH_DATE:
        raise NoSuchDateError(f"{asked} does not exist: {_no_such_date_reason(year, month, day_of_month, leap)}")
    raise CalendarError(f"the calendar refused {asked} (status {status})")


def lunar_year(year: int) -> LunarYear:
    """A lunar year with its months, 1900 .. 2299 (lunar 2300 ends after
    2300-12-31)."""
    # Built from the day answers: the first day of each month gives its
    # length and the next month's first day. This is the one place to change
    # when the library answers a lunar year in one call.
    year = _int32(year, "lunar year")
    first = lunar_to_gregorian(year, 1, 1)
    months: List[LunarMonth] = []
    leap_month: Optional[int] = None
    start = first
    while True:
        try:
            r = _report(start.year, start.month, start.day)
        except OutOfRangeError:
            raise OutOfRangeError(f"lunar year {year} ends after the calendar's last day, 2300-12-31") from None
        if r.lunarYear != year:
            break
        leap_month = r.leapMonthOfYear or None
        months.append(_frozen(LunarMonth, {"month": r.lunarMonth, "leap": r.isLeapMonth != 0,
                                           "name": r.lunarMonthName.decode(), "days": r.lunarMonthDays,
                                           "first_day": start}))
        start += timedelta(days=r.lunarMonthDays)
    return _frozen(LunarYear, {"year": year, "months": tuple(months), "leap_month": leap_month})


def solar_terms(year: int, tz: Union[tzinfo, str, None] = None) -> List[SolarTerm]:
    """The 24 solar terms of a Gregorian year, 1900 .. 2300, 小寒 first, each
    with its instant in `tz`: a tzinfo (zoneinfo.ZoneInfo, datetime.timezone),
    a zone name ("Europe/Berlin"), or None for Beijing time."""
    year = _int32(year, "year")
    if isinstance(tz, str):
        from zoneinfo import ZoneInfo

        tz = ZoneInfo(tz)
    elif tz is None:
        tz = BEIJING
    elif not isinstance(tz, tzinfo):
        raise TypeError(f"tz must be a tzinfo, a zone name or None, not {type(tz).__name__}")
    answer = _native.TermsAnswer()
    status = _native.LIBRARY.QuorSolarTerms(year, ctypes.byref(answer))
    if status == _native.OUT_OF_RANGE:
        raise OutOfRangeError(f"year {year} is outside the calendar (1900 .. 2300)")
    if status != _native.OK:
        raise CalendarError(f"the calendar refused year {year} (status {status})")
    return [_term(term, tz) for term in answer.terms]


def classic_day(when: date) -> ClassicDay:
    """The classic export's answer (QuorCalendar) for 1900-01-31 .. 2050-12-31,
    its GBK texts decoded: what hosts of the old library see."""
    _check_date(when)
    if isinstance(when, datetime):
        when = when.date()
    texts = [ctypes.create_string_buffer(size) for size in (
        _native.WEEKDAY_TEXT_SIZE, _native.CYCLICAL_NAME_SIZE, _native.CYCLICAL_NAME_SIZE,
        _native.CYCLICAL_NAME_SIZE, _native.ANIMAL_NAME_SIZE, _native.LUNAR_FESTIVAL_SIZE,
        _native.FESTIVAL_TEXT_SIZE, _native.SOLAR_TERM_SIZE)]
    numbers = [ctypes.c_int32() for _ in range(5)]
    flags = [ctypes.c_ubyte() for _ in range(2)]
    lunar_year_, lunar_month, lunar_day, leap_month, month_length = numbers
    weekday, year_name, month_name, day_name, animal, lunar_festival, festivals, term = texts
    _native.LIBRARY.QuorCalendar(
        when.year, when.month, when.day, weekday, ctypes.byref(lunar_year_), ctypes.byref(lunar_month),
        ctypes.byref(lunar_day), year_name, month_name, day_name, animal, lunar_festival, festivals, term,
        ctypes.byref(flags[0]), ctypes.byref(flags[1]), ctypes.byref(leap_month), ctypes.byref(month_length))
    if lunar_year_.value == 0:  # the export's empty answer outside its dates
        raise OutOfRangeError(f"{when.isoformat()} is outside the classic calendar (1900-01-31 .. 2050-12-31)")

    def text(buffer: Any) -> str:
        return bytes(buffer.value).decode("gbk")

    return ClassicDay(
        date=when, weekday_text=text(weekday),
        lunar=LunarDate(lunar_year_.value, lunar_month.value, lunar_day.value, flags[1].value != 0),
        year_name=text(year_name), month_name=text(month_name), day_name=text(day_name), animal=text(animal),
        lunar_festival=text(lunar_festival) or None, festivals=tuple(text(festivals).split()),
        solar_term=text(term) or None, year_is_leap=flags[0].value != 0,
        leap_month_of_year=leap_month.value or None, lunar_month_length=month_length.value)
