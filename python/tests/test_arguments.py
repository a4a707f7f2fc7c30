"""Every public function against hostile arguments: a bool, a float, a str,
None, a huge int where an int is asked, and dates at the ends of Python's.
Each is refused with TypeError or the package's CalendarError; none answers
another question silently, none raises anything else."""
import ctypes
import os
import struct
from datetime import date, datetime, timedelta, timezone

import pytest

import quor_calendar as qc
from quor_calendar import _native

SCHEDULE = "notice 2027 T\nurl https://example.org/2027\n2027-02-20 work 春节\n"
FAR_EAST = timezone(timedelta(hours=14))

# (call, the error it must raise)
HOSTILE_CALLS = [
    # Ints that are asked as ints: bool, float, str, None and huge ones.
    (lambda: qc.lunar_to_gregorian(True, 8, 15), TypeError),
    (lambda: qc.lunar_to_gregorian(2030, 8, True), TypeError),
    (lambda: qc.lunar_to_gregorian(2030.0, 8, 15), TypeError),
    (lambda: qc.lunar_to_gregorian("2030", 8, 15), TypeError),
    (lambda: qc.lunar_to_gregorian(None, 8, 15), TypeError),
    (lambda: qc.lunar_to_gregorian(2030, 8, 15, leap=1), TypeError),
    (lambda: qc.lunar_to_gregorian(2030, 8, 15, leap=None), TypeError),
    (lambda: qc.lunar_to_gregorian(2**40, 8, 15), qc.OutOfRangeError),
    (lambda: qc.lunar_to_gregorian(2030, -2**70, 15), qc.OutOfRangeError),
    (lambda: qc.lunar_year(False), TypeError),
    (lambda: qc.lunar_year(2030.5), TypeError),
    (lambda: qc.lunar_year("2030"), TypeError),
    (lambda: qc.lunar_year(None), TypeError),
    (lambda: qc.lunar_year(2**63), qc.OutOfRangeError),
    (lambda: qc.solar_terms(True), TypeError),
    (lambda: qc.solar_terms(2026.0), TypeError),
    (lambda: qc.solar_terms(None), TypeError),
    (lambda: qc.solar_terms(-2**40), qc.OutOfRangeError),
    (lambda: qc.anniversaries(True, 8, 15, years=range(2026, 2027)), TypeError),
    (lambda: qc.anniversaries(1990, 8.0, 15, years=range(2026, 2027)), TypeError),
    (lambda: qc.anniversaries(1990, 8, 15, years=range(2026, 2027), eve_rule=None), TypeError),
    # Hours: an int 0..23 or None.
    (lambda: qc.day(date(2026, 1, 1), hour=True), TypeError),
    (lambda: qc.day(date(2026, 1, 1), hour=False), TypeError),
    (lambda: qc.day(date(2026, 1, 1), hour=12.0), TypeError),
    (lambda: qc.day(date(2026, 1, 1), hour="12"), TypeError),
    (lambda: qc.day(date(2026, 1, 1), hour=2**64), qc.CalendarError),
    (lambda: qc.day(datetime(2026, 1, 1, 5), hour=True), TypeError),
    # Days: a datetime.date (or datetime), inside the calendar.
    (lambda: qc.day(True), TypeError),
    (lambda: qc.day(20260101), TypeError),
    (lambda: qc.day(None), TypeError),
    (lambda: qc.day(2026.0), TypeError),
    (lambda: qc.day(date.min), qc.OutOfRangeError),
    (lambda: qc.day(datetime.max.replace(tzinfo=timezone.utc)), qc.OutOfRangeError),
    (lambda: qc.day(datetime.min.replace(tzinfo=FAR_EAST)), qc.OutOfRangeError),
    (lambda: qc.day_kind(datetime.max.replace(tzinfo=timezone.utc)), qc.OutOfRangeError),
    (lambda: qc.day_kind(None), TypeError),
    (lambda: qc.day_kind(date(2027, 2, 20), schedule=True), TypeError),
    (lambda: qc.day(date(2027, 2, 20), schedule=SCHEDULE), TypeError),
    (lambda: qc.classic_day(date.max), qc.OutOfRangeError),
    (lambda: qc.classic_day("2026-01-01"), TypeError),
    (lambda: qc.classic_day(None), TypeError),
    # Instants: an aware or naive datetime.
    (lambda: qc.sun_sign(date(2026, 1, 1)), TypeError),
    (lambda: qc.sun_sign(1767225600), TypeError),
    (lambda: qc.sun_sign(None), TypeError),
    (lambda: qc.sun_sign(datetime.max), qc.OutOfRangeError),
    (lambda: qc.sun_sign(datetime.min.replace(tzinfo=timezone.utc)), qc.OutOfRangeError),
    # Zones: a tzinfo, a zone's name, or None.
    (lambda: qc.solar_terms(2026, "Mars/Olympus_Mons"), qc.UnknownZoneError),
    (lambda: qc.solar_terms(2026, ""), qc.UnknownZoneError),
    (lambda: qc.solar_terms(2026, "../../etc/passwd"), qc.UnknownZoneError),
    (lambda: qc.solar_terms(2026, "/usr/share/zoneinfo/UTC"), qc.UnknownZoneError),
    (lambda: qc.solar_terms(2026, "Asia"), qc.UnknownZoneError),
    (lambda: qc.solar_terms(2026, "Asia/Shanghai\0"), qc.UnknownZoneError),
    (lambda: qc.solar_terms(2026, "Asia/\udcff"), qc.UnknownZoneError),
    (lambda: qc.solar_terms(2026, 8), TypeError),
    (lambda: qc.solar_terms(2026, True), TypeError),
    (lambda: qc.solar_terms(2026, timedelta(hours=8)), TypeError),
    # Schedules: a str or bytes of printable UTF-8.
    (lambda: qc.HolidaySchedule.parse(None), TypeError),
    (lambda: qc.HolidaySchedule.parse(2027), TypeError),
    (lambda: qc.HolidaySchedule.parse(True), TypeError),
    (lambda: qc.HolidaySchedule.parse(["notice"]), TypeError),
    (lambda: qc.HolidaySchedule.parse(SCHEDULE.replace("T", "\udcff")), qc.ScheduleError),
    (lambda: qc.HolidaySchedule.parse(SCHEDULE.encode() + b"# \xff\n"), qc.ScheduleError),
    (lambda: qc.HolidaySchedule.parse(SCHEDULE + "\0"), qc.ScheduleError),
    (lambda: qc.HolidaySchedule.parse("#" * (2**20 + 1)), qc.ScheduleError),
    (lambda: qc.HolidaySchedule.parse(bytes(2**31 + 5)), qc.ScheduleError),  # past int32
    (lambda: qc.HolidaySchedule.load(None), TypeError),
]


