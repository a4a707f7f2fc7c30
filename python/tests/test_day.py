"""day(): the true calendar's answer for a Gregorian day, and its errors."""
import dataclasses
from datetime import date, datetime, timedelta, timezone

import pytest

import quor_calendar as qc
from quor_calendar import Day, DayKind, DayMarks, Kind, LunarDate, Notice, Pentad, SolarTerm

BEIJING = timezone(timedelta(hours=8))


def test_full_answer_of_a_day():
    assert qc.day(date(2006, 10, 6)) == Day(
        date=date(2006, 10, 6), weekday_name="五", lunar=LunarDate(2006, 8, 15), lunar_month_name="八月",
        lunar_day_name="十五", lunar_month_days=30, leap_month=7, year_name="丙戌", month_name="丁酉",
        day_name="戊辰", hour_name=None, animal="狗", solar_term=None, lunar_festival="中秋节",
        festivals=(), is_holiday=True,
        day_kind=DayKind(Kind.REST_DAY, "调休休息日", "国庆节", False, Notice(
            2006, "国务院办公厅关于2006年部分节假日安排的通知",
            "https://zh.wikisource.org/wiki/国务院办公厅关于2006年部分节假日安排的通知"), ""),
        marks=DayMarks(None, None, None, None, None, None, Pentad(53, "三候", "水始涸", 4)),
        is_uncertain=False, uncertainty_note=None)


@pytest.mark.parametrize("when, lunar, month_name, day_name, leap_month", [
    (date(1900, 1, 31), LunarDate(1900, 1, 1), "正月", "初一", 8),     # the calendar's first day
    (date(2300, 12, 31), LunarDate(2300, 11, 20), "冬月", "二十", 2),     # its last
    (date(2006, 8, 24), LunarDate(2006, 7, 1, leap=True), "闰七月", "初一", 7),
    (date(2033, 12, 22), LunarDate(2033, 11, 1, leap=True), "闰冬月", "初一", 11),
    (date(2006, 1, 28), LunarDate(2005, 12, 29), "腊月", "廿九", None),
])
def test_lunar_dates(when, lunar, month_name, day_name, leap_month):
    answer = qc.day(when)
    assert (answer.lunar, answer.lunar_month_name, answer.lunar_day_name, answer.leap_month) == (
        lunar, month_name, day_name, leap_month)


def test_solar_term_with_its_instant_in_beijing_time():
    answer = qc.day(date(2023, 6, 21), hour=14)
    assert answer.solar_term == SolarTerm(11, "夏至", datetime(2023, 6, 21, 22, 57, 50, tzinfo=BEIJING))
    assert answer.solar_term.instant.utcoffset() == timedelta(hours=8)
    assert (answer.year_name, answer.month_name, answer.day_name, answer.hour_name) == ("癸卯", "戊午", "庚戌", "癸未")
    assert qc.day(date(2023, 6, 22)).solar_term is None


def test_year_name_changes_on_the_day_of_the_start_of_spring():
    # 立春 2009 is 2009-02-04 00:49 Beijing time
    assert qc.day(date(2009, 2, 3)).year_name == "戊子"
    after = qc.day(date(2009, 2, 4))
    assert (after.year_name, after.solar_term.name) == ("己丑", "立春")
    assert after.solar_term.instant.replace(second=0) == datetime(2009, 2, 4, 0, 49, tzinfo=BEIJING)


def test_festivals_and_holidays():
    national_day = qc.day(date(2006, 10, 1))
    assert "国庆节" in national_day.festivals and national_day.is_holiday
    eve = qc.day(date(2006, 1, 28))  # 除夕, a Saturday made a working day by the notice of 2006
    assert (eve.lunar_festival, eve.is_holiday, eve.day_kind.kind) == ("除夕", False, Kind.MAKE_UP_WORKDAY)
    plain = qc.day(date(2006, 10, 12))
    assert (plain.lunar_festival, plain.festivals, plain.is_holiday) == (None, (), False)
    # 国际减轻自然灾害日: the second Wednesday of October until 2008, October 13 since
    assert qc.day(date(2006, 10, 11)).festivals == ("国际减灾日",)


@pytest.mark.parametrize("when, note", [
    (date(2057, 9, 28), "下月初一可能为本日"),
    (date(2057, 9, 29), "本月初一可能为前一日"),
    # 小寒 2291, 12 s before midnight: both days it may fall on
    (date(2291, 1, 5), "小寒可能在后一日"),
    (date(2291, 1, 6), "前一日的小寒可能在本日"),
    # 冬至 1951, 1 s after midnight: the day before too
    (date(1951, 12, 23), "冬至可能在前一日"),
    (date(1951, 12, 22), "后一日的冬至可能在本日"),
])
def test_days_whose_month_or_term_may_fall_a_day_apart(when, note):
    # Far from today the new moon of 2057-09-29 falls nearer to Beijing
    # midnight than the uncertainty of its instant; so do 小寒 2291 and 冬至 1951.
    answer = qc.day(when)
    assert (answer.is_uncertain, answer.uncertainty_note) == (True, note)
    certain = qc.day(date(2057, 11, 5))
    assert (certain.is_uncertain, certain.uncertainty_note) == (False, None)


