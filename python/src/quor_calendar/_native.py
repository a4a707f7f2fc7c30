"""The library's C functions through ctypes: the structures of the true
calendar's C API, the classic export, and where the library is found."""
from __future__ import annotations

import ctypes
import os
from typing import Any, Tuple

# Return values of the true calendar's functions.
OK = 0
OUT_OF_RANGE = 1
NO_SUCH_DATE = 2
BAD_ARGUMENT = 3
BUFFER_TOO_SMALL = 4
NO_TERM = -1

# QuorDayKind.source
SOURCE_NONE = 0
SOURCE_NOTICE = 1
SOURCE_REGULATION = 2

# A parsed holiday schedule's buffer (QUOR_HOLIDAY_SCHEDULE_SIZE), and the
# size of the parser's error message.
HOLIDAY_SCHEDULE_SIZE = 65536
SCHEDULE_ERROR_SIZE = 128

# Buffer sizes of the classic export, NUL included.
WEEKDAY_TEXT_SIZE = 3
CYCLICAL_NAME_SIZE = 5
ANIMAL_NAME_SIZE = 3
LUNAR_FESTIVAL_SIZE = 11
FESTIVAL_TEXT_SIZE = 64
SOLAR_TERM_SIZE = 5

INT32_MIN = -(2**31)
INT32_MAX = 2**31 - 1


# The structures of quor/true_calendar.h and quor/holidays.h, field for
# field, the reserved fields included: their layouts are the same on every
# platform, and the library checks them when it is compiled.

class SolarTermStruct(ctypes.Structure):
    _fields_ = [
        ("index", ctypes.c_int32),
        ("reserved", ctypes.c_int32),
        ("utcSeconds", ctypes.c_int64),
        ("name", ctypes.c_char * 8),
    ]


class TrueDayStruct(ctypes.Structure):
    _fields_ = [
        ("year", ctypes.c_int32),
        ("month", ctypes.c_int32),
        ("day", ctypes.c_int32),
        ("weekday", ctypes.c_int32),
        ("lunarYear", ctypes.c_int32),
        ("lunarMonth", ctypes.c_int32),
        ("lunarDay", ctypes.c_int32),
        ("isLeapMonth", ctypes.c_int32),
        ("lunarMonthDays", ctypes.c_int32),
        ("leapMonthOfYear", ctypes.c_int32),
        ("isHoliday", ctypes.c_int32),
        ("reserved", ctypes.c_int32),
        ("solarTerm", SolarTermStruct),
        ("weekdayName", ctypes.c_char * 4),
        ("lunarMonthName", ctypes.c_char * 12),
        ("lunarDayName", ctypes.c_char * 8),
        ("yearName", ctypes.c_char * 8),
        ("monthName", ctypes.c_char * 8),
        ("dayName", ctypes.c_char * 8),
        ("hourName", ctypes.c_char * 8),
        ("animal", ctypes.c_char * 4),
        ("lunarFestival", ctypes.c_char * 16),
        ("festivals", ctypes.c_char * 96),
        ("reserved2", ctypes.c_int32),
    ]


class UncertainInstantStruct(ctypes.Structure):
    _fields_ = [
        ("mayShiftDays", ctypes.c_int32),
        ("secondsFromMidnight", ctypes.c_int32),
        ("uncertaintySeconds", ctypes.c_int32),
        ("utcSeconds", ctypes.c_int64),
    ]


class DayUncertaintyStruct(ctypes.Structure):
    _fields_ = [
        ("isUncertain", ctypes.c_int32),
        ("monthStart", UncertainInstantStruct),
        ("nextMonthStart", UncertainInstantStruct),
        ("solarTerm", UncertainInstantStruct),
        ("note", ctypes.c_char * 160),
    ]


class DayKindStruct(ctypes.Structure):
    _fields_ = [
        ("kind", ctypes.c_int32),
        ("holiday", ctypes.c_int32),
        ("source", ctypes.c_int32),
        ("noticeYear", ctypes.c_int32),
        ("kindName", ctypes.c_char * 16),
        ("holidayName", ctypes.c_char * 24),
        ("noticeTitle", ctypes.c_char * 192),
        ("noticeUrl", ctypes.c_char * 256),
    ]


