"""The library's C functions through ctypes: the structures of the true
calendar's C API, the classic export, and where the library is found."""
from __future__ import annotations

import ctypes
import os
from typing import Any, List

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


SolarTermArray = SolarTermStruct * 24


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
    int32 = ctypes.c_int32
    out = ctypes.POINTER(ctypes.c_int32)
    library.QuorTrueDayReport.argtypes = [int32, int32, int32, int32, ctypes.POINTER(TrueDayStruct)]
    library.QuorTrueDayReport.restype = int32
    library.QuorLunarToGregorian.argtypes = [int32, int32, int32, int32, out, out, out]
    library.QuorLunarToGregorian.restype = int32
    library.QuorSolarTerms.argtypes = [int32, ctypes.POINTER(SolarTermStruct)]
    library.QuorSolarTerms.restype = int32
    text = ctypes.c_char_p
    flag = ctypes.POINTER(ctypes.c_ubyte)
    classic: List[Any] = [int32] * 3
    classic += [text, out, out, out] + [text] * 7 + [flag, flag, out, out]
    library.QuorCalendar.argtypes = classic
    library.QuorCalendar.restype = None
    return library


LIBRARY: Any = load(library_path())
