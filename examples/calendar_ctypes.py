#!/usr/bin/env python3
"""The Calendar library's classic exports from Python through ctypes.

    python3 calendar_ctypes.py [path/to/libCalendar.so] [YYYY-MM-DD]

Without a path it loads the installed library (cmake --install, then
ldconfig), else the one in build/ of the clone. Buffers follow the sizes of
Calendar.h; the old exports' texts come back as GBK bytes. The true calendar's
answers (Quortruecalendar.h) are structures of fixed layout with UTF-8 texts:
here its lunar year. For the true calendar from Python,
typed, see the package in python/ (python/README.md).
"""
import ctypes
import ctypes.util
import os
import re
import sys

# Buffer sizes from Calendar.h (QUOR_*_SIZE).
WEEKDAY_TEXT_SIZE = 3
CYCLICAL_NAME_SIZE = 5
ANIMAL_NAME_SIZE = 3
LUNAR_FESTIVAL_SIZE = 11
FESTIVAL_TEXT_SIZE = 64
SOLAR_TERM_SIZE = 5
SIGN_CN_SIZE = 7
SIGN_EN_SIZE = 12


class LunarMonth(ctypes.Structure):
    """QuorLunarMonth: 36 bytes."""
    _fields_ = [("month", ctypes.c_int32), ("isLeapMonth", ctypes.c_int32), ("days", ctypes.c_int32),
                ("firstYear", ctypes.c_int32), ("firstMonth", ctypes.c_int32), ("firstDay", ctypes.c_int32),
                ("name", ctypes.c_char * 12)]


class LunarYear(ctypes.Structure):
    """QuorLunarYear: 512 bytes."""
    _fields_ = [("lunarYear", ctypes.c_int32), ("newYearYear", ctypes.c_int32), ("newYearMonth", ctypes.c_int32),
                ("newYearDay", ctypes.c_int32), ("days", ctypes.c_int32), ("leapMonth", ctypes.c_int32),
                ("monthCount", ctypes.c_int32), ("cycle", ctypes.c_int32), ("name", ctypes.c_char * 8),
                ("animal", ctypes.c_char * 4), ("months", LunarMonth * 13)]


def library_candidates():
    """Where the library is looked for when no path is given."""
    found = ctypes.util.find_library("Calendar")
    clone = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    return [path for path in (found, "/usr/local/lib/libCalendar.so", os.path.join(clone, "build", "libCalendar.so"))
            if path]


def load(path=None):
    """The library at `path`, else the first of library_candidates() that loads.
    OSError with what was tried when none does."""
    tried = []
    for candidate in [path] if path else library_candidates():
        try:
            library = ctypes.CDLL(candidate)
            break
        except OSError as error:
            tried.append(str(error))
    else:
        raise OSError("cannot load libCalendar.so (" + "; ".join(tried) + "); build and install it: cmake -S . -B "
                      "build -DCALENDAR_BUILD_TESTS=OFF && cmake --build build && cmake --install build && ldconfig")
    text = ctypes.c_char_p
    number = ctypes.POINTER(ctypes.c_int32)
    flag = ctypes.POINTER(ctypes.c_ubyte)
    library.QuorCalendar.argtypes = [ctypes.c_int32] * 3 + [text, number, number, number] + [text] * 7 + [
        flag, flag, number, number]
    library.QuorCalendar.restype = None
    library.QuorHoroscope.argtypes = [ctypes.c_int32] * 5 + [text] * 4
    library.QuorHoroscope.restype = None
    library.QuorTrueLunarYear.argtypes = [ctypes.c_int32, ctypes.POINTER(LunarYear)]
    library.QuorTrueLunarYear.restype = ctypes.c_int32
    return library


