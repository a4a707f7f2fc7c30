"""Days off and working days (day_kind, Day.day_kind), a caller's holiday
schedule, and the traditional marks of the days (Day.marks)."""
import gc
from datetime import date, datetime, timedelta, timezone

import pytest

import quor_calendar as qc
from quor_calendar import Kind

NOTICE_2026 = "国务院办公厅关于2026年部分节假日安排的通知"


@pytest.mark.parametrize("when, source_note", [
    (date(2027, 2, 9), "按放假办法推算，尚无通知"),   # a working day of a year after the last notice's
    (date(1990, 3, 6), "按当时放假办法推算"),         # a past year no known notice arranges
    (date(1949, 10, 1), "1949-12-23 之前无放假办法"),
    (date(2026, 3, 3), ""),
])
def test_every_day_says_what_its_kind_rests_on(when, source_note):
    assert qc.day_kind(when).source_note == source_note
    assert qc.day(when).day_kind.source_note == source_note


@pytest.mark.parametrize("when, kind, holiday, provisional, notice_title", [
    # 2026's notice: 春节 02-15..02-23 off, 02-14 and 02-28 worked; 春节 from 除夕 (02-16)
    (date(2026, 2, 14), Kind.MAKE_UP_WORKDAY, "春节", False, NOTICE_2026),
    (date(2026, 2, 15), Kind.REST_DAY, "春节", False, NOTICE_2026),      # a Sunday inside the block
    (date(2026, 2, 16), Kind.STATUTORY_HOLIDAY, "春节", False, NOTICE_2026),
    (date(2026, 2, 23), Kind.REST_DAY, "春节", False, NOTICE_2026),
    (date(2026, 2, 24), Kind.WORKING_DAY, None, False, None),
    (date(2026, 2, 28), Kind.MAKE_UP_WORKDAY, "春节", False, NOTICE_2026),
    (date(2026, 3, 7), Kind.WEEKEND, None, False, None),
    # one-off days and the special notices of 2015, 2019 and 2020
    (date(2015, 9, 3), Kind.STATUTORY_HOLIDAY, "抗战胜利纪念日", False,
     "国务院关于中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日调休放假的通知"),
    (date(2019, 5, 2), Kind.REST_DAY, "劳动节", False, "国务院办公厅关于调整2019年劳动节假期安排的通知"),
    (date(2020, 1, 31), Kind.REST_DAY, "春节", False, "国务院办公厅关于延长2020年春节假期的通知"),
    # no notice: the regulation in force, provisional, no moved days
    (date(2040, 10, 3), Kind.STATUTORY_HOLIDAY, "国庆节", True, None),
    (date(1950, 10, 1), Kind.STATUTORY_HOLIDAY, "国庆节", True, None),
    (date(1993, 5, 8), Kind.WORKING_DAY, None, True, None),   # a Saturday of the six-day week
    (date(1995, 4, 15), Kind.WEEKEND, None, True, None),      # alternate Saturdays until 1995-05-01
    (date(1995, 4, 22), Kind.WORKING_DAY, None, True, None),
    # before the first regulation (1949-12-23): no holiday of any kind
    (date(1949, 10, 1), Kind.WORKING_DAY, None, False, None),
])
def test_day_kinds(when, kind, holiday, provisional, notice_title):
    answer = qc.day_kind(when)
    title = answer.notice.title if answer.notice else None
    assert (answer.kind, answer.holiday, answer.provisional, title) == (kind, holiday, provisional, notice_title)
    assert answer.name == {Kind.WORKING_DAY: "工作日", Kind.WEEKEND: "周末", Kind.STATUTORY_HOLIDAY: "法定节假日",
                           Kind.REST_DAY: "调休休息日", Kind.MAKE_UP_WORKDAY: "调休上班日"}[kind]
    # The day's report carries the same kind, and is_holiday is a day off for a holiday.
    report = qc.day(when)
    assert report.day_kind == answer
    assert report.is_holiday == (kind in (Kind.STATUTORY_HOLIDAY, Kind.REST_DAY))
    assert answer.is_day_off == (kind is not Kind.WORKING_DAY and kind is not Kind.MAKE_UP_WORKDAY)


def test_notice_of_a_day():
    notice = qc.day_kind(date(2026, 2, 14)).notice
    assert (notice.year, notice.title) == (2026, NOTICE_2026) and notice.url.startswith("https://")


def test_day_kind_of_a_datetime_is_that_of_its_beijing_day():
    # 2026-02-13 20:00 UTC is 02-14 04:00 in Beijing: the make-up working day
    assert qc.day_kind(datetime(2026, 2, 13, 20, tzinfo=timezone.utc)).kind is Kind.MAKE_UP_WORKDAY