class DayMarksStruct(ctypes.Structure):
    _fields_ = [
        ("fuPeriod", ctypes.c_int32),
        ("fuDay", ctypes.c_int32),
        ("nine", ctypes.c_int32),
        ("nineDay", ctypes.c_int32),
        ("pentad", ctypes.c_int32),
        ("pentadDay", ctypes.c_int32),
        ("fuName", ctypes.c_char * 8),
        ("nineName", ctypes.c_char * 8),
        ("sheDay", ctypes.c_char * 8),
        ("plumRain", ctypes.c_char * 8),
        ("pentadOrdinal", ctypes.c_char * 8),
        ("pentadName", ctypes.c_char * 28),
    ]


class LunarMonthStruct(ctypes.Structure):
    _fields_ = [
        ("month", ctypes.c_int32),
        ("isLeapMonth", ctypes.c_int32),
        ("days", ctypes.c_int32),
        ("firstYear", ctypes.c_int32),
        ("firstMonth", ctypes.c_int32),
        ("firstDay", ctypes.c_int32),
        ("name", ctypes.c_char * 12),
    ]


class LunarYearStruct(ctypes.Structure):
    _fields_ = [
        ("lunarYear", ctypes.c_int32),
        ("newYearYear", ctypes.c_int32),
        ("newYearMonth", ctypes.c_int32),
        ("newYearDay", ctypes.c_int32),
        ("days", ctypes.c_int32),
        ("leapMonth", ctypes.c_int32),
        ("monthCount", ctypes.c_int32),
        ("cycle", ctypes.c_int32),
        ("name", ctypes.c_char * 8),
        ("animal", ctypes.c_char * 4),
        ("months", LunarMonthStruct * 13),
    ]


class SignStruct(ctypes.Structure):
    _fields_ = [
        ("number", ctypes.c_int32),
        ("chinese", ctypes.c_char * 12),
        ("english", ctypes.c_char * 12),
    ]


class AnniversaryStruct(ctypes.Structure):
    _fields_ = [
        ("year", ctypes.c_int32),
        ("month", ctypes.c_int32),
        ("day", ctypes.c_int32),
        ("lunarYear", ctypes.c_int32),
        ("lunarMonth", ctypes.c_int32),
        ("lunarDay", ctypes.c_int32),
        ("isLeapMonth", ctypes.c_int32),
        ("placement", ctypes.c_int32),
    ]


# The sizes the library's header gives in comments; a structure here that
# disagrees is a fault of this file, caught at import.
SIZES = {SolarTermStruct: 24, TrueDayStruct: 248, LunarMonthStruct: 36, LunarYearStruct: 512,
         SignStruct: 28, AnniversaryStruct: 32, DayKindStruct: 504, DayMarksStruct: 92,
         DayUncertaintyStruct: 240}
for _structure, _size in SIZES.items():
    assert ctypes.sizeof(_structure) == _size, (_structure.__name__, ctypes.sizeof(_structure), _size)


# The answers are written into these, each with spare room after it: should
# the library's structures grow, a call still writes inside memory of ours
# (the tests look at the spare room and fail on it).
SPARE_BYTES = 512


class DayAnswer(ctypes.Structure):
    _fields_ = [("day", TrueDayStruct), ("spare", ctypes.c_char * SPARE_BYTES)]


class TermsAnswer(ctypes.Structure):
    _fields_ = [("terms", SolarTermStruct * 24), ("spare", ctypes.c_char * SPARE_BYTES)]


class DayKindAnswer(ctypes.Structure):
    _fields_ = [("kind", DayKindStruct), ("spare", ctypes.c_char * SPARE_BYTES)]


class DayMarksAnswer(ctypes.Structure):
    _fields_ = [("marks", DayMarksStruct), ("spare", ctypes.c_char * SPARE_BYTES)]


class UncertaintyAnswer(ctypes.Structure):
    _fields_ = [("uncertainty", DayUncertaintyStruct), ("spare", ctypes.c_char * SPARE_BYTES)]


