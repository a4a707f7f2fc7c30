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

Each day also has its kind for work in mainland China (法定节假日, 调休休息日,
调休上班日, 周末, 工作日) from the State Council's notices or, for years without
one, from the holiday regulation in force (provisional), and its traditional
marks (三伏, 数九, 社日, 入梅/出梅, the 72 候). A caller's own schedule, in the
format of the library's notices, is read by HolidaySchedule.parse.

Questions that cannot be asked raise a CalendarError (a ValueError):
OutOfRangeError for a date outside the calendar, NoSuchDateError for a lunar
date that does not exist, ScheduleError for a schedule text with a fault.
"""
from __future__ import annotations

import ctypes
import enum
import operator
import os
import stat
import struct
from dataclasses import dataclass
from datetime import date, datetime, timedelta, timezone, tzinfo
from typing import (TYPE_CHECKING, Any, Callable, Dict, Iterable, List, Optional, SupportsIndex, Tuple, Type,
                    TypeVar, Union)

from . import _native

__all__ = [
    "BEIJING",
    "CalendarError",
    "ClassicDay",
    "Day",
    "Day30Rule",
    "DayKind",
    "DayMarks",
    "EveRule",
    "HolidaySchedule",
    "Kind",
    "LeapRule",
    "LunarDate",
    "LunarMonth",
    "LunarYear",
    "NoSuchDateError",
    "Notice",
    "OutOfRangeError",
    "Pentad",
    "ScheduleError",
    "Sign",
    "SolarTerm",
    "UnknownZoneError",
    "anniversaries",
    "classic_day",
    "day",
    "day_kind",
    "lunar_to_gregorian",
    "lunar_year",
    "moon_sign",
    "solar_terms",
    "sun_sign",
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


class ScheduleError(CalendarError):
    """A holiday schedule text with a fault: an unknown holiday, a date listed
    twice, a malformed line. `line` is the 1-based line at fault (0 when no
    one line is), `reason` the library's message."""

    def __init__(self, line: int, reason: str) -> None:
        super().__init__(f"line {line}: {reason}" if line else reason)
        self.line = line
        self.reason = reason


class Kind(enum.Enum):
    """What a day is for work in mainland China."""

    WORKING_DAY = 0  #: 工作日
    WEEKEND = 1  #: 周末: a rest day of the working week of the time
    STATUTORY_HOLIDAY = 2  #: 法定节假日: a day the holiday regulation names (or a notice's one-off day)
    REST_DAY = 3  #: 调休休息日: a rest day moved by a notice, weekends inside the holiday's block included
    MAKE_UP_WORKDAY = 4  #: 调休上班日: a weekend made a working day

    @property
    def is_day_off(self) -> bool:
        return self in (Kind.WEEKEND, Kind.STATUTORY_HOLIDAY, Kind.REST_DAY)


@dataclass(frozen=True)
class Notice:
    """The State Council's notice (or a caller's schedule entry) that arranges
    a year's days off."""

    year: int
    title: str  #: "国务院办公厅关于2026年部分节假日安排的通知"
    url: str


@dataclass(frozen=True)
class DayKind:
    """A day's kind for work, and the holiday it belongs to."""

    kind: Kind
    name: str  #: "法定节假日", "调休休息日", "调休上班日", "周末", "工作日"
    holiday: Optional[str]  #: "春节" for a holiday day or a make-up working day of it; None otherwise
    provisional: bool  #: computed from the holiday regulation: no notice is known for the year
    notice: Optional[Notice]  #: the notice that names or moves the day; None for the others
    #: the library's words on what the kind rests on: "按放假办法推算，尚无通知" (2027),
    #: "按当时放假办法推算" (1990), "1949-12-23 之前无放假办法"; "" for a notice's year
    source_note: str

    @property
    def is_day_off(self) -> bool:
        return self.kind.is_day_off


@dataclass(frozen=True)
class Pentad:
    """One of the 72 候, three to each solar term."""

    index: int  #: 0 (小寒's first, 雁北乡) .. 71 (冬至's third, 水泉动)
    ordinal: str  #: "初候", "二候", "三候"
    name: str  #: "蜩始鸣"
    day: int  #: the day of the pentad, from 1