@pytest.mark.parametrize("when", [date(1900, 1, 30), date(2301, 1, 1)])
def test_day_kinds_outside_the_calendar(when):
    with pytest.raises(qc.OutOfRangeError, match=when.isoformat()):
        qc.day_kind(when)


SCHEDULE_2027 = """# the days off of 2027, as a caller has them before the library does
notice 2027 国务院办公厅关于2027年部分节假日安排的通知
url https://example.org/2027
2027-02-05..2027-02-08 holiday 春节
2027-02-20 work 春节
"""


def test_a_callers_schedule_decides_the_years_it_arranges():
    schedule = qc.HolidaySchedule.parse(SCHEDULE_2027)
    worked = qc.day(date(2027, 2, 20), schedule=schedule).day_kind
    assert (worked.kind, worked.holiday, worked.provisional) == (Kind.MAKE_UP_WORKDAY, "春节", False)
    assert worked.notice == qc.Notice(2027, "国务院办公厅关于2027年部分节假日安排的通知", "https://example.org/2027")
    assert qc.day_kind(date(2027, 2, 5), schedule).kind is Kind.STATUTORY_HOLIDAY
    assert qc.day_kind(date(2027, 2, 9), schedule).kind is Kind.WORKING_DAY  # a day the notice does not list
    # Without it, the regulation's Saturday; other years keep the built-in notices.
    assert qc.day_kind(date(2027, 2, 20)).kind is Kind.WEEKEND
    assert qc.day_kind(date(2026, 2, 14), schedule).kind is Kind.MAKE_UP_WORKDAY
    assert qc.day(date(2027, 2, 20)).day_kind != worked  # the caches of the two are apart


def test_is_holiday_follows_the_callers_schedule():
    schedule = qc.HolidaySchedule.parse(SCHEDULE_2027 + "2027-02-09..2027-02-11 rest 春节\n")
    assert qc.day(date(2027, 2, 11), schedule=schedule).is_holiday
    assert not qc.day(date(2027, 2, 11)).is_holiday  # a Thursday, without it
    assert not qc.day(date(2027, 2, 20), schedule=schedule).is_holiday  # the make-up working day


def test_two_notices_of_a_year_each_name_their_own_days():
    # The same kind of the same holiday in one year, from two notices: each
    # day carries the notice that lists it.
    schedule = qc.HolidaySchedule.parse(
        "notice 2027 第一份通知\nurl https://example.org/a\n2027-02-05 holiday 春节\n"
        "notice 2027 第二份通知\nurl https://example.org/b\n2027-02-08 holiday 春节\n")
    for _ in range(2):  # asked again: the answers made once are given again
        assert qc.day_kind(date(2027, 2, 5), schedule).notice == qc.Notice(2027, "第一份通知", "https://example.org/a")
        assert qc.day(date(2027, 2, 8), schedule=schedule).day_kind.notice.title == "第二份通知"


def test_a_schedule_needs_nothing_of_the_text_it_was_parsed_from():
    # The library's buffer holds its own copy of the titles and addresses.
    url = "https://example.org/" + "x" * 40
    schedule = qc.HolidaySchedule.parse(SCHEDULE_2027.replace("https://example.org/2027", url).encode())
    gc.collect()
    [b"\0" * len(SCHEDULE_2027) for _ in range(1000)]  # reuse freed memory
    assert qc.day_kind(date(2027, 2, 20), schedule).notice.url == url


@pytest.mark.parametrize("text, line, reason", [
    (SCHEDULE_2027 + "2027-02-08 rest 春节\n", 6, "a date listed twice"),
    (SCHEDULE_2027 + "2027-02-09 holiday 除夕\n", 6, "an unknown holiday"),
    (SCHEDULE_2027 + "2027-02-30 holiday 春节\n", 6, "not a date"),
    (SCHEDULE_2027 + "2027-02-09 sleep 春节\n", 6, "holiday, rest or work"),
    (SCHEDULE_2027 + "2027-02-12..2027-02-10 rest 春节\n", 6, "ends before it begins"),
    ("2027-02-05 holiday 春节\n", 1, "before the first notice"),
    ("", 0, "no notice"),
])
def test_a_schedule_with_a_fault_is_refused_with_its_line(text, line, reason):
    with pytest.raises(qc.ScheduleError, match=reason) as raised:
        qc.HolidaySchedule.parse(text)
    assert raised.value.line == line and isinstance(raised.value, qc.CalendarError)
    assert str(raised.value).startswith(f"line {line}: " if line else reason[:2])