@pytest.mark.parametrize("call, error", HOSTILE_CALLS)
def test_hostile_arguments_are_refused(call, error):
    with pytest.raises(error):
        call()
    if error is not TypeError:
        assert issubclass(error, qc.CalendarError)


def test_an_aware_datetime_is_the_same_day_for_every_function():
    # 2026-01-01 20:00 UTC is 2026-01-02 in Beijing.
    when = datetime(2026, 1, 1, 20, 0, tzinfo=timezone.utc)
    beijing_day = date(2026, 1, 2)
    assert qc.day(when).date == beijing_day
    assert qc.classic_day(when).date == beijing_day
    assert qc.day_kind(when) == qc.day_kind(beijing_day)


def test_zone_errors_are_the_packages_own_and_name_the_zone():
    with pytest.raises(qc.CalendarError, match="no time zone is named 'Mars/Olympus_Mons'"):
        qc.solar_terms(2026, "Mars/Olympus_Mons")
    assert qc.solar_terms(2026, "Europe/Berlin")[0].instant.utcoffset() == timedelta(hours=1)


def test_a_schedule_file_that_is_no_regular_file_is_refused_before_it_is_read(tmp_path):
    fifo = tmp_path / "holidays.fifo"
    os.mkfifo(fifo)  # no writer: reading it would wait for ever
    with pytest.raises(qc.ScheduleError, match="not a regular file"):
        qc.HolidaySchedule.load(fifo)
    with pytest.raises(qc.ScheduleError, match="not a regular file"):
        qc.HolidaySchedule.load(tmp_path)
    with pytest.raises(qc.ScheduleError, match="/dev/zero is not a regular file"):
        qc.HolidaySchedule.load("/dev/zero")
    big = tmp_path / "big.txt"
    big.write_bytes(b"#" * (2**20 + 1))
    with pytest.raises(qc.ScheduleError, match="longer than 1 MiB"):
        qc.HolidaySchedule.load(big)