def test_a_datetime_counts_as_its_day_and_hour_in_beijing_time():
    # 20:00 UTC is 04:00 the next day in Beijing: 寅时
    aware = qc.day(datetime(2023, 6, 21, 20, 0, tzinfo=timezone.utc))
    assert (aware.date, aware.hour_name) == (date(2023, 6, 22), qc.day(date(2023, 6, 22), hour=4).hour_name)
    naive = qc.day(datetime(2023, 6, 21, 20, 0))
    assert (naive.date, naive.hour_name) == (date(2023, 6, 21), qc.day(date(2023, 6, 21), hour=20).hour_name)


def test_answers_are_frozen_and_compare_by_value():
    answer = qc.day(date(2006, 10, 6))
    with pytest.raises(dataclasses.FrozenInstanceError):
        answer.animal = "猫"
    assert answer == qc.day(date(2006, 10, 6)) and hash(answer.lunar) == hash(LunarDate(2006, 8, 15))


@pytest.mark.parametrize("when", [date(1900, 1, 30), date(2301, 1, 1), date(1, 1, 1), date(9999, 12, 31)])
def test_days_outside_the_calendar(when):
    with pytest.raises(qc.OutOfRangeError, match=when.isoformat()) as raised:
        qc.day(when)
    assert isinstance(raised.value, ValueError)


@pytest.mark.parametrize("hour", [-1, 24, 2**40])
def test_hours_that_are_not_of_a_day(hour):
    with pytest.raises(qc.CalendarError, match="hour"):
        qc.day(date(2006, 10, 6), hour)


@pytest.mark.parametrize("when", ["2006-10-06", 20061006, None])
def test_a_day_must_be_a_date(when):
    with pytest.raises(TypeError):
        qc.day(when)


def test_answers_from_several_threads_at_once():
    # ctypes lets other threads run during the C call; each call has its own buffer.
    from concurrent.futures import ThreadPoolExecutor

    days = [date(1900, 1, 31) + timedelta(days=n * 37) for n in range(3000)]
    alone = [qc.day(d) for d in days]
    with ThreadPoolExecutor(max_workers=8) as pool:
        for _ in range(3):
            assert list(pool.map(qc.day, days)) == alone


def test_the_library_writes_its_answers_inside_the_structures_of_the_binding():
    # The binding's structures must be those of the library: an answer that
    # grew would write into the spare room after them.
    import ctypes

    from quor_calendar import _native

    library = _native.LIBRARY
    for answer, call in [
            (_native.DayAnswer(), lambda out: library.QuorTrueDayReport(2023, 6, 21, 14, out)),
            (_native.TermsAnswer(), lambda out: library.QuorSolarTerms(2023, out)),
            (_native.DayKindAnswer(), lambda out: library.QuorDayKindOf(2015, 9, 3, None, out)),
            (_native.DayMarksAnswer(), lambda out: library.QuorDayMarksOf(2023, 7, 21, out)),
            (_native.UncertaintyAnswer(), lambda out: library.QuorTrueDayUncertaintyReport(2057, 9, 29, out)),
            (_native.LunarYearAnswer(), lambda out: library.QuorTrueLunarYear(2033, out)),
            (_native.SignAnswer(), lambda out: library.QuorTrueSunSign(ctypes.c_int64(1679400000), out))]:
        ctypes.memset(ctypes.byref(answer), 0xA5, ctypes.sizeof(answer))
        assert call(ctypes.byref(answer)) == 0
        assert answer.spare == b"\xa5" * _native.SPARE_BYTES


def test_the_binding_reads_every_field_where_the_library_writes_it():
    # The reserved fields keep the 64-bit fields on offsets divisible by 8;
    # a binding without them reads the term and the texts from the wrong place.
    import ctypes

    from quor_calendar import _native

    day = _native.TrueDayStruct
    assert (day.solarTerm.offset, day.weekdayName.offset, day.festivals.offset, ctypes.sizeof(day)) == (
        48, 72, 148, 248)
    assert (_native.SolarTermStruct.utcSeconds.offset, _native.LunarYearStruct.months.offset) == (8, 44)


def test_fields_read_later_are_fields_like_the_others():
    # day_kind, marks and the uncertainty are asked of the library when first
    # read: the answer is the same whichever is read first, and copies,
    # pickles and reprs hold them.
    import copy
    import pickle

    first, second = qc.day(date(2057, 9, 29)), qc.day(date(2057, 9, 29))
    assert first.uncertainty_note == "本月初一可能为前一日" and second.is_uncertain
    assert first == second and hash(first.marks) == hash(second.marks)
    assert "day_kind=DayKind(kind=<Kind.WEEKEND" in repr(qc.day(date(2057, 9, 29)))
    fresh = qc.day(date(2026, 2, 14))
    assert pickle.loads(pickle.dumps(fresh)).day_kind.kind is qc.Kind.MAKE_UP_WORKDAY
    assert copy.copy(qc.day(date(2026, 2, 14))).day_kind == fresh.day_kind
    assert dataclasses.replace(qc.day(date(2026, 2, 14)), hour_name="甲子").day_kind == fresh.day_kind
    with pytest.raises(AttributeError, match="no attribute 'kind'"):
        fresh.kind