@pytest.mark.parametrize("text, line, reason", [
    (SCHEDULE_2027.encode() + b"# \xe6\x98\n", 6, "not UTF-8"),
    (SCHEDULE_2027 + "2027-02-09 rest 春节 \x1b[31m\n", 6, "a control character"),
    (SCHEDULE_2027.replace("\n", "\r", 1), 1, "a carriage return inside a line"),
    (SCHEDULE_2027.replace("2027-02-20", "2027-02-\udc80", 1), 5, "not UTF-8"),
])
def test_a_schedule_text_that_is_no_printable_utf8_is_refused_with_its_line(text, line, reason):
    with pytest.raises(qc.ScheduleError, match=reason) as raised:
        qc.HolidaySchedule.parse(text)
    assert raised.value.line == line


def test_a_schedule_may_begin_with_a_byte_order_mark(tmp_path):
    path = tmp_path / "holidays.txt"
    path.write_text(SCHEDULE_2027.replace("\n", "\r\n"), encoding="utf-8-sig")
    schedule = qc.HolidaySchedule.load(path)
    assert qc.day_kind(date(2027, 2, 20), schedule).kind is Kind.MAKE_UP_WORKDAY


def test_a_schedule_file_with_a_fault_names_its_line(tmp_path):
    path = tmp_path / "holidays.txt"
    path.write_text(SCHEDULE_2027 + "\n2027-02-07 rest 春节\n", encoding="utf-8")
    with pytest.raises(qc.ScheduleError, match="^line 7: a date listed twice$"):
        qc.HolidaySchedule.load(path)
    path.write_text(SCHEDULE_2027, encoding="utf-8")
    assert qc.day_kind(date(2027, 2, 20), qc.HolidaySchedule.load(str(path))).kind is Kind.MAKE_UP_WORKDAY


@pytest.mark.parametrize("call", [
    lambda: qc.HolidaySchedule.parse(None),
    lambda: qc.day(date(2027, 2, 20), schedule=SCHEDULE_2027),
    lambda: qc.day_kind(date(2027, 2, 20), "notice"),
    lambda: qc.day_kind("2027-02-20"),
])
def test_wrong_types(call):
    with pytest.raises(TypeError):
        call()


@pytest.mark.parametrize("when, fu, nine, she, plum, pentad", [
    (date(2023, 7, 11), ("初伏", 1), None, None, None, (36, "初候", "温风至", 5)),
    (date(2023, 7, 20), ("初伏", 10), None, None, None, (38, "三候", "鹰始挚", 4)),
    (date(2023, 7, 21), ("中伏", 1), None, None, None, (38, "三候", "鹰始挚", 5)),
    (date(2023, 8, 10), ("末伏", 1), None, None, None, (42, "初候", "凉风至", 3)),
    (date(2023, 12, 22), None, ("一九", 1), None, None, (69, "初候", "蚯蚓结", 1)),
    (date(2024, 3, 10), None, ("九九", 8), None, None, (13, "二候", "仓庚鸣", 1)),
    (date(2023, 3, 21), None, None, "春社", None, (15, "初候", "玄鸟至", 1)),
    (date(2023, 9, 17), None, None, "秋社", None, None),
    (date(2023, 6, 7), None, None, None, "入梅", None),
    (date(2023, 7, 12), ("初伏", 2), None, None, "出梅", None),
])
def test_traditional_marks(when, fu, nine, she, plum, pentad):
    marks = qc.day(when).marks
    assert ((marks.fu, marks.fu_day) if marks.fu else None) == fu
    assert ((marks.nine, marks.nine_day) if marks.nine else None) == nine
    assert (marks.she_day, marks.plum_rain) == (she, plum)
    if pentad is not None:
        p = marks.pentad
        assert (p.index, p.ordinal, p.name, p.day) == pentad


def test_pentads_run_through_the_year_three_to_a_term():
    # Each 候 follows the one before it, day after day, and begins with the
    # term of its three (初候 on the term's day).
    when, before = date(2023, 1, 1), qc.day(date(2022, 12, 31)).marks.pentad
    terms = {t.instant.date(): t.index for t in qc.solar_terms(2023)}
    while when.year == 2023:
        pentad = qc.day(when).marks.pentad
        if pentad.index == before.index:
            assert pentad.day == before.day + 1
        else:
            assert (pentad.index, pentad.day) == ((before.index + 1) % 72, 1)
        if when in terms:
            assert (pentad.index, pentad.ordinal) == (terms[when] * 3, "初候")
        before, when = pentad, when + timedelta(days=1)
