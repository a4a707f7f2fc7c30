"""Working days and holiday blocks in mainland China, 1900-01-31 .. 2300-12-31,
as the library answers them (its C interface quor/work_calendar.h):

    from datetime import date
    from quor_calendar import workdays
    workdays.add_working_days(date(2026, 2, 10), 5)           # date(2026, 2, 24)
    workdays.count_days(date(2026, 2, 1), date(2026, 2, 28)).working_days   # 16, both ends included
    [(b.holidays, b.length) for b in workdays.holiday_blocks(2026)][1]       # (('春节',), 9)

Two calendars: the offices' working days (make-up Saturdays worked) and,
with exchanges=True, the trading days of the Shanghai and Shenzhen stock
exchanges (Monday to Friday except every day off; none before 1990-12-19).
Every function takes the schedule= of quor_calendar.day_kind.
"""
import ctypes
from dataclasses import dataclass
from datetime import date
from typing import Callable, List, Optional, Tuple

from . import (CalendarError, HolidaySchedule, Notice, OutOfRangeError, _check_date, _int32, _native,
               _schedule_of)

__all__ = ["DayCounts", "HolidayBlock", "add_working_days", "count_days", "count_days_of", "holiday_block",
           "holiday_blocks", "is_working_day", "next_holiday_block", "next_working_day", "previous_working_day"]

_OFFICES, _EXCHANGES = 0, 1
_SOURCE_REGULATION = 2


class _CivilDate(ctypes.Structure):
    _fields_ = [("year", ctypes.c_int32), ("month", ctypes.c_int32), ("day", ctypes.c_int32)]


class _DayCounts(ctypes.Structure):
    _fields_ = [("days", ctypes.c_int32), ("workingDays", ctypes.c_int32), ("daysOff", ctypes.c_int32),
                ("restDays", ctypes.c_int32)]


class _HolidayBlock(ctypes.Structure):
    _fields_ = [("first", _CivilDate), ("last", _CivilDate), ("length", ctypes.c_int32),
                ("holidayCount", ctypes.c_int32), ("holidays", ctypes.c_int32 * 2), ("source", ctypes.c_int32),
                ("noticeYear", ctypes.c_int32), ("makeUpCount", ctypes.c_int32), ("makeUpDays", _CivilDate * 4),
                ("holidayNames", ctypes.c_char * 48), ("noticeTitle", ctypes.c_char * 192),
                ("noticeUrl", ctypes.c_char * 256), ("sourceNote", ctypes.c_int32),
                ("sourceNoteText", ctypes.c_char * 48)]


assert ctypes.sizeof(_HolidayBlock) == 648  # the layout library/working_day_exports.cpp asserts


@dataclass(frozen=True)
class DayCounts:
    """The days from a first to a last day, both included."""

    days: int
    working_days: int  #: worked (traded) in the calendar
    rest_days: int  #: not worked: days off and weekends
    days_off: int  #: off for a holiday: 法定节假日 and 调休休息日


@dataclass(frozen=True)
class HolidayBlock:
    """A run of days not worked holding a day off for a holiday, the weekends
    inside it or joined to it included ("4月5日放假，与周末连休": 3 days)."""

    holidays: Tuple[str, ...]  #: ("春节",); ("中秋节", "国庆节") for both in one block
    first: date
    last: date
    length: int
    make_up_days: Tuple[date, ...]  #: 调休上班日
    provisional: bool  #: from the regulation: no notice arranges the year
    notice: Optional[Notice]
    source_note: str  #: the library's words on it, of the first day (DayKind.source_note); "" for a notice's


def _day(value: _CivilDate) -> date:
    return date(value.year, value.month, value.day)


def _calendar(exchanges: bool) -> int:
    return _EXCHANGES if exchanges else _OFFICES


def _check(status: int, asked: str) -> None:
    if status == _native.OUT_OF_RANGE:
        raise OutOfRangeError(f"{asked}: the day or the answer lies outside the calendar (1900-01-31 .. 2300-12-31)")
    if status != _native.OK:
        raise CalendarError(f"the calendar refused {asked} (status {status})")


def _pointer(schedule: Optional[HolidaySchedule]) -> object:
    return _schedule_of(schedule)[0]


def _block(answer: _HolidayBlock) -> Optional[HolidayBlock]:
    if answer.length == 0:
        return None
    notice = (Notice(answer.noticeYear, answer.noticeTitle.decode(), answer.noticeUrl.decode())
              if answer.noticeYear else None)
    return HolidayBlock(tuple(answer.holidayNames.decode().split("、")), _day(answer.first), _day(answer.last),
                        answer.length, tuple(_day(answer.makeUpDays[i]) for i in range(answer.makeUpCount)),
                        answer.source == _SOURCE_REGULATION, notice, answer.sourceNoteText.decode())