@dataclass(frozen=True)
class DayMarks:
    """The traditional marks of a day, from the calendar's terms and day names."""

    fu: Optional[str]  #: 三伏: "初伏", "中伏", "末伏"; None outside them
    fu_day: Optional[int]  #: the day of the 伏, from 1
    nine: Optional[str]  #: 数九 from 冬至: "一九" .. "九九"; None outside them
    nine_day: Optional[int]  #: the day of the nine, 1 .. 9
    she_day: Optional[str]  #: 社日: "春社", "秋社"
    plum_rain: Optional[str]  #: "入梅", "出梅"
    pentad: Pentad  #: the 候 the day lies in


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
    """The true calendar's answer for one Gregorian day.

    The last four fields (day_kind, marks, is_uncertain, uncertainty_note)
    are asked of the library when first read, so that day() costs only what
    is used; to the reader they are fields like the others (compared,
    hashed, shown)."""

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
    is_holiday: bool  #: a day off for a holiday: statutory, or moved by a notice
    day_kind: DayKind  #: the day's kind for work, with its holiday and notice
    marks: DayMarks  #: 三伏, 数九, 社日, 梅雨, the 候
    is_uncertain: bool  #: the day of a month's beginning or of its term is not certain (far from today)
    uncertainty_note: Optional[str]  #: "本月初一可能为前一日", ...; None when certain

    if not TYPE_CHECKING:  # hidden from type checkers, which would then allow any attribute
        def __getattr__(self, name: str) -> Any:
            # Called only for a name the instance does not hold: a field day()
            # left to be asked when read.
            fill = _LAZY_FIELDS.get(name)
            state = self.__dict__
            if fill is None or "date" not in state:
                raise AttributeError(f"'Day' object has no attribute {name!r}")
            fill(state)
            return state[name]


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
    name: str  #: stem-branch of the year, "丙戌"
    animal: str  #: "狗"

    @property
    def first_day(self) -> date:
        """The lunar New Year's day."""
        return self.months[0].first_day

    @property
    def days(self) -> int:
        return sum(month.days for month in self.months)


@dataclass(frozen=True)
class Sign:
    """A Western sign of the zodiac."""

    number: int  #: 1 = Aries .. 12 = Pisces
    chinese: str  #: "白羊座"
    english: str  #: "Aries"


class LeapRule(enum.Enum):
    """Where an anniversary of a date in a leap month falls."""

    IN_REGULAR_MONTH = 0  #: in the regular month of its number, every year (what most families keep)
    WHEN_PRESENT = 1  #: in the leap month in years that have it, else in the regular month
    IN_BOTH_MONTHS = 2  #: in the regular month, and in the leap month too where there is one


class Day30Rule(enum.Enum):
    """Where an anniversary of day 30 falls in a year whose month has 29 days."""

    ON_29TH = 0  #: on the 29th, the month's last day (what most families keep)
    ON_NEXT_DAY = 1  #: on the next day, the 1st of the following month
    SKIPPED = 2  #: no anniversary that year


class EveRule(enum.Enum):
    """How a date that was 除夕, the year's last day, is kept."""

    KEPT = 0  #: on 除夕 of each year, the 29th or the 30th of 腊月
    AS_DATE = 1  #: as its plain month and day (then Day30Rule applies to a 30th)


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
    # A bool is an int to Python, never a year, a month or an hour here.
    if isinstance(value, bool):
        raise TypeError(f"{what} must be an int, not bool")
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


def _in_beijing_time(when: datetime) -> datetime:
    try:
        return when.astimezone(BEIJING)
    except OverflowError:  # Beijing's day of it is before year 1 or after 9999
        raise OutOfRangeError(f"{when.isoformat()} is outside the calendar (1900-01-31 .. 2300-12-31)") from None


def _day_and_hour(when: object, hour: Optional[int]) -> Tuple[date, Optional[int]]:
    checked = _check_date(when)
    if isinstance(checked, datetime):
        if checked.utcoffset() is not None:
            checked = _in_beijing_time(checked)
        if hour is None:
            hour = checked.hour
        return checked.date(), hour
    return checked, hour


# A day kind's key in the caches: its numbers, notice title and URL (a year
# may have more than one notice: 2015, 2019, 2020); of the marks: their
# numbers and the texts of 社日 and 梅雨. Tuples as struct.unpack gives them.
_KindKey = Tuple[Any, ...]
_MarksKey = Tuple[Any, ...]