class LunarYearAnswer(ctypes.Structure):
    _fields_ = [("year", LunarYearStruct), ("spare", ctypes.c_char * SPARE_BYTES)]


class SignAnswer(ctypes.Structure):
    _fields_ = [("sign", SignStruct), ("spare", ctypes.c_char * SPARE_BYTES)]


class LaterAnswers(ctypes.Structure):
    """The answers a day reads when first asked for, in one allocation."""
    _fields_ = [("kind", DayKindStruct), ("marks", DayMarksStruct), ("uncertainty", DayUncertaintyStruct),
                ("spare", ctypes.c_char * SPARE_BYTES)]


class ScheduleBuffer(ctypes.Structure):
    """The buffer a schedule is parsed into: 8-byte aligned, as the library
    asks (ctypes aligns an array of uint64)."""
    _fields_ = [("words", ctypes.c_uint64 * (HOLIDAY_SCHEDULE_SIZE // 8))]


def library_path() -> str:
    """The library inside the package; QUOR_CALENDAR_LIBRARY names another."""
    return os.environ.get("QUOR_CALENDAR_LIBRARY") or os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "_lib", "libCalendar.so")


def load(path: str) -> Any:
    try:
        library = ctypes.CDLL(path)
    except OSError as error:
        raise ImportError(
            f"quor_calendar: cannot load the calendar library {path} ({error}); "
            "install the package with pip, which builds it (see python/README.md)") from error
    # No argtypes: ctypes' conversions through them cost more than the call
    # itself (about a microsecond a call). The callers pass only ints they
    # have checked to fit int32_t and pointers made with byref().
    for name in ("QuorTrueDayReport", "QuorLunarToGregorian", "QuorSolarTerms", "QuorTrueLunarYear",
                 "QuorTrueSunSign", "QuorTrueMoonSign", "QuorTrueDayUncertaintyReport", "QuorDayKindOf", "QuorDaySourceNote", "QuorDayMarksOf",
                 "QuorParseHolidaySchedule", "QuorLunarAnniversaries"):
        getattr(library, name).restype = ctypes.c_int32
    library.QuorCalendar.restype = None
    return library


def unpack_format(structure: Any, base: int = 0) -> str:
    """A struct module format that reads every field of a ctypes structure
    in order, nested structures flattened, the padding between them skipped:
    one unpack_from reads an answer whole."""
    codes = {ctypes.c_int32: "i", ctypes.c_int64: "q"}
    parts, at = [], base
    for name, kind in structure._fields_:
        field = getattr(structure, name)
        offset = base + field.offset
        if offset > at:
            parts.append(f"{offset - at}x")
        if kind in codes:
            parts.append(codes[kind])
        elif getattr(kind, "_type_", None) is ctypes.c_char:
            parts.append(f"{kind._length_}s")
        else:
            parts.append(unpack_format(kind, offset)[1:])
        at = offset + field.size
    if base == 0 and ctypes.sizeof(structure) > at:
        parts.append(f"{ctypes.sizeof(structure) - at}x")
    return "=" + "".join(parts)


def fields_format(structure: Any, names: Tuple[str, ...]) -> str:
    """A struct module format that reads the named fields of a ctypes
    structure (in the order of their offsets) from its start, skipping the
    bytes between them: where the fields lie comes from the structure's
    definition, never from counting by hand."""
    codes = {ctypes.c_int32: "i", ctypes.c_int64: "q"}
    kinds = dict(structure._fields_)
    parts, at = [], 0
    for name in names:
        field, kind = getattr(structure, name), kinds[name]
        if field.offset < at:
            raise ValueError(f"{structure.__name__}.{name} lies before the field read ahead of it")
        if field.offset > at:
            parts.append(f"{field.offset - at}x")
        if kind in codes:
            parts.append(codes[kind])
        elif getattr(kind, "_type_", None) is ctypes.c_char:
            parts.append(f"{kind._length_}s")
        else:
            raise ValueError(f"{structure.__name__}.{name} is no int32, int64 or char array")
        at = field.offset + field.size
    return "=" + "".join(parts)


LIBRARY: Any = load(library_path())