def is_working_day(when: date, *, exchanges: bool = False, schedule: Optional[HolidaySchedule] = None) -> bool:
    when = _check_date(when)
    answer = ctypes.c_int32()
    _check(_native.LIBRARY.QuorIsWorkingDay(when.year, when.month, when.day, _calendar(exchanges),
                                            _pointer(schedule), ctypes.byref(answer)), when.isoformat())
    return answer.value == 1


def add_working_days(when: date, count: int, *, exchanges: bool = False,
                     schedule: Optional[HolidaySchedule] = None) -> date:
    """The working day `count` working days after `when` (before it for a
    negative count), `when` not counted; 0 gives `when` if it is worked, else
    the next working day."""
    when = _check_date(when)
    count = _int32(count, "count")
    answer = _CivilDate()
    _check(_native.LIBRARY.QuorAddWorkingDays(when.year, when.month, when.day, count, _calendar(exchanges),
                                              _pointer(schedule), ctypes.byref(answer)),
           f"{when.isoformat()} {count:+d}")
    return _day(answer)


def next_working_day(when: date, *, exchanges: bool = False, schedule: Optional[HolidaySchedule] = None) -> date:
    return add_working_days(when, 1, exchanges=exchanges, schedule=schedule)


def previous_working_day(when: date, *, exchanges: bool = False,
                         schedule: Optional[HolidaySchedule] = None) -> date:
    return add_working_days(when, -1, exchanges=exchanges, schedule=schedule)


def _counts(answer: _DayCounts) -> DayCounts:
    return DayCounts(answer.days, answer.workingDays, answer.restDays, answer.daysOff)


def count_days(first: date, last: date, *, exchanges: bool = False,
               schedule: Optional[HolidaySchedule] = None) -> DayCounts:
    """From `first` to `last`, both included; ValueError (CalendarError) when
    `last` is before `first`."""
    first, last = _check_date(first), _check_date(last)
    if last < first:
        raise CalendarError(f"the last day {last.isoformat()} is before the first {first.isoformat()}")
    answer = _DayCounts()
    _check(_native.LIBRARY.QuorCountDays(ctypes.byref(_CivilDate(first.year, first.month, first.day)),
                                         ctypes.byref(_CivilDate(last.year, last.month, last.day)),
                                         _calendar(exchanges), _pointer(schedule), ctypes.byref(answer)),
           f"{first.isoformat()} .. {last.isoformat()}")
    return _counts(answer)


def count_days_of(year: int, month: Optional[int] = None, *, exchanges: bool = False,
                  schedule: Optional[HolidaySchedule] = None) -> DayCounts:
    """The counts of a month (1 .. 12), or of the whole year."""
    year = _int32(year, "year")
    if month is not None and not 1 <= _int32(month, "month") <= 12:
        raise CalendarError(f"no such month: {month!r}")
    answer = _DayCounts()
    _check(_native.LIBRARY.QuorCountDaysOfMonth(year, month or 0, _calendar(exchanges), _pointer(schedule),
                                                ctypes.byref(answer)), f"{year}" + (f"-{month:02d}" if month else ""))
    return _counts(answer)


def _block_of_day(ask: Callable[..., int], when: date, schedule: Optional[HolidaySchedule]) -> Optional[HolidayBlock]:
    """The block `ask` (QuorHolidayBlockOf or QuorNextHolidayBlock) finds for a day."""
    when = _check_date(when)
    answer = _HolidayBlock()
    _check(ask(when.year, when.month, when.day, _pointer(schedule), ctypes.byref(answer)), when.isoformat())
    return _block(answer)


def holiday_block(when: date, *, schedule: Optional[HolidaySchedule] = None) -> Optional[HolidayBlock]:
    """The block `when` lies in; None for a day in none."""
    return _block_of_day(_native.LIBRARY.QuorHolidayBlockOf, when, schedule)


def next_holiday_block(when: date, *, schedule: Optional[HolidaySchedule] = None) -> Optional[HolidayBlock]:
    """The block under way on `when`, or else the next to begin."""
    return _block_of_day(_native.LIBRARY.QuorNextHolidayBlock, when, schedule)


def holiday_blocks(year: int, *, schedule: Optional[HolidaySchedule] = None) -> List[HolidayBlock]:
    """The blocks that end in `year` (a 元旦 block may begin in the December before)."""
    year = _int32(year, "year")
    answers = (_HolidayBlock * 16)()
    count = ctypes.c_int32()
    status = _native.LIBRARY.QuorHolidayBlocksOfYear(year, _pointer(schedule), answers, 16, ctypes.byref(count))
    if status == _native.BUFFER_TOO_SMALL:
        answers = (_HolidayBlock * count.value)()
        status = _native.LIBRARY.QuorHolidayBlocksOfYear(year, _pointer(schedule), answers, count.value,
                                                         ctypes.byref(count))
    if status == _native.OUT_OF_RANGE:
        raise OutOfRangeError(f"year {year} is outside the calendar (1900 .. 2300)")
    _check(status, str(year))
    return [block for block in (_block(answers[i]) for i in range(count.value)) if block is not None]
