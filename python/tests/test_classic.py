"""classic_day(): the classic export's answers, GBK decoded."""
from datetime import date, datetime

import pytest

import quor_calendar as qc
from quor_calendar import ClassicDay, LunarDate


def test_classic_answer_of_a_day():
    assert qc.classic_day(date(2006, 10, 6)) == ClassicDay(
        date=date(2006, 10, 6), weekday_text="五", lunar=LunarDate(2006, 8, 15), year_name="丙戌",
        month_name="丁酉", day_name="戊辰", animal="狗", lunar_festival="中秋节", festivals=("老人节",),
        solar_term=None, year_is_leap=False, leap_month_of_year=7, lunar_month_length=30)


def test_classic_answers_keep_their_own_terms_and_names():
    # The old mean-year model puts 夏至 2023 on 06-22 (truly 06-21 22:57) and
    # 立春 2009 on 02-03 (truly 02-04 00:49), with the year's name changing there.
    assert qc.classic_day(date(2023, 6, 22)).solar_term == "夏至"
    assert qc.day(date(2023, 6, 22)).solar_term is None
    assert (qc.classic_day(date(2009, 2, 3)).year_name, qc.day(date(2009, 2, 3)).year_name) == ("己丑", "戊子")
    leap = qc.classic_day(datetime(2006, 8, 24, 23, 0))
    assert (leap.lunar, leap.date) == (LunarDate(2006, 7, 1, leap=True), date(2006, 8, 24))


def test_longest_festival_text_is_whole():
    festivals = qc.classic_day(date(1901, 10, 2)).festivals
    assert len((" ".join(festivals) + " ").encode("gbk")) == 63


@pytest.mark.parametrize("when", [date(1900, 1, 30), date(2051, 1, 1), date(2300, 12, 31)])
def test_days_outside_the_classic_calendar(when):
    with pytest.raises(qc.OutOfRangeError, match="classic"):
        qc.classic_day(when)


def test_first_and_last_classic_days():
    assert qc.classic_day(date(1900, 1, 31)).lunar == LunarDate(1900, 1, 1)
    assert qc.classic_day(date(2050, 12, 31)).lunar.year == 2050