class HolidaySchedule:
    """A schedule of days off in the format of the library's notices
    (calendar/holidays/notices.txt): a section a year, "notice YEAR TITLE",
    "url URL", then "YYYY-MM-DD[..YYYY-MM-DD] holiday|rest|work HOLIDAY"
    lines. Given to day() or day_kind(), it decides the years it arranges
    and the days it lists; the built-in notices and the regulation answer
    the others. Parsed once, read-only after: it may be shared by threads.

        schedule = HolidaySchedule.parse(text)     # or HolidaySchedule.load(path)
        day(date(2027, 2, 20), schedule=schedule).day_kind.kind
    """

    __slots__ = ("_text", "_buffer", "_pointer", "_kinds")

    def __init__(self, text: Union[str, bytes]) -> None:
        """Parses `text`; raises ScheduleError with the line at fault. Nothing
        is half-loaded: a text with a fault gives no schedule at all."""
        raw = _schedule_bytes(text)
        buffer = _native.ScheduleBuffer()
        if ctypes.addressof(buffer) % 8:  # ctypes aligns it; the library insists
            raise CalendarError("the schedule buffer is not aligned to 8 bytes")
        line = ctypes.c_int32()
        message = ctypes.create_string_buffer(_native.SCHEDULE_ERROR_SIZE)
        # A text over the library's limit is refused by it for its size: the
        # length passed stays an int32 however long the text.
        length = min(len(raw), _LONGEST_SCHEDULE_TEXT + 1)
        status = _native.LIBRARY.QuorParseHolidaySchedule(raw, length, ctypes.byref(buffer),
                                                          ctypes.byref(line), message)
        if status != _native.OK:
            raise ScheduleError(line.value, message.value.decode(errors="replace")
                                or f"the schedule was refused (status {status})")
        # The buffer holds all the library reads; the text is kept for `text`.
        self._text = raw
        self._buffer = buffer
        self._pointer = ctypes.byref(buffer)
        self._kinds: Dict[_KindKey, DayKind] = {}

    @classmethod
    def parse(cls, text: Union[str, bytes]) -> "HolidaySchedule":
        """The schedule of a text; raises ScheduleError with the line at fault."""
        return cls(text)

    @classmethod
    def load(cls, path: "Union[str, os.PathLike[str]]") -> "HolidaySchedule":
        """The schedule of a UTF-8 file; ScheduleError names the line at fault,
        or refuses what is no regular file (a FIFO, a device) or is longer
        than the library reads (1 MiB), before reading it."""
        return cls(_read_schedule_file(path))

    @property
    def text(self) -> str:
        return self._text.decode()


def _schedule_bytes(text: object) -> bytes:
    """A schedule's text as the library reads it: a str as UTF-8 (a lone
    surrogate is no UTF-8, refused with its line), bytes as they are."""
    if isinstance(text, str):
        try:
            return text.encode()
        except UnicodeEncodeError as error:
            line = text.count("\n", 0, error.start) + 1
            raise ScheduleError(line, "a character that is not UTF-8 (a lone surrogate)") from None
    if isinstance(text, bytes):
        return text
    raise TypeError(f"a schedule is a str or bytes, not {type(text).__name__}")


# The longest schedule text the library reads (kLongestScheduleText): one
# byte more is read, and the library refuses the text for its size.
_LONGEST_SCHEDULE_TEXT = 1 << 20


def _read_schedule_file(path: "Union[str, os.PathLike[str]]") -> bytes:
    # Opened without blocking (a FIFO with no writer would hold open() up),
    # then refused unless it is a regular file, and read with a bound.
    descriptor = os.open(path, os.O_RDONLY | getattr(os, "O_NONBLOCK", 0) | getattr(os, "O_CLOEXEC", 0))
    try:
        if not stat.S_ISREG(os.fstat(descriptor).st_mode):
            raise ScheduleError(0, f"{os.fsdecode(path)} is not a regular file")
        with open(descriptor, "rb", closefd=False) as file:
            return file.read(_LONGEST_SCHEDULE_TEXT + 1)
    finally:
        os.close(descriptor)


# The fast path of day(): ctypes calls without argument conversions, each
# answer read whole by one unpack, the names of tables (a few hundred
# different byte strings) decoded once each, and the kinds and marks (a few
# thousand different ones) made once each.
_DAY_REPORT = _native.LIBRARY.QuorTrueDayReport
_DAY_KIND_OF = _native.LIBRARY.QuorDayKindOf
_DAY_MARKS_OF = _native.LIBRARY.QuorDayMarksOf
_UNCERTAINTY = _native.LIBRARY.QuorTrueDayUncertaintyReport
_UNPACK_DAY = struct.Struct(_native.unpack_format(_native.TrueDayStruct)).unpack_from
_UNPACK_KIND_NUMBERS = struct.Struct(_native.fields_format(
    _native.DayKindStruct, ("kind", "holiday", "source", "noticeYear"))).unpack_from
