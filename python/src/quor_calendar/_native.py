"""The library's C functions through ctypes: the structures of the true
calendar's C API, the classic export, and where the library is found."""
from __future__ import annotations

import ctypes
import os
from typing import Any

# Return values of the true calendar's functions.
OK = 0
OUT_OF_RANGE = 1
NO_SUCH_DATE = 2
BAD_ARGUMENT = 3
NO_TERM = -1

# Buffer sizes of the classic export, NUL included.
WEEKDAY_TEXT_SIZE = 3
CYCLICAL_NAME_SIZE = 5
ANIMAL_NAME_SIZE = 3
LUNAR_FESTIVAL_SIZE = 11
FESTIVAL_TEXT_SIZE = 64
SOLAR_TERM_SIZE = 5

INT32_MIN = -(2**31)
INT32_MAX = 2**31 - 1


class SolarTermStruct(ctypes.Structure):
    _fields_ = [
        ("index", ctypes.c_int32),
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
    ]


# The answers are written into these, each with spare room after it: should
# the library's structures grow, a call still writes inside memory of ours
# (the tests look at the spare room and fail on it).
SPARE_BYTES = 512


class DayAnswer(ctypes.Structure):
    _fields_ = [("day", TrueDayStruct), ("spare", ctypes.c_char * SPARE_BYTES)]


class TermsAnswer(ctypes.Structure):
    _fields_ = [("terms", SolarTermStruct * 24), ("spare", ctypes.c_char * SPARE_BYTES)]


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
    for name in ("QuorTrueDayReport", "QuorLunarToGregorian", "QuorSolarTerms"):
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


LIBRARY: Any = load(library_path())