def test_a_birth_without_a_zone_is_read_on_chinas_clock_of_that_day():
    # 1990 kept summer time (UTC+9) from 04-15 to 09-16: 1990-07-22 12:30 in
    # China is 03:30 UTC, not 04:30.
    assert qc._birth_instant(datetime(1990, 7, 22, 12, 30)).utcoffset() == timedelta(hours=9)
    assert qc._birth_instant(datetime(1990, 12, 22, 12, 30)).utcoffset() == timedelta(hours=8)
    aware = datetime(1990, 7, 22, 12, 30, tzinfo=timezone.utc)
    assert qc._birth_instant(aware) is aware
    # Half an hour after 大暑 1990 on a fixed UTC+8 clock is half an hour
    # before it on China's summer clock: the Sun is still in Cancer.
    term = qc.solar_terms(1990)[13]
    assert term.name == "大暑"
    naive = (term.instant + timedelta(minutes=30)).replace(tzinfo=None)
    assert qc.sun_sign(naive).english == "Cancer"
    assert qc.sun_sign(naive.replace(tzinfo=qc.BEIJING)).english == "Leo"
    assert qc.sun_sign(naive + timedelta(hours=1)).english == "Leo"


def test_structure_formats_read_the_fields_the_definitions_name():
    # Each field holds its own value; a format that counted a field's place
    # wrong reads a neighbour's bytes.
    kind = _native.DayKindAnswer()
    kind.kind.kind, kind.kind.holiday, kind.kind.source, kind.kind.noticeYear = 4, 2, 1, 2027
    kind.kind.kindName, kind.kind.holidayName = b"K" * 15, b"H" * 23
    kind.kind.noticeTitle, kind.kind.noticeUrl = b"T" * 191, b"U" * 255
    key = qc._kind_key(kind, 0, 2027)
    assert key[:5] == (4, 2, 1, 2027, 0)  # a notice's year: no note
    assert key[5].rstrip(b"\0") == b"T" * 191 and key[6].rstrip(b"\0") == b"U" * 255

    later = _native.LaterAnswers()
    marks = later.marks
    (marks.fuPeriod, marks.fuDay, marks.nine, marks.nineDay, marks.pentad, marks.pentadDay) = (1, 2, 3, 4, 5, 6)
    marks.fuName, marks.nineName, marks.sheDay, marks.plumRain = b"F" * 7, b"N" * 7, b"S" * 7, b"P" * 7
    later.uncertainty.isUncertain = 7
    assert qc._UNPACK_MARKS_KEY(later, _native.LaterAnswers.marks.offset) == (
        1, 2, 3, 4, 5, 6, b"S" * 7 + b"\0", b"P" * 7 + b"\0")
    assert qc._UNPACK_IS_UNCERTAIN(later, _native.LaterAnswers.uncertainty.offset) == (7,)

    day_format = struct.Struct(_native.unpack_format(_native.TrueDayStruct))
    assert day_format.size == ctypes.sizeof(_native.TrueDayStruct)