_UNPACK_NOTICE = struct.Struct(_native.fields_format(
    _native.DayKindStruct, ("noticeTitle", "noticeUrl"))).unpack_from
_UNPACK_MARKS_KEY = struct.Struct(_native.fields_format(
    _native.DayMarksStruct, ("fuPeriod", "fuDay", "nine", "nineDay", "pentad", "pentadDay", "sheDay",
                             "plumRain"))).unpack_from
_UNPACK_IS_UNCERTAIN = struct.Struct(_native.fields_format(
    _native.DayUncertaintyStruct, ("isUncertain",))).unpack_from
_NEW_DAY = _native.DayAnswer
_NEW_KIND = _native.DayKindAnswer
_NEW_LATER = _native.LaterAnswers
_MARKS_AT = _native.LaterAnswers.marks.offset
_UNCERTAINTY_AT = _native.LaterAnswers.uncertainty.offset
_BYREF = ctypes.byref
_NEW = object.__new__
_FROM_TIMESTAMP = datetime.fromtimestamp
_TEXTS: Dict[bytes, str] = {}
_KINDS: Dict[_KindKey, DayKind] = {}
_MARKS: Dict[_MarksKey, DayMarks] = {}
_CACHE_LIMIT = 16384
_NOTES: Dict[Tuple[int, int], int] = {}  # (source, year) -> QUOR_DAY_NOTE_*: at most 3 sources x 401 years
_NOTE_TEXTS: Dict[int, str] = {}  # QUOR_DAY_NOTE_* -> its words


def _text(raw: bytes) -> str:
    text = raw.rstrip(b"\0").decode()
    if len(_TEXTS) < 4096:
        _TEXTS[raw] = text
    return text


def _optional_text(raw: bytes) -> Optional[str]:
    return raw.decode() or None


def _make_kind(answer: _native.DayKindStruct, key: _KindKey, cache: Dict[_KindKey, DayKind]) -> DayKind:
    kind, _, source, notice_year = key[:4]
    notice = None
    if notice_year:
        notice = _frozen(Notice, {"year": notice_year, "title": answer.noticeTitle.decode(),
                                  "url": answer.noticeUrl.decode()})
    made = _frozen(DayKind, {"kind": Kind(kind), "name": answer.kindName.decode(),
                             "holiday": _optional_text(answer.holidayName),
                             "provisional": source == _native.SOURCE_REGULATION, "notice": notice,
                             "source_note": _NOTE_TEXTS[key[4]]})
    if len(cache) < _CACHE_LIMIT:
        cache[key] = made
    return made


def _make_marks(answer: _native.DayMarksStruct, key: _MarksKey) -> DayMarks:
    fu, fu_day, nine, nine_day, pentad, pentad_day = key[:6]
    made = _frozen(DayMarks, {
        "fu": answer.fuName.decode() if fu else None, "fu_day": fu_day if fu else None,
        "nine": answer.nineName.decode() if nine else None, "nine_day": nine_day if nine else None,
        "she_day": _optional_text(answer.sheDay), "plum_rain": _optional_text(answer.plumRain),
        "pentad": _frozen(Pentad, {"index": pentad, "ordinal": answer.pentadOrdinal.decode(),
                                   "name": answer.pentadName.decode(), "day": pentad_day})})
    if len(_MARKS) < _CACHE_LIMIT:
        _MARKS[key] = made
    return made


def _schedule_of(schedule: Optional[HolidaySchedule]) -> Tuple[Any, Dict[_KindKey, DayKind]]:
    if schedule is None:
        return None, _KINDS
    if not isinstance(schedule, HolidaySchedule):
        raise TypeError(f"schedule must be a HolidaySchedule or None, not {type(schedule).__name__}")
    return schedule._pointer, schedule._kinds


def _source_note(source: int, year: int) -> int:
    """What the library says of a day's source in its year beside its kind
    (QUOR_DAY_NOTE_*), asked once for each source and year; its words go to
    _NOTE_TEXTS."""
    found = _NOTES.get((source, year))
    if found is None:
        note, text = ctypes.c_int32(), ctypes.create_string_buffer(48)
        if _native.LIBRARY.QuorDaySourceNote(source, year, _BYREF(note), text) != _native.OK:
            raise CalendarError(f"the calendar gives no note for source {source} in {year}")
        found = _NOTES[(source, year)] = note.value
        _NOTE_TEXTS[found] = text.value.decode()
    return found


