#!/usr/bin/env python3
"""A day, its lunar year and the year's solar terms from quor_calendar.

    python3 today.py [YYYY-MM-DD] [ZONE] [SCHEDULE]

Without a date: today in Beijing. ZONE (such as Europe/Berlin) is where the
terms' times are shown; Beijing time without it. SCHEDULE is a file of days
off in the format of the library's notices, for years it does not know yet.
Type-checked with `mypy --strict`.
"""
from __future__ import annotations

import sys
from datetime import date, datetime
from typing import List, Optional

import quor_calendar
from quor_calendar import CalendarError, Day, DayKind, DayMarks, HolidaySchedule, Kind, LunarYear, SolarTerm


def describe(answer: Day) -> str:
    lunar = answer.lunar
    lines = [
        f"{answer.date.isoformat()} 星期{answer.weekday_name}",
        f"农历 {lunar.year}年{answer.lunar_month_name}{answer.lunar_day_name}"
        f" ({answer.year_name}年 {answer.month_name}月 {answer.day_name}日, {answer.animal})",
    ]
    term: Optional[SolarTerm] = answer.solar_term
    if term is not None:
        lines.append(f"节气 {term.name} {term.instant:%H:%M:%S %Z}")
    if answer.lunar_festival is not None:
        lines.append(f"农历节日 {answer.lunar_festival}")
    if answer.festivals:
        lines.append("公历节日 " + " ".join(answer.festivals))
    kind: DayKind = answer.day_kind
    if kind.kind in (Kind.STATUTORY_HOLIDAY, Kind.REST_DAY, Kind.MAKE_UP_WORKDAY):
        lines.append(f"{kind.name} {kind.holiday}" + (f"（{kind.source_note}）" if kind.provisional else ""))
    else:
        lines.append(kind.name + (f"（{kind.source_note}）" if kind.provisional else ""))
    marks: DayMarks = answer.marks
    extra = [f"{marks.fu}第{marks.fu_day}天" if marks.fu else "", f"{marks.nine}第{marks.nine_day}天" if marks.nine else "",
             marks.she_day or "", marks.plum_rain or ""]
    lines.append(" ".join([f"{marks.pentad.ordinal} {marks.pentad.name}"] + [e for e in extra if e]))
    if answer.uncertainty_note is not None:
        lines.append(f"注意 {answer.uncertainty_note}")
    return "\n".join(lines)


def main(argv: List[str]) -> int:
    try:
        when = date.fromisoformat(argv[1]) if len(argv) > 1 else datetime.now(quor_calendar.BEIJING).date()
        schedule = HolidaySchedule.load(argv[3]) if len(argv) > 3 else None
        answer = quor_calendar.day(when, schedule=schedule)
        year: LunarYear = quor_calendar.lunar_year(answer.lunar.year)
        terms = quor_calendar.solar_terms(when.year, argv[2] if len(argv) > 2 else None)
    except (CalendarError, ValueError, OSError) as error:  # outside the calendar, not a date, a bad schedule
        print(f"today.py: {error}", file=sys.stderr)
        return 2
    print(describe(answer))
    months = " ".join(f"{month.name}{month.days}" for month in year.months)
    print(f"农历{year.year}年 from {year.first_day}: {months}")
    print(" ".join(f"{term.name} {term.instant:%m-%d %H:%M}" for term in terms))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
