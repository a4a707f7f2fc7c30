#!/usr/bin/env python3
"""How long quor_calendar.day() takes, and how much of it is Python's.

    python3 bench.py [--dates N] [--runs R]

Times in one run, over the same dates of 1900-01-31 .. 2300-12-31 in shuffled
order: the bare ctypes call of the C function behind day() into a struct made
once (what any ctypes user pays at least), the four bare calls day() makes
(the report, the day's kind, its marks, its uncertainty), then day() itself,
day_kind(), lunar_to_gregorian(), lunar_year(), solar_terms() and 100 years
of one anniversary. day() is timed twice: as it returns, and with the
fields it asks of the library when they are first read (kind, marks,
uncertainty) read too. Prints the median of R runs per call, in CPU time and in wall-clock time.
A benchmark, not a test: nothing fails when it is slow.
"""
from __future__ import annotations

import argparse
import ctypes
import os
import random
import statistics
import time
from datetime import date, timedelta
from typing import Callable, List, Sequence, Tuple

import quor_calendar
from quor_calendar import _native


def per_call(cases: Sequence[Callable[[], int]], runs: int) -> List[Tuple[float, float]]:
    """Median seconds per call of each case, a function that makes its calls
    and returns their number: in the process's CPU time, which leaves out the
    time other processes of a shared machine hold the CPU, and in wall-clock
    time. The cases take turns, run by run, so that a change in the machine's
    load falls on all of them alike."""
    cpu: List[List[float]] = [[] for _ in cases]
    wall: List[List[float]] = [[] for _ in cases]
    for _ in range(runs):
        for n, run in enumerate(cases):
            begun_cpu, begun_wall = time.process_time(), time.perf_counter()
            calls = run()
            cpu[n].append((time.process_time() - begun_cpu) / calls)
            wall[n].append((time.perf_counter() - begun_wall) / calls)
    return [(statistics.median(c), statistics.median(w)) for c, w in zip(cpu, wall)]


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dates", type=int, default=50_000)
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()

    first, last = date(1900, 1, 31), date(2300, 12, 31)
    generator = random.Random(2006)
    span = (last - first).days
    dates: Sequence[date] = [first + timedelta(days=generator.randrange(span + 1)) for _ in range(options.dates)]
    triples = [(d.year, d.month, d.day) for d in dates]
    lunars = [quor_calendar.day(d).lunar for d in dates]

    report = _native.TrueDayStruct()
    reference = ctypes.byref(report)
    c_day = _native.LIBRARY.QuorTrueDayReport

    def bare() -> int:
        for y, m, d in triples:
            c_day(y, m, d, -1, reference)
        return len(triples)

    kind, marks, uncertainty = _native.DayKindStruct(), _native.DayMarksStruct(), _native.DayUncertaintyStruct()
    kind_reference, marks_reference = ctypes.byref(kind), ctypes.byref(marks)
    uncertainty_reference = ctypes.byref(uncertainty)
    c_kind, c_marks = _native.LIBRARY.QuorDayKindOf, _native.LIBRARY.QuorDayMarksOf
    c_uncertainty = _native.LIBRARY.QuorTrueDayUncertaintyReport

    def bare_four() -> int:
        for y, m, d in triples:
            c_day(y, m, d, -1, reference)
            c_kind(y, m, d, None, kind_reference)
            c_marks(y, m, d, marks_reference)
            c_uncertainty(y, m, d, uncertainty_reference)
        return len(triples)

    day = quor_calendar.day

    def python_day() -> int:
        for d in dates:
            day(d)
        return len(dates)

    def python_day_read_whole() -> int:
        for d in dates:
            answer = day(d)
            answer.day_kind, answer.marks, answer.is_uncertain
        return len(dates)

    day_kind = quor_calendar.day_kind

    def python_day_kind() -> int:
        for d in dates:
            day_kind(d)
        return len(dates)

    to_gregorian = quor_calendar.lunar_to_gregorian

    def python_lunar() -> int:
        for lunar in lunars:
            to_gregorian(lunar.year, lunar.month, lunar.day, lunar.leap)
        return len(lunars)

    years: List[int] = list(range(1900, 2301))

    def python_terms() -> int:
        for year in years:
            quor_calendar.solar_terms(year)
        return len(years)

    def python_lunar_years() -> int:
        for year in years:
            quor_calendar.lunar_year(year)
        return len(years)

    def python_anniversaries() -> int:
        for _ in range(100):
            quor_calendar.anniversaries(1990, 8, 15, years=range(2026, 2126))
        return 100

    names = ["bare ctypes QuorTrueDayReport", "bare ctypes, the four calls of a day", "day()",
             "day(), kind, marks, uncertainty read", "day_kind()",
             "lunar_to_gregorian()", "lunar_year()", "solar_terms() (a year, 24 terms)",
             "anniversaries() (100 years)"]
    results = list(zip(names, per_call([bare, bare_four, python_day, python_day_read_whole, python_day_kind, python_lunar,
                                        python_lunar_years, python_terms, python_anniversaries], options.runs)))
    load = ", ".join(f"{value:.1f}" for value in os.getloadavg())
    print(f"{options.dates} dates of {first} .. {last} shuffled, median of {options.runs} runs "
          f"(load average {load} on {os.cpu_count()} CPUs)")
    print(f"{'per call':38} {'CPU time':>10} {'wall clock':>11}")
    for name, (cpu, wall) in results:
        print(f"{name:38} {cpu * 1e6:7.2f} µs {wall * 1e6:8.2f} µs")
    (bare_cpu, bare_wall), (four_cpu, four_wall), (day_cpu, day_wall), (whole_cpu, whole_wall) = (
        r[1] for r in results[:4])
    print(f"{'day() over the bare call':38} {(day_cpu - bare_cpu) * 1e6:7.2f} µs {(day_wall - bare_wall) * 1e6:8.2f} µs")
    print(f"{'day() read whole over the four calls':38} {(whole_cpu - four_cpu) * 1e6:7.2f} µs "
          f"{(whole_wall - four_wall) * 1e6:8.2f} µs")

if __name__ == "__main__":
    main()