def _kind_key(buffer: Any, offset: int, year: int) -> _KindKey:
    # The notice's texts only where there is a notice: most days have none.
    numbers: _KindKey = _UNPACK_KIND_NUMBERS(buffer, offset)
    numbers += (_source_note(numbers[2], year),)
    return numbers + _UNPACK_NOTICE(buffer, offset) if numbers[3] else numbers


def _kind(year: int, month: int, day_of_month: int, pointer: Any, cache: Dict[_KindKey, DayKind]) -> DayKind:
    answer = _NEW_KIND()
    status = _DAY_KIND_OF(year, month, day_of_month, pointer, _BYREF(answer))
    if status:
        _check_status(status, f"{year:04d}-{month:02d}-{day_of_month:02d}")
    key = _kind_key(answer, 0, year)
    return cache.get(key) or _make_kind(answer.kind, key, cache)


def day_kind(when: date, schedule: Optional[HolidaySchedule] = None) -> DayKind:
    """A day's kind for work in mainland China, 1900-01-31 .. 2300-12-31: from
    `schedule` for the years it arranges, else from the State Council's notice
    of the year, else from the holiday regulation in force (provisional)."""
    when = _check_date(when)
    if isinstance(when, datetime):
        when = _day_and_hour(when, None)[0]
    pointer, cache = _schedule_of(schedule)
    return _kind(when.year, when.month, when.day, pointer, cache)


def day(when: date, hour: Optional[int] = None, schedule: Optional[HolidaySchedule] = None) -> Day:
    """The calendar's answer for a Gregorian day, 1900-01-31 .. 2300-12-31.

    `hour` (0..23) names the day's 时辰 in `hour_name`. A datetime counts as its
    day and hour; an aware one is first converted to Beijing time. `schedule`,
    a HolidaySchedule, decides the kinds of the days it arranges.
    """
    if type(when) is not date:
        when, hour = _day_and_hour(when, hour)
    if hour is None:
        hour_asked = -1
    else:
        hour_asked = _hour(hour)
    if schedule is not None and not isinstance(schedule, HolidaySchedule):
        raise TypeError(f"schedule must be a HolidaySchedule or None, not {type(schedule).__name__}")
    year, month, day_of_month = when.year, when.month, when.day
    report = _NEW_DAY()
    status = _DAY_REPORT(year, month, day_of_month, hour_asked, _BYREF(report))
    if status:
        _check_status(status, f"{when.isoformat()}")
    (_, _, _, _, lunar_year_, lunar_month, lunar_day, is_leap, month_days, leap_month, is_holiday, _,
     term_index, _, term_seconds, term_name, weekday_name, month_name, day_name, year_cycle, month_cycle,
     day_cycle, hour_cycle, animal, festival, festivals, _) = _UNPACK_DAY(report)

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
        _schedule=schedule,
    )
    if schedule is not None:  # the report's is_holiday is of the built-in notices
        _fill_kind(answer.__dict__)
        answer.__dict__["is_holiday"] = answer.day_kind.kind in (Kind.STATUTORY_HOLIDAY, Kind.REST_DAY)
    return answer


def _hour(hour: object) -> int:
    # Any int-like but bool; an hour outside the day is a CalendarError.
    if isinstance(hour, bool) or not isinstance(hour, SupportsIndex):
        raise TypeError(f"hour must be an int 0..23 or None, not {type(hour).__name__}")
    asked = operator.index(hour)
    if not 0 <= asked <= 23:
        raise CalendarError(f"hour {asked} is not an hour of the day (0..23)")
    return asked


def _fill_kind(state: Dict[str, Any]) -> None:
    pointer, cache = _schedule_of(state.get("_schedule"))
    when = state["date"]
    state["day_kind"] = _kind(when.year, when.month, when.day, pointer, cache)