def calendar(library, year, month, day):
    """The day's report as a dict; texts decoded from GBK."""
    texts = {name: ctypes.create_string_buffer(size) for name, size in [
        ("weekdayText", WEEKDAY_TEXT_SIZE), ("yearName", CYCLICAL_NAME_SIZE), ("monthName", CYCLICAL_NAME_SIZE),
        ("dayName", CYCLICAL_NAME_SIZE), ("animalName", ANIMAL_NAME_SIZE),
        ("lunarFestivalText", LUNAR_FESTIVAL_SIZE), ("festivalText", FESTIVAL_TEXT_SIZE),
        ("solarTermText", SOLAR_TERM_SIZE)]}
    numbers = {name: ctypes.c_int32() for name in
               ["lunarYear", "lunarMonth", "lunarDay", "leapMonthOfYear", "lunarMonthLength"]}
    flags = {name: ctypes.c_ubyte() for name in ["yearIsLeap", "monthIsLeap"]}
    library.QuorCalendar(
        year, month, day, texts["weekdayText"], ctypes.byref(numbers["lunarYear"]),
        ctypes.byref(numbers["lunarMonth"]), ctypes.byref(numbers["lunarDay"]), texts["yearName"],
        texts["monthName"], texts["dayName"], texts["animalName"], texts["lunarFestivalText"],
        texts["festivalText"], texts["solarTermText"], ctypes.byref(flags["yearIsLeap"]),
        ctypes.byref(flags["monthIsLeap"]), ctypes.byref(numbers["leapMonthOfYear"]),
        ctypes.byref(numbers["lunarMonthLength"]))
    report = {name: buffer.value.decode("gbk") for name, buffer in texts.items()}
    report.update({name: value.value for name, value in numbers.items()})
    report.update({name: bool(value.value) for name, value in flags.items()})
    return report


def horoscope(library, year, month, day, hour, minute):
    names = [ctypes.create_string_buffer(size) for size in
             (SIGN_CN_SIZE, SIGN_EN_SIZE, SIGN_CN_SIZE, SIGN_EN_SIZE)]
    library.QuorHoroscope(year, month, day, hour, minute, *names)
    return [name.value.decode("gbk") for name in names]


def lunar_year(library, year):
    """The true calendar's lunar year: its name, animal and months as (name, days, first day); None outside it."""
    answer = LunarYear()
    if library.QuorTrueLunarYear(year, ctypes.byref(answer)) != 0:
        return None
    months = [(m.name.decode(), m.days, f"{m.firstYear:04d}-{m.firstMonth:02d}-{m.firstDay:02d}")
              for m in answer.months[:answer.monthCount]]
    return {"name": answer.name.decode(), "animal": answer.animal.decode(), "months": months}


def main(argv):
    # Arguments: a date (YYYY-MM-DD) and a library path, both optional, the path first.
    arguments = argv[1:]
    date = arguments.pop() if arguments and re.fullmatch(r"-?\d+-\d+-\d+", arguments[-1]) else "2006-10-06"
    if len(arguments) > 1:
        print("usage: calendar_ctypes.py [path/to/libCalendar.so] [YYYY-MM-DD]", file=sys.stderr)
        return 2
    try:
        library = load(arguments[0] if arguments else None)
    except OSError as error:
        print(f"calendar_ctypes.py: {error}", file=sys.stderr)
        return 2
    year, month, day = (int(part) for part in date.rsplit("-", 2))
    report = calendar(library, year, month, day)
    if report["lunarYear"] == 0:
        print(f"{date} is not a date from 1900-01-31 to 2050-12-31", file=sys.stderr)
        return 2
    leap = "闰" if report["monthIsLeap"] else ""
    print(f"{year:04d}-{month:02d}-{day:02d} 星期{report['weekdayText']}: lunar {report['lunarYear']} "
          f"{leap}{report['lunarMonth']}/{report['lunarDay']}, {report['yearName']}年 {report['monthName']}月 "
          f"{report['dayName']}日, {report['animalName']}")
    for label, key in [("solar term", "solarTermText"), ("lunar festival", "lunarFestivalText"),
                       ("festivals", "festivalText")]:
        if report[key].strip():
            print(f"{label}: {report[key].strip()}")
    sun_cn, sun_en, moon_cn, moon_en = horoscope(library, 1990, 6, 15, 14, 20)
    print(f"1990-06-15 14:20: sun {sun_cn} {sun_en}, moon {moon_cn} {moon_en}")
    year = lunar_year(library, 2033)
    print(f"lunar year 2033 (true calendar): {year['name']}{year['animal']}, "
          + " ".join(f"{name}{days}" for name, days, _ in year["months"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
