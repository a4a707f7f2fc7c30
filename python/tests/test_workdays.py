"""Working days and holiday blocks (quor_calendar.workdays), as the notices state them."""
from datetime import date

import pytest

import quor_calendar as qc
from quor_calendar import workdays

CASES = [
    (date(2026, 2, 10), 5, False, date(2026, 2, 24)),  # 2月14日（周六）上班; 15日至23日放假
    (date(2026, 2, 24), -1, False, date(2026, 2, 14)),
    (date(2026, 2, 15), 0, False, date(2026, 2, 24)),
    (date(2026, 2, 13), 1, True, date(2026, 2, 24)),  # the exchanges close on the make-up Saturday
    (date(2027, 4, 30), 1, False, date(2027, 5, 5)),  # provisional: 5-01/02 made up on 5-03/04 (补假)
]


@pytest.mark.parametrize("when, count, exchanges, expected", CASES)
def test_add_working_days(when, count, exchanges, expected):
    assert workdays.add_working_days(when, count, exchanges=exchanges) == expected


def test_counts_both_ends_included():
    assert workdays.count_days_of(2026).working_days == 248
    assert workdays.count_days_of(2026, 2) == workdays.DayCounts(28, 16, 12, 9)
    assert workdays.count_days(date(2026, 2, 1), date(2026, 2, 28)) == workdays.DayCounts(28, 16, 12, 9)
    assert workdays.count_days(date(2026, 2, 24), date(2026, 2, 24)).working_days == 1
    assert workdays.count_days_of(2026, 2, exchanges=True).working_days == 14
    assert workdays.is_working_day(date(2026, 2, 14)) and not workdays.is_working_day(date(2026, 2, 14), exchanges=True)
    assert workdays.next_working_day(date(2026, 2, 13)) == date(2026, 2, 14)
    assert workdays.previous_working_day(date(2026, 3, 2), exchanges=True) == date(2026, 2, 27)


def test_the_modules_example():
    assert workdays.add_working_days(date(2026, 2, 10), 5) == date(2026, 2, 24)
    assert workdays.count_days(date(2026, 2, 1), date(2026, 2, 28)).working_days == 16
    assert [(b.holidays, b.length) for b in workdays.holiday_blocks(2026)][1] == (("春节",), 9)


def test_blocks():
    spring = workdays.holiday_block(date(2026, 2, 20))
    assert (spring.holidays, spring.first, spring.last, spring.length) == (("春节",), date(2026, 2, 15), date(2026, 2, 23), 9)
    assert spring.make_up_days == (date(2026, 2, 14), date(2026, 2, 28))
    assert spring.notice == qc.Notice(2026, "国务院办公厅关于2026年部分节假日安排的通知", spring.notice.url)
    assert workdays.holiday_block(date(2023, 10, 1)).holidays == ("中秋节", "国庆节")
    assert workdays.holiday_block(date(2019, 4, 6)).length == 3  # "4月5日放假，与周末连休"
    assert workdays.holiday_block(date(2026, 2, 24)) is None
    assert workdays.next_holiday_block(date(2026, 3, 2)).first == date(2026, 4, 4)
    provisional = workdays.holiday_blocks(2027)
    assert [block.length for block in provisional] == [3, 6, 3, 4, 1, 1, 5]
    assert all(block.provisional and block.notice is None for block in provisional)
    assert all(block.source_note == "按放假办法推算，尚无通知" for block in provisional)
    assert all(block.source_note == "按当时放假办法推算" for block in workdays.holiday_blocks(1990))
    assert workdays.holiday_block(date(2026, 2, 16)).source_note == ""
    assert workdays.holiday_blocks(2019)[0].first == date(2018, 12, 30)


def test_a_schedule_decides_its_year():
    schedule = qc.HolidaySchedule.parse(
        "notice 2027 国务院办公厅关于2027年部分节假日安排的通知\nurl https://example.org/2027\n"
        "2027-02-05..2027-02-08 holiday 春节\n2027-02-09..2027-02-11 rest 春节\n2027-02-20 work 春节\n")
    assert workdays.add_working_days(date(2027, 2, 4), 1, schedule=schedule) == date(2027, 2, 12)
    assert [b.length for b in workdays.holiday_blocks(2027, schedule=schedule)] == [7]
    assert workdays.holiday_block(date(2027, 2, 6), schedule=schedule).make_up_days == (date(2027, 2, 20),)


def test_bad_input_is_an_error():
    with pytest.raises(qc.OutOfRangeError):
        workdays.add_working_days(date(2300, 12, 31), 1)
    with pytest.raises(qc.OutOfRangeError):
        workdays.is_working_day(date(1900, 1, 30))
    with pytest.raises(qc.CalendarError, match="before the first"):
        workdays.count_days(date(2026, 2, 2), date(2026, 2, 1))
    with pytest.raises(qc.CalendarError, match="no such month"):
        workdays.count_days_of(2026, 13)
    with pytest.raises(TypeError):
        workdays.count_days_of(2026, True)  # a bool is no month (it was read as January)
    with pytest.raises(TypeError):
        workdays.count_days_of(2026, 2.0)
    with pytest.raises(qc.OutOfRangeError):
        workdays.holiday_blocks(2301)
    with pytest.raises(TypeError):
        workdays.add_working_days("2026-02-10", 5)
    with pytest.raises(TypeError):
        workdays.holiday_block(date(2026, 2, 20), schedule="not a schedule")