def _fill_later(state: Dict[str, Any]) -> None:
    # All four fields at once, into one buffer: whoever reads one of them
    # mostly reads the others.
    when = state["date"]
    year, month, day_of_month = when.year, when.month, when.day
    answers = _NEW_LATER()
    if "day_kind" not in state:
        schedule = state.get("_schedule")
        pointer, kinds = (None, _KINDS) if schedule is None else (schedule._pointer, schedule._kinds)
        status = _DAY_KIND_OF(year, month, day_of_month, pointer, _BYREF(answers))
        if status:
            _check_status(status, when.isoformat())
        key = _kind_key(answers, 0, year)
        state["day_kind"] = kinds.get(key) or _make_kind(answers.kind, key, kinds)
    status = _DAY_MARKS_OF(year, month, day_of_month, _BYREF(answers, _MARKS_AT))
    if status:
        _check_status(status, when.isoformat())
    key = _UNPACK_MARKS_KEY(answers, _MARKS_AT)
    state["marks"] = _MARKS.get(key) or _make_marks(answers.marks, key)
    status = _UNCERTAINTY(year, month, day_of_month, _BYREF(answers, _UNCERTAINTY_AT))
    if status:
        _check_status(status, when.isoformat())
    uncertain = _UNPACK_IS_UNCERTAIN(answers, _UNCERTAINTY_AT)[0] != 0
    state["uncertainty_note"] = answers.uncertainty.note.decode() if uncertain else None
    state["is_uncertain"] = uncertain


_LAZY_FIELDS: Dict[str, Callable[[Dict[str, Any]], None]] = {
    "day_kind": _fill_later, "marks": _fill_later, "is_uncertain": _fill_later, "uncertainty_note": _fill_later}


def _no_such_date_reason(year: int, month: int, day_of_month: int, leap: bool) -> str:
    if not 1 <= month <= 12:
        return "a lunar month is 1..12"
    if not 1 <= day_of_month <= 30:
        return "a lunar day is 1..30"
    leap_month = lunar_year(year).leap_month
    if leap and leap_month != month:
        return f"lunar year {year} has no leap month {month} (" + (
            f"its leap month is {leap_month})" if leap_month else "it has none)")
    return f"{'leap ' if leap else ''}month {month} of lunar year {year} has 29 days"


def _lunar_asked(year: int, month: int, day_of_month: int, leap: bool) -> str:
    return f"lunar {year:04d}-{month:02d}-{day_of_month:02d}{' in the leap month' if leap else ''}"


def _check_leap(leap: object) -> bool:
    if not isinstance(leap, bool):
        raise TypeError(f"leap must be a bool, not {type(leap).__name__}")
    return leap


def lunar_to_gregorian(year: int, month: int, day: int, leap: bool = False) -> date:
    """The Gregorian date of a lunar date; `leap` for the leap month.

    Raises NoSuchDateError for a lunar date that does not exist and
    OutOfRangeError for one whose day lies outside the calendar.
    """
    year, month, day_of_month = _int32(year, "lunar year"), _int32(month, "lunar month"), _int32(day, "lunar day")
    _check_leap(leap)
    y, m, d = ctypes.c_int32(), ctypes.c_int32(), ctypes.c_int32()
    status = _native.LIBRARY.QuorLunarToGregorian(year, month, int(leap), day_of_month,
                                                  ctypes.byref(y), ctypes.byref(m), ctypes.byref(d))
    if status == _native.OK:
        return date(y.value, m.value, d.value)
    asked = _lunar_asked(year, month, day_of_month, leap)
    if status == _native.OUT_OF_RANGE:
        raise OutOfRangeError(f"{asked} is outside the calendar (1900-01-31 .. 2300-12-31)")
    if status == _native.NO_SUCH_DATE:
        raise NoSuchDateError(f"{asked} does not exist: {_no_such_date_reason(year, month, day_of_month, leap)}")
    raise CalendarError(f"the calendar refused {asked} (status {status})")


def lunar_year(year: int) -> LunarYear:
    """A lunar year with its months, 1900 .. 2300. (The months of lunar 2300
    from 冬月 on begin after 2300-12-31, the calendar's last day.)"""
    year = _int32(year, "lunar year")
    answer = _native.LunarYearAnswer()
    status = _native.LIBRARY.QuorTrueLunarYear(year, ctypes.byref(answer))
    if status == _native.OUT_OF_RANGE:
        raise OutOfRangeError(f"lunar year {year} is outside the calendar (1900 .. 2300)")
    if status != _native.OK:
        raise CalendarError(f"the calendar refused lunar year {year} (status {status})")
    found = answer.year
    months = tuple(
        _frozen(LunarMonth, {"month": m.month, "leap": m.isLeapMonth != 0, "name": m.name.decode(),
                             "days": m.days, "first_day": date(m.firstYear, m.firstMonth, m.firstDay)})
        for m in found.months[:found.monthCount])
    return _frozen(LunarYear, {"year": found.lunarYear, "months": months, "leap_month": found.leapMonth or None,
                               "name": found.name.decode(), "animal": found.animal.decode()})


def anniversaries(lunar_year: int, month: int, day: int, leap: bool = False, *, years: Iterable[int],
                  leap_rule: LeapRule = LeapRule.IN_REGULAR_MONTH, day30_rule: Day30Rule = Day30Rule.ON_29TH,
                  eve_rule: EveRule = EveRule.KEPT) -> List[date]:
    """The Gregorian days of a lunar date (a birthday, a memorial day) in each
    lunar year of `years` (any iterable of ints, each at most once: a range
    such as range(2026, 2076), a list, a set), in date order. The date,
    lunar_year-month-day (`leap` for the leap month), must exist. A year
    gives one day, none (Day30Rule.SKIPPED) or two (LeapRule.IN_BOTH_MONTHS);
    the rules say where a date falls in a year that lacks its leap month or
    its day 30, and how 除夕 is kept.

    Raises NoSuchDateError for a date that does not exist, OutOfRangeError for
    a year outside 1900 .. 2300 or a day after 2300-12-31 (before anything is
    allocated), and CalendarError for no year or a year given twice.
    """
    lunar_year, month, day = _int32(lunar_year, "lunar year"), _int32(month, "lunar month"), _int32(day, "lunar day")
    _check_leap(leap)
    for rule, kind in ((leap_rule, LeapRule), (day30_rule, Day30Rule), (eve_rule, EveRule)):
        if not isinstance(rule, kind):
            raise TypeError(f"{kind.__name__} expected, not {type(rule).__name__}")
    asked = _lunar_asked(lunar_year, month, day, leap)
    rules = (leap_rule.value, day30_rule.value, eve_rule.value)
    found: List[date] = []
    for first, last in _runs_of_years(years, lambda first, last: _anniversary_count(
            (lunar_year, month, int(leap), day), rules, first, last, asked)):
        found += _anniversaries_of_run((lunar_year, month, int(leap), day), rules, first, last, asked)
    return found


_LunarKey = Tuple[int, int, int, int]


def _runs_of_years(years: object, check: Callable[[int, int], int]) -> List[Tuple[int, int]]:
    """The years of an iterable as ascending runs of consecutive years, each
    run checked (`check(first, last)` raises for years outside the calendar)
    as soon as it is known: a range at once, other iterables year by year, so
    that no bad or repeated year is read past."""
    if isinstance(years, (str, bytes, bytearray)) or not isinstance(years, Iterable):
        raise TypeError(f"years must be an iterable of ints (a range, a list), not {type(years).__name__}")
    if isinstance(years, range) and years.step == 1:
        if not years:
            raise CalendarError(f"years {years!r} holds no year")
        first, last = _int32(years.start, "first year"), _int32(years.stop - 1, "last year")
        check(first, last)
        return [(first, last)]
    seen = set()
    for value in years:
        year = _int32(value, "a year of years")
        if year in seen:
            raise CalendarError(f"year {year} is given twice in years")
        check(year, year)
        seen.add(year)
    if not seen:
        raise CalendarError(f"years {years!r} holds no year")
    runs: List[Tuple[int, int]] = []
    for year in sorted(seen):
        if runs and runs[-1][1] == year - 1:
            runs[-1] = (runs[-1][0], year)
        else:
            runs.append((year, year))
    return runs


def _anniversaries_status(status: int, lunar: _LunarKey, first: int, last: int, asked: str) -> None:
    if status == _native.NO_SUCH_DATE:
        year, month, leap, day_of_month = lunar
        raise NoSuchDateError(f"{asked} does not exist: {_no_such_date_reason(year, month, day_of_month, leap != 0)}")
    if status == _native.OUT_OF_RANGE:
        raise OutOfRangeError(f"the anniversaries of {asked} in lunar years {first} .. {last} leave the "
                              "calendar (lunar years 1900 .. 2300, days to 2300-12-31): a year is outside it")
    if status not in (_native.OK, _native.BUFFER_TOO_SMALL):
        raise CalendarError(f"the calendar refused the anniversaries of {asked} (status {status})")


def _anniversary_count(lunar: _LunarKey, rules: Tuple[int, int, int], first: int, last: int, asked: str) -> int:
    """How many anniversaries lunar years first .. last hold, as the library
    counts them without writing any; raises for a question it refuses."""
    count = ctypes.c_int32()
    status = _native.LIBRARY.QuorLunarAnniversaries(*lunar, *rules, first, last, None, 0, ctypes.byref(count))
    _anniversaries_status(status, lunar, first, last, asked)
    return count.value


def _anniversaries_of_run(lunar: _LunarKey, rules: Tuple[int, int, int], first: int, last: int,
                          asked: str) -> List[date]:
    capacity = _anniversary_count(lunar, rules, first, last, asked)  # what the library says, no guess
    out = (_native.AnniversaryStruct * max(capacity, 1))()
    count = ctypes.c_int32()
    status = _native.LIBRARY.QuorLunarAnniversaries(*lunar, *rules, first, last, out, capacity, ctypes.byref(count))
    _anniversaries_status(status, lunar, first, last, asked)
    if status != _native.OK:
        raise CalendarError(f"the calendar refused the anniversaries of {asked} (status {status})")
    return [date(a.year, a.month, a.day) for a in out[:count.value]]


_EPOCH = datetime(1970, 1, 1, tzinfo=timezone.utc)


class UnknownZoneError(CalendarError):
    """A time zone name that the system's time zone database does not hold."""


def _zone(name: str) -> tzinfo:
    """The zone of an IANA name ("Europe/Berlin"), from the system's database."""
    from zoneinfo import ZoneInfo

    try:
        return ZoneInfo(name)
    except (KeyError, ValueError, OSError):  # not found, not a zone's name ("../x", "a\0"), a folder
        raise UnknownZoneError(f"no time zone is named {name!r}") from None


def _birth_instant(when: datetime) -> datetime:
    """A birth's instant: an aware datetime as it is; a naive one read on
    China's clock of that day, the zone Asia/Shanghai (UTC+8, with the summer
    time of 1986 .. 1991 at UTC+9, and local mean time before 1901), not a
    fixed UTC+8. A clock time that the spring change skips or the autumn
    change repeats is read with the offset in force before the change."""
    if when.utcoffset() is not None:
        return when
    return when.replace(tzinfo=_zone("Asia/Shanghai"), fold=0)


def _sign_at(when: datetime, ask: Callable[..., int]) -> Sign:
    """The sign `ask` (QuorTrueSunSign or QuorTrueMoonSign) finds at a birth."""
    if not isinstance(when, datetime):
        raise TypeError(f"expected a datetime.datetime, not {type(when).__name__}")
    when = _birth_instant(when)
    seconds = (when - _EPOCH) // timedelta(seconds=1)
    answer = _native.SignAnswer()
    status = ask(ctypes.c_int64(seconds), ctypes.byref(answer))
    if status == _native.OUT_OF_RANGE:
        raise OutOfRangeError(f"{when.isoformat()} is outside the calendar (1900-01-31 .. 2300-12-31)")
    if status != _native.OK:
        raise CalendarError(f"the calendar refused {when.isoformat()} (status {status})")
    found = answer.sign
    return Sign(found.number, found.chinese.decode(), found.english.decode())


def sun_sign(when: datetime) -> Sign:
    """The Western sign the Sun stands in at an instant, 1900-01-31 ..
    2300-12-31: it enters each sign at a major solar term (中气), Aries at 春分.
    A naive datetime is read on China's clock of that day (Asia/Shanghai:
    summer time 1986 .. 1991)."""
    return _sign_at(when, _native.LIBRARY.QuorTrueSunSign)


def moon_sign(when: datetime) -> Sign:
    """The Western sign the Moon stands in at an instant, 1900-01-31 ..
    2300-12-31 (the sign quorcal horoscope and JavaScript give), a naive
    datetime read as sun_sign reads it."""
    return _sign_at(when, _native.LIBRARY.QuorTrueMoonSign)


def solar_terms(year: int, tz: Union[tzinfo, str, None] = None) -> List[SolarTerm]:
    """The 24 solar terms of a Gregorian year, 1900 .. 2300, 小寒 first, each
    with its instant in `tz`: a tzinfo (zoneinfo.ZoneInfo, datetime.timezone),
    a zone name ("Europe/Berlin"), or None for Beijing time."""
    year = _int32(year, "year")
    if isinstance(tz, str):
        tz = _zone(tz)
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
    its GBK texts decoded: what hosts of the old library see. A datetime
    counts as its day, an aware one in Beijing time (as for day())."""
    if type(when) is not date:
        when = _day_and_hour(when, None)[0]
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
