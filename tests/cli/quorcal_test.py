#!/usr/bin/env python3
"""Tests of the quorcal program, run through the built binary.

    python3 quorcal_test.py QUORCAL MANPAGE VERSION [unittest arguments]
"""
import datetime
import fcntl
import json
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import unicodedata
import unittest

QUORCAL = MANPAGE = VERSION = None
EXPECTED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "expected")
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")
FIRST_DATE = datetime.date(1900, 1, 31)
LAST_DATE = datetime.date(2300, 12, 31)  # the true calendar's
LAST_CLASSIC_DATE = datetime.date(2050, 12, 31)  # QuorCalendar's, --classic


def environment(**variables):
    """The test's environment without the variables that steer quorcal's
    output, then the given ones."""
    env = {name: value for name, value in os.environ.items() if name not in ("COLUMNS", "NO_COLOR", "TERM", "TZ")}
    env.update(variables)
    return env


def run(*arguments, **variables):
    return subprocess.run([QUORCAL, *arguments], capture_output=True, timeout=120, env=environment(**variables))


def run_on_terminal(*arguments, columns=80, **variables):
    """quorcal's standard output on a pseudo-terminal so many columns wide."""
    controller, terminal = os.openpty()
    fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", 50, columns, 0, 0))
    process = subprocess.Popen([QUORCAL, *arguments], stdout=terminal, stderr=subprocess.PIPE,
                               env=environment(**variables))
    # The terminal stays open here until the output is read: once its last
    # writer closes it, Linux may drop what the reader has not yet taken.
    output = b""
    while True:
        exited = process.poll() is not None
        ready, _, _ = select.select([controller], [], [], 0 if exited else 0.05)
        if ready:
            output += os.read(controller, 65536)
        elif exited:
            break
    process.stderr.close()
    os.close(terminal)
    os.close(controller)
    return output.decode().replace("\r\n", "\n")


def width(character):
    # Display columns as wcwidth(3) counts them under C.UTF-8: ambiguous
    # characters such as … and · take one column.
    return 2 if unicodedata.east_asian_width(character) in "WF" else 1


def cells(line, cell_columns, start=0, count=7):
    """The stripped texts of `count` cells of cell_columns and a blank each,
    from display column `start`; a character across two cells fails."""
    placed = []  # one entry a column: the character starting there, or None
    for character in line:
        placed += [character] + [None] * (width(character) - 1)
    placed += [" "] * (start + count * (cell_columns + 1))
    found = []
    for first in range(start, start + count * (cell_columns + 1), cell_columns + 1):
        if placed[first] is None or placed[first + cell_columns] != " ":
            raise AssertionError(f"a character crosses a cell's edge at column {first}: {line!r}")
        found.append("".join(c for c in placed[first:first + cell_columns + 1] if c).strip())
    return found


def grid_cells(lines, cell_columns, start=0):
    """The (day, text) cells of the month grid whose lines are given, from
    display column start."""
    days = []
    for numbers, texts in zip(lines[2::2], lines[3::2]):
        days += [pair for pair in zip(cells(numbers, cell_columns, start), cells(texts, cell_columns, start))
                 if pair[0] or pair[1]]
    return days


def expected(name):
    with open(os.path.join(EXPECTED, name), "rb") as file:
        return file.read()


class TextForms(unittest.TestCase):
    # Each file was checked by eye against the calendar. --classic, the
    # library's QuorCalendar: 2006-10-06 is 八月十五 of 丙戌 (狗), 丁酉月 戊辰日,
    # 中秋节 and 老人节; 2006-08-24 opens 闰七月; 2006-02-04 is 立春;
    # 2006-01-28 is 除夕; 2006-10-13 is a Friday the 13th; on 2006-01-30 the
    # lunar year 丙戌 has begun while the stem-branch year is still 乙酉 until
    # 立春. The true calendar: the solstice of 2023 was 06-21 22:57 Beijing
    # time, where --classic has it on 06-22 (端午节); 立春 2009 was 02-04
    # 00:49, so 02-03 is still 戊子年 乙丑月 (--classic: 己丑 丙寅, 立春);
    # 2024-02-10 is 春节 and a statutory holiday; 2030-09-12 (中秋) one
    # computed from the regulation, no notice being known; 2033 has its leap month after the
    # eleventh (闰冬月 from 12-22); 2300-12-31 closes the range; 八月十五 of
    # 2030 is 09-12; the moon of 1990-06-15 14:20 on China's clock, then
    # summer time (UTC+09:00), stood at 341.7° (Pisces).
    CASES = [
        (["--classic", "2006-10-06"], "day-2006-10-06.txt"),
        (["--classic", "2006-08-24"], "day-2006-08-24.txt"),
        (["--classic", "2006-02-04"], "day-2006-02-04.txt"),
        (["--classic", "2006-01-28"], "day-2006-01-28.txt"),
        (["--classic", "2006-10-13"], "day-2006-10-13.txt"),
        (["--classic", "2006-01-30"], "day-2006-01-30.txt"),
        (["--classic", "1900-01-31"], "day-1900-01-31.txt"),
        (["--classic", "2050-12-31"], "day-2050-12-31.txt"),
        (["--classic", "2006-08"], "month-2006-08.txt"),
        (["--classic", "2006-01"], "month-2006-01.txt"),
        (["--classic", "--monday", "2006-10"], "month-2006-10-monday.txt"),
        (["--classic", "1900-01"], "month-1900-01.txt"),
        (["--classic", "horoscope", "1990-06-15", "14:20"], "horoscope-1990-06-15-1420.txt"),
        (["2006-10-06"], "true-day-2006-10-06.txt"),  # as --classic, and a rest day of 国庆节
        (["2023-06-21"], "true-day-2023-06-21.txt"),
        (["2023-06-22"], "true-day-2023-06-22.txt"),
        (["2009-02-03"], "true-day-2009-02-03.txt"),
        (["2024-02-10"], "true-day-2024-02-10.txt"),
        (["2300-12-31"], "true-day-2300-12-31.txt"),
        (["2033-12"], "true-month-2033-12.txt"),
        (["lunar", "2030-08-15"], "true-lunar-2030-08-15.txt"),
        (["terms", "2025"], "true-terms-2025.txt"),
        (["2026-02"], "true-month-2026-02.txt"),  # 休 on the days off of 春节, 班 on 02-14 and 02-28
        (["holidays", "2026"], "true-holidays-2026.txt"),
        (["holidays", "2027"], "true-holidays-2027.txt"),  # no notice known: the regulation's days
        (["horoscope", "1990-06-15", "14:20"], "true-horoscope-1990-06-15-1420.txt"),
    ]

    def test_exact_output(self):
        for arguments, name in self.CASES:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                self.assertEqual(result.stdout.decode(), expected(name).decode())

    def test_year_is_its_twelve_months(self):
        for calendar in [[], ["--classic"]]:
            with self.subTest(calendar=calendar):
                months = [run(*calendar, f"2006-{month:02d}").stdout for month in range(1, 13)]
                self.assertEqual(run(*calendar, "2006").stdout, b"\n".join(months))

    def test_grid_cells_keep_their_columns(self):
        # Every cell is 8 columns and a blank, a Chinese character two, and
        # in GBK every character as wide as its bytes; no character straddles
        # two cells, every day has its text, and a cut text ends in ….
        for month in ["2006-09", "2006-12", "1901-10"]:
            for encoding in ["utf-8", "gbk"]:
                with self.subTest(month=month, encoding=encoding):
                    lines = run("--encoding", encoding, month).stdout.decode(encoding).splitlines()
                    if encoding == "gbk":
                        lines = [line.encode("gbk").decode("latin-1") for line in lines]  # a byte a column
                    self.assertEqual(len(cells(lines[1], 8)), 7)
                    days = grid_cells(lines, 8)
                    self.assertTrue(all(day and text for day, text in days), days)
                    numbers = [int(re.match(r"\d+", day).group()) for day, _ in days]  # 休 or 班 may follow
                    self.assertEqual(numbers, list(range(1, len(days) + 1)))
        # The classic tables' names are cut to the cell; the true calendar's short names never are.
        classic = [text for _, text in grid_cells(run("--classic", "--festivals", "all", "2006-10").stdout.decode().splitlines(), 8)
                   if "…" in text]
        self.assertEqual(classic[:2], ["国庆节…", "国庆节…"])
        texts = [text for _, text in grid_cells(run("--festivals", "all", "2006-10").stdout.decode().splitlines(), 8)]
        self.assertEqual([text for text in texts if "…" in text], [])
        self.assertEqual(texts[1:5], ["人居日", "十二", "动物日", "教师日"])

    def test_current_month_without_argument(self):
        for _ in range(2):  # once more if the month turned between the calls
            month = datetime.date.today().strftime("%Y-%m")
            bare, explicit = run(), run(month)
            if datetime.date.today().strftime("%Y-%m") == month:
                break
        self.assertEqual(bare.returncode, 0, bare.stderr)
        self.assertEqual(bare.stdout, explicit.stdout)
        self.assertNotIn(b"\x1b", bare.stdout)


class YearLayout(unittest.TestCase):
    GRID = {8: 62, 7: 55}  # display columns of a month grid by cell width
    GAP = 4  # between two months

    # the output's width (COLUMNS, or --columns N), months a row, cell width
    CASES = [
        ({}, 1, 8),  # a pipe and no width: one month a row
        ({"COLUMNS": "61"}, 1, 7),
        ({"COLUMNS": "80"}, 1, 8),
        ({"COLUMNS": "128"}, 2, 8),
        ({"COLUMNS": "172"}, 2, 8),
        ({"COLUMNS": "173"}, 3, 7),
        ({"COLUMNS": "180"}, 3, 7),
        ({"COLUMNS": "194"}, 3, 8),
        ({"COLUMNS": "240"}, 4, 7),
        ({"COLUMNS": "1000"}, 12, 8),
        ({"--columns": "4"}, 4, 8),
        ({"--columns": "5", "COLUMNS": "300"}, 5, 7),
    ]

    def year(self, variables, year="2024"):
        variables = dict(variables)
        options = ["--columns", variables.pop("--columns")] if "--columns" in variables else []
        result = run(*options, year, **variables)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.decode().split("\n\n")

    def test_months_side_by_side_keep_each_cell(self):
        # Each month of each layout has the days and the texts of its own
        # grid, a text cut to the narrower cell ending in ….
        months = [grid_cells(rows.splitlines(), 8) for rows in self.year({})]
        for variables, per_row, cell_columns in self.CASES:
            with self.subTest(variables=variables):
                rows = self.year(variables)
                self.assertEqual(len(rows), -(-12 // per_row))
                grid = self.GRID[cell_columns]
                if "COLUMNS" in variables:
                    widest = max(sum(map(width, line)) for row in rows for line in row.splitlines())
                    self.assertLessEqual(widest, int(variables["COLUMNS"]))
                for row_number, row in enumerate(rows):
                    lines = row.splitlines()
                    for place in range(min(per_row, 12 - row_number * per_row)):
                        full = months[row_number * per_row + place]
                        shown = grid_cells(lines, cell_columns, start=place * (grid + self.GAP))
                        self.assertEqual([day for day, _ in shown], [day for day, _ in full])
                        for (_, text), (_, full_text) in zip(shown, full):
                            if text != full_text:
                                self.assertTrue(text.endswith("…") and full_text.startswith(text[:-1]),
                                                (text, full_text))

    def test_three_months_on_a_180_column_terminal(self):
        text = run_on_terminal("2024", columns=180, TERM="dumb")
        titles = text.splitlines()[0].split()
        self.assertEqual(titles[0::2], ["2024年1月", "2024年2月", "2024年3月"])
        self.assertLessEqual(max(sum(map(width, line)) for line in text.splitlines()), 180)
        self.assertEqual(len(run_on_terminal("2024", columns=120, TERM="dumb").splitlines()[0].split()), 4)


class Highlight(unittest.TestCase):
    # on a terminal?, options, environment, today highlighted?
    CASES = [
        (True, [], {"TERM": "xterm"}, True),
        (True, [], {"TERM": "xterm", "NO_COLOR": ""}, True),
        (True, [], {"TERM": "xterm", "NO_COLOR": "1"}, False),
        (True, [], {"TERM": "dumb"}, False),
        (True, [], {}, False),
        (True, ["--color=never"], {"TERM": "xterm"}, False),
        (True, ["--color=auto"], {"TERM": "xterm"}, True),
        (True, ["--color=always"], {"TERM": "dumb", "NO_COLOR": "1"}, True),
        (False, [], {"TERM": "xterm"}, False),
        (False, ["--color=always"], {}, True),
        (False, ["--color"], {}, True),
    ]

    def test_today_in_reverse_video_only_where_wanted(self):
        for on_terminal, options, variables, wanted in self.CASES:
            with self.subTest(on_terminal=on_terminal, options=options, variables=variables):
                for _ in range(2):  # once more if the day turned between the calls
                    today = datetime.date.today()
                    if on_terminal:
                        text = run_on_terminal(*options, **variables)
                    else:
                        text = run(*options, **variables).stdout.decode()
                    plain = run(today.strftime("%Y-%m")).stdout.decode()
                    if datetime.date.today() == today:
                        break
                highlighted = re.findall(r"\x1b\[7m(.*?)\x1b\[0m", text)
                if wanted:
                    self.assertEqual(len(highlighted), 2, text)  # the day and the text under it
                    self.assertEqual(int(highlighted[0]), today.day)
                else:
                    self.assertNotIn("\x1b", text)
                without_codes = re.sub(r"\x1b\[[0-9]*m", "", text)
                self.assertEqual([line.rstrip() for line in without_codes.splitlines()], plain.splitlines())

    def test_today_in_the_year(self):
        today = datetime.date.today()
        text = run("--color=always", "--columns", "3", str(today.year)).stdout.decode()
        self.assertEqual(len(re.findall(r"\x1b\[7m(.*?)\x1b\[0m", text)), 2, text)


class GbkEncoding(unittest.TestCase):
    def test_same_text_in_gbk(self):
        # The ellipsis of a cut text is two columns in GBK and one in UTF-8,
        # so the padding of a grid's cells differs (test_grid_cells_keep_their_
        # columns checks it); the middle dot of 九·一八 too, so grids are
        # compared in a month without it.
        def words(text):
            return re.sub(" +", " ", text)

        for arguments in [["2006-10-13"], ["2006-10"], ["horoscope", "1990-06-15", "14:20"], ["2023-06-21"],
                          ["horoscope", "2000-03-20"], ["terms", "2025"], ["--classic", "2006-10-13"], ["--classic", "horoscope", "1990-06-15", "14:20"]]:
            with self.subTest(arguments=arguments):
                utf8 = run(*arguments).stdout.decode()
                gbk = run("--encoding", "gbk", *arguments)
                self.assertEqual(gbk.returncode, 0, gbk.stderr)
                self.assertEqual(words(gbk.stdout.decode("gbk")), words(utf8))

    def test_library_bytes_unchanged(self):
        # 九·一八事变纪念日 holds the GBK middle dot A1 A4, which a round trip
        # through Unicode could change.
        for calendar in [["--classic"], []]:  # GBK from QuorCalendar, and the true calendar's UTF-8 converted
            with self.subTest(calendar=calendar):
                day = run(*calendar, "--encoding", "gbk", "2006-09-18").stdout
                self.assertIn("九·一八事变纪念日".encode("gbk"), day)
                self.assertIn(b"\xa1\xa4", day)
                grid = run(*calendar, "--encoding", "gbk", "--festivals", "all", "2006-09").stdout
                # 九·一… cut to 8 columns by the classic tables; the true calendar's short name 九·一八 whole
                self.assertIn(b"\xbe\xc5\xa1\xa4\xd2\xbb" + (b"\xa1\xad " if calendar else b"\xb0\xcb "), grid)


class JsonForms(unittest.TestCase):
    DAY_FIELDS = {
        "date": str, "year": int, "month": int, "day": int, "weekdayText": str, "lunarYear": int,
        "lunarMonth": int, "lunarDay": int, "monthIsLeap": bool, "lunarDateText": str, "lunarYearName": str,
        "yearName": str, "monthName": str, "dayName": str, "animalName": str, "solarTermText": str,
        "lunarFestivalText": str, "festivalText": str, "festivals": list, "yearIsLeap": bool,
        "leapMonthOfYear": int, "lunarMonthLength": int,
    }

    def load(self, *arguments):
        result = run("--json", *arguments)
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout.decode())

    def classic(self, *arguments):
        return self.load("--classic", *arguments)

    def test_day(self):
        day = self.classic("2006-10-06")
        self.assertEqual({name: type(value) for name, value in day.items()}, self.DAY_FIELDS)
        self.assertEqual(day, {
            "date": "2006-10-06", "year": 2006, "month": 10, "day": 6, "weekdayText": "五",
            "lunarYear": 2006, "lunarMonth": 8, "lunarDay": 15, "monthIsLeap": False, "lunarDateText": "八月十五",
            "lunarYearName": "丙戌", "yearName": "丙戌", "monthName": "丁酉", "dayName": "戊辰",
            "animalName": "狗", "solarTermText": "", "lunarFestivalText": "中秋节", "festivalText": "老人节 ",
            "festivals": ["老人节"], "yearIsLeap": False, "leapMonthOfYear": 7, "lunarMonthLength": 30})

    def test_leap_month_and_festival_list(self):
        leap = self.classic("2006-08-24")
        self.assertEqual((leap["lunarMonth"], leap["lunarDay"], leap["monthIsLeap"], leap["lunarDateText"]),
                         (7, 1, True, "闰七月初一"))
        friday = self.classic("2006-10-13")
        self.assertEqual(friday["festivals"], ["世界保健日", "国际教师节", "黑色星期五"])

    def test_true_day(self):
        # The classic fields, the instant of the term and the holiday.
        day = self.load("2023-06-21")
        self.assertEqual({name: type(value) for name, value in day.items()},
                         {**self.DAY_FIELDS, "solarTermTime": str, "isHoliday": bool, "dayIsUncertain": bool,
                          "uncertaintyNote": str, "uncertainEvents": list,
                          "dayKind": dict, "marks": dict})
        self.assertEqual({name: day[name] for name in ["lunarDateText", "yearName", "monthName", "dayName",
                                                       "solarTermText", "leapMonthOfYear", "isHoliday"]},
                         {"lunarDateText": "五月初四", "yearName": "癸卯", "monthName": "戊午", "dayName": "庚戌",
                          "solarTermText": "夏至", "leapMonthOfYear": 2, "isHoliday": False})
        self.assertRegex(day["solarTermTime"], r"^2023-06-21T22:57:\d\d\+08:00$")
        self.assertEqual(self.load("2023-06-22")["solarTermTime"], "")
        self.assertTrue(self.load("2024-02-10")["isHoliday"])
        self.assertEqual((day["dayIsUncertain"], day["uncertaintyNote"], day["uncertainEvents"]), (False, "", []))

    def test_uncertain_day(self):
        # Month 9 of 2057: its new moon 41 s after Beijing midnight, nearer
        # than ΔT's uncertainty 30 years ahead.
        day = self.load("2057-10-01")
        self.assertEqual((day["dayIsUncertain"], day["uncertaintyNote"]), (True, "本月初一可能为前一日"))
        self.assertEqual(len(day["uncertainEvents"]), 1)
        event = day["uncertainEvents"][0]
        self.assertEqual((event["kind"], event["time"], event["secondsFromMidnight"], event["mayShiftDays"]),
                         ("monthStart", "2057-09-29T00:00:41+08:00", 41, -1))
        self.assertGreaterEqual(event["uncertaintySeconds"], 41)
        view = run("2057-10-01").stdout.decode()
        self.assertIn("存疑", view)
        self.assertIn("本月初一可能为前一日（朔 2057-09-29 00:00:41，距子夜 41 秒", view)

    def test_a_terms_flag_on_both_days_it_may_fall_on(self):
        # 小寒 2291 falls 12 s before Beijing midnight, ±420 s: on 01-05 by
        # our ΔT, on 01-06 by another. Both days say so, in the text and the
        # JSON; the days beside them do not.
        for date, note in (("2291-01-05", "小寒可能在后一日"), ("2291-01-06", "前一日的小寒可能在本日")):
            day = self.load(date)
            self.assertEqual((day["dayIsUncertain"], day["uncertaintyNote"]), (True, note), date)
            self.assertEqual([(e["kind"], e["time"], e["secondsFromMidnight"], e["mayShiftDays"])
                              for e in day["uncertainEvents"]],
                             [("solarTerm", "2291-01-05T23:59:48+08:00", -12, 1)], date)
            self.assertIn(note + "（交节 2291-01-05 23:59:48，距子夜 12 秒，误差 ±", run(date).stdout.decode())
        for date in ("2291-01-04", "2291-01-07"):
            self.assertEqual(self.load(date)["uncertainEvents"], [], date)

    def test_day_kind_and_marks(self):
        self.assertEqual(self.load("2026-02-14")["dayKind"],
                         {"kind": "调休上班日", "holiday": "春节", "provisional": False, "sourceNote": "", "noticeYear": 2026,
                          "noticeTitle": "国务院办公厅关于2026年部分节假日安排的通知",
                          "noticeUrl": "https://politics.gmw.cn/2025-11/04/content_38391083.htm"})
        self.assertFalse(self.load("2026-08-07")["isHoliday"])  # 火把节 is no national holiday
        self.assertEqual(self.load("2023-07-21")["marks"],
                         {"fu": "中伏第1天", "nine": "", "she": "", "plumRain": "", "pentad": "小暑三候 鹰始挚"})

    def test_month_and_year(self):
        for load in [self.load, self.classic]:
            with self.subTest(load=load.__name__):
                month = load("2006-02")
                self.assertEqual([day["date"] for day in month], [f"2006-02-{d:02d}" for d in range(1, 29)])
                self.assertEqual(load("1900-01"), [load("1900-01-31")])
                year = load("2006")
                self.assertEqual(year["year"], 2006)
                self.assertEqual(year["months"], [load(f"2006-{m:02d}") for m in range(1, 13)])

    def test_horoscope(self):
        # The plain keys hold the true signs; the old ones are only under
        # "classic", with --classic alone or beside the true ones.
        birth = {"date": "1990-06-15", "year": 1990, "month": 6, "day": 15, "hour": 14, "minute": 20}
        old = {"sunSignCn": "双子座", "sunSignEn": "Gemini", "moonSignCn": "双鱼座", "moonSignEn": "Pisces"}
        self.assertEqual(self.classic("horoscope", "1990-06-15", "14:20"), {**birth, "classic": old})
        # China kept summer time in 1990: 14:20 was 05:20 UTC.
        signs = self.load("horoscope", "1990-06-15", "14:20")
        self.assertAlmostEqual(signs.pop("sunLongitude"), 83.86, delta=0.05)
        self.assertAlmostEqual(signs.pop("moonLongitude"), 341.7, delta=0.05)
        self.assertEqual(signs, {**birth, "zone": "Asia/Shanghai", "utcOffset": "+09:00", "offsetSeconds": 32400,
                                 "instant": "1990-06-15T14:20:00+09:00", "utcSeconds": 645427200,
                                 "sunSignCn": "双子座", "sunSignEn": "Gemini", "moonSignCn": "双鱼座",
                                 "moonSignEn": "Pisces"})
        compared = self.load("--compare-classic", "horoscope", "1990-06-15", "14:20")
        self.assertEqual(compared.pop("classic"), old)
        self.assertEqual(compared["sunSignEn"], "Gemini")
        # 2000-03-20 18:00 Beijing time: the Sun had just passed the equinox
        # (白羊座), and the Moon stood in Libra; the old table says Pisces and
        # Virgo.
        equinox = self.load("--compare-classic", "horoscope", "2000-03-20", "18:00")
        self.assertEqual((equinox["sunSignCn"], equinox["sunSignEn"], equinox["moonSignCn"]),
                         ("白羊座", "Aries", "天秤座"))
        self.assertEqual((equinox["classic"]["sunSignEn"], equinox["classic"]["moonSignEn"]), ("Pisces", "Virgo"))

    def test_every_served_day(self):
        # Every year of the range parses; each served day comes once, in
        # order, and its lunar date text agrees with its numbers.
        numerals = "一二三四五六七八九十"
        month_names = ["正月"] + [numerals[m - 1] + "月" for m in range(2, 11)] + ["冬月", "腊月"]
        day_names = (["初" + n for n in numerals] + ["十" + n for n in numerals[:9]] + ["二十"] +
                     ["廿" + n for n in numerals[:9]] + ["三十"])
        date = FIRST_DATE
        for year in range(FIRST_DATE.year, LAST_CLASSIC_DATE.year + 1):
            for month in self.classic(str(year))["months"]:
                for day in month:
                    self.assertEqual(day["date"], date.isoformat())
                    self.assertEqual(day["lunarDateText"], ("闰" if day["monthIsLeap"] else "") +
                                     month_names[day["lunarMonth"] - 1] + day_names[day["lunarDay"] - 1])
                    self.assertEqual(day["festivals"], day["festivalText"].split())
                    date += datetime.timedelta(days=1)
        self.assertEqual(date, LAST_CLASSIC_DATE + datetime.timedelta(days=1))


def fixture_rows(name):
    """The rows of a fixture written from lunar-javascript, split at blanks."""
    with open(os.path.join(FIXTURES, name), encoding="utf-8") as file:
        return [line.split() for line in file if line.strip() and not line.startswith("#")]


def load(*arguments):
    result = run("--json", *arguments)
    if result.returncode != 0:
        raise AssertionError(result.stderr.decode())
    return json.loads(result.stdout.decode())


SIGNS = ["Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn",
         "Aquarius", "Pisces"]


class AgainstLunarJavascript(unittest.TestCase):
    # The true calendar as quorcal prints it against lunar-javascript, an
    # independent calendar, through the fixtures that tests/fixtures/make_*.js
    # wrote from it.

    # Six months begin a day after lunar-javascript's: their new moons fall
    # minutes after Beijing midnight by the library's ΔT and before it by
    # theirs, so from their first day to the month's end each day is numbered
    # one less here. The day reports flag them as uncertain.
    # The month before each is a day longer here, so its days differ in
    # lunarMonthLength: every day from that month's first to the moved
    # month's end differs.
    KNOWN_MONTHS = [day for first, moved in [((2097, 7, 9), (2097, 8, 8)), ((2133, 8, 30), (2133, 9, 29)),
                                             ((2165, 11, 4), (2165, 12, 4)), ((2172, 9, 18), (2172, 10, 18)),
                                             ((2221, 4, 23), (2221, 5, 23)), ((2261, 1, 2), (2261, 2, 1))]
                    for day in [datetime.date(*first) + datetime.timedelta(days=n)
                                for n in range((datetime.date(*moved) - datetime.date(*first)).days + 29)]]

    def test_every_day_has_their_lunar_date(self):
        theirs = {}
        for first, year, month, leap, days in fixture_rows("lunar_month_starts.txt"):
            start = datetime.date.fromisoformat(first)
            for n in range(int(days)):
                theirs[start + datetime.timedelta(days=n)] = (int(year), int(month), leap == "1", n + 1, int(days))
        differing = []
        date = FIRST_DATE
        for year in range(FIRST_DATE.year, LAST_DATE.year + 1):
            for month in load(str(year))["months"]:
                for day in month:
                    self.assertEqual(day["date"], date.isoformat())
                    ours = (day["lunarYear"], day["lunarMonth"], day["monthIsLeap"], day["lunarDay"],
                            day["lunarMonthLength"])
                    if ours != theirs[date]:
                        differing.append(date)
                    date += datetime.timedelta(days=1)
        self.assertEqual(date, LAST_DATE + datetime.timedelta(days=1))
        self.assertEqual(differing, self.KNOWN_MONTHS)

    def test_terms_within_a_minute_of_theirs_and_on_their_day(self):
        # Each term of each year: the instant within 60 s of theirs (to 2078;
        # later their ΔT runs ahead of ours, by up to 385 s in 2300), the
        # Beijing date theirs unless the day view flags the term as possibly
        # on the day before, and the day view of that date showing it.
        for year, *seconds in fixture_rows("solar_term_seconds.txt"):
            terms = load("terms", year)["terms"]
            year_start = datetime.datetime(int(year), 1, 1, tzinfo=datetime.timezone.utc)
            shown = {}
            for term, their_seconds in zip(terms, seconds):
                theirs = year_start + datetime.timedelta(seconds=int(their_seconds))
                ours = datetime.datetime.fromtimestamp(term["utcSeconds"], datetime.timezone.utc)
                allowed = 60 if int(year) < 2079 else 400
                self.assertLessEqual(abs((ours - theirs).total_seconds()), allowed, (year, term))
                beijing = theirs.astimezone(datetime.timezone(datetime.timedelta(hours=8)))
                if term["date"] != beijing.date().isoformat():
                    events = load(term["date"])["uncertainEvents"]
                    self.assertIn(("solarTerm", -1), [(e["kind"], e["mayShiftDays"]) for e in events], (year, term))
                    self.assertEqual(datetime.date.fromisoformat(term["date"]) - beijing.date(),
                                     datetime.timedelta(days=1), (year, term))
                    # lunar-javascript's day is the other day it may fall on: flagged too.
                    other = load(beijing.date().isoformat())
                    self.assertEqual(other["uncertaintyNote"], "后一日的" + term["name"] + "可能在本日", (year, term))
                    self.assertIn(("solarTerm", ours.astimezone(beijing.tzinfo).isoformat()),
                                  [(e["kind"], e["time"]) for e in other["uncertainEvents"]], (year, term))
                shown[term["date"]] = term["name"]
            on_days = {day["date"]: day["solarTermText"] for month in load(year)["months"] for day in month
                       if day["solarTermText"]}
            self.assertEqual(on_days, {date: name for date, name in shown.items()
                                       if datetime.date.fromisoformat(date) >= FIRST_DATE}, year)


class LunarDates(unittest.TestCase):
    def test_each_month_start_and_end_leads_back_to_its_day(self):
        # The first and the last day of every lunar month of years with a
        # leap month (2006: 闰七月; 2033: 闰冬月) and of the last year: lunar
        # gives back the day's date and its report.
        for year in ["2006", "2033", "2300"]:
            for month in load(year)["months"]:
                for day in month:
                    if day["lunarDay"] not in (1, day["lunarMonthLength"]):
                        continue
                    lunar = f"{day['lunarYear']}-{day['lunarMonth']:02d}-{day['lunarDay']:02d}"
                    leap = ["--leap"] if day["monthIsLeap"] else []
                    with self.subTest(lunar=lunar, leap=leap):
                        self.assertEqual(load("lunar", *leap, lunar), day)
                        text = run("lunar", *leap, lunar).stdout.decode()
                        self.assertEqual(text, day["date"] + "\n" + run(day["date"]).stdout.decode())

    def test_done_when(self):
        self.assertEqual(run("lunar", "2030-08-15").stdout.decode().splitlines()[0], "2030-09-12")
        self.assertIn("夏至 22:57", run("2023-06-21").stdout.decode())


class SolarTermsOfAYear(unittest.TestCase):
    def test_zone_moves_the_clock_not_the_instant(self):
        beijing = load("terms", "2025")
        for options, offset, zone in [(["--utc"], 0, "UTC"), (["--zone", "UTC"], 0, "UTC"),
                                      (["--zone", "-05:30"], -330, "UTC-05:30"),
                                      (["--zone", "+14:00"], 840, "UTC+14:00")]:
            with self.subTest(options=options):
                terms = load(*options, "terms", "2025")
                self.assertEqual(terms["zone"], zone)
                tz = datetime.timezone(datetime.timedelta(minutes=offset))
                for ours, base in zip(terms["terms"], beijing["terms"]):
                    self.assertEqual((ours["index"], ours["name"], ours["utcSeconds"]),
                                     (base["index"], base["name"], base["utcSeconds"]))
                    local = datetime.datetime.fromtimestamp(ours["utcSeconds"], tz)
                    self.assertEqual((ours["date"], ours["time"]),
                                     (local.date().isoformat(), local.strftime("%H:%M")))
                    self.assertEqual(ours["instant"], local.isoformat())
                    self.assertEqual(ours["utcOffset"], local.isoformat()[-6:])
                text = run(*options, "terms", "2025").stdout.decode().splitlines()
                self.assertEqual(text[0], "2025年二十四节气  " + zone)
                self.assertEqual(text[1:], [f"{t['name']}  {t['date']}  {t['time']}" for t in terms["terms"]])
        self.assertEqual([t["index"] for t in beijing["terms"]], list(range(24)))


class TrueSigns(unittest.TestCase):
    def signs(self, *arguments):
        signs = load(*arguments)
        for body in ["Sun", "Moon"]:
            longitude = signs[body.lower() + "Longitude"]
            self.assertTrue(0 <= longitude < 360, signs)
            self.assertEqual(signs[f"{body.lower()}SignEn"], SIGNS[int(longitude // 30)], signs)
        return signs

    def test_the_sun_enters_aries_at_the_equinox(self):
        # 春分 is the instant the Sun reaches 0°: a minute before it the true
        # sun sign is Pisces, a minute after it Aries.
        equinox = load("--utc", "terms", "2025")["terms"][5]
        self.assertEqual(equinox["name"], "春分")
        instant = datetime.datetime.fromtimestamp(equinox["utcSeconds"], datetime.timezone.utc)
        for shift, sign in [(-1, "Pisces"), (2, "Aries")]:
            at = (instant + datetime.timedelta(minutes=shift)).strftime("%Y-%m-%d %H:%M").split()
            with self.subTest(at=at):
                self.assertEqual(self.signs("--utc", "horoscope", *at)["sunSignEn"], sign)

    def test_the_zone_names_the_same_instant(self):
        # China's clock of 1990-06-15 was summer time, UTC+09:00.
        beijing = self.signs("horoscope", "1990-06-15", "14:20")
        for options, time in [(["--utc"], "05:20"), (["--zone", "-05:00"], "00:20"), (["--zone", "+09:00"], "14:20"),
                              (["--zone", "+08:00"], "13:20"), (["--zone", "Asia/Shanghai"], "14:20")]:
            with self.subTest(options=options):
                other = self.signs(*options, "horoscope", "1990-06-15", time)
                for name in ["sunLongitude", "moonLongitude", "sunSignEn", "moonSignEn", "utcSeconds"]:
                    self.assertEqual(other[name], beijing[name])
        # The Moon moves about half a degree an hour: six hours later it is
        # three degrees on.
        later = self.signs("horoscope", "1990-06-15", "20:20")
        self.assertAlmostEqual((later["moonLongitude"] - beijing["moonLongitude"]) % 360, 3.3, delta=0.5)

    def test_the_moon_is_with_the_sun_on_the_first_of_each_lunar_month(self):
        # A lunar month begins on the Beijing day of the new moon, so at noon
        # of that day the Moon is within the half day it gains on the Sun.
        for month in load("2006")["months"]:
            for day in month:
                if day["lunarDay"] == 1:
                    signs = self.signs("horoscope", day["date"], "12:00")
                    apart = (signs["moonLongitude"] - signs["sunLongitude"] + 180) % 360 - 180
                    self.assertLess(abs(apart), 8, (day["date"], signs))


class ChinasClock(unittest.TestCase):
    """A birth in China is read on China's clock of its day: Asia/Shanghai,
    which kept summer time (UTC+09:00) from 1986 to 1991; and a date alone
    has the sun sign of its day."""

    def test_a_birth_on_chinas_clock_as_pythons_zoneinfo_reads_it(self):
        from zoneinfo import ZoneInfo
        china = ZoneInfo("Asia/Shanghai")
        for date, time in [("1985-07-01", "12:00"), ("1986-05-04", "12:00"), ("1987-08-01", "08:00"),
                           ("1990-07-22", "12:30"), ("1991-09-14", "23:00"), ("1991-09-16", "12:00"),
                           ("1992-07-01", "12:00"), ("2026-06-21", "16:24")]:
            with self.subTest(date=date):
                birth = load("horoscope", date, time)
                local = datetime.datetime.fromisoformat(f"{date}T{time}").replace(tzinfo=china)
                self.assertEqual((birth["zone"], birth["utcSeconds"], birth["utcOffset"]),
                                 ("Asia/Shanghai", int(local.timestamp()), local.isoformat()[-6:]))
        # 12:30 of 1990-07-22 was 03:30 UTC, the Moon then in Cancer; read as
        # UTC+08:00 it would be an hour later, in Leo.
        self.assertEqual(load("horoscope", "1990-07-22", "12:30")["moonSignEn"], "Cancer")
        self.assertEqual(load("--zone", "+08:00", "horoscope", "1990-07-22", "12:30")["moonSignEn"], "Leo")
        text = run("horoscope", "1990-07-22", "12:30").stdout.decode()
        self.assertIn("1990年7月22日 12:30 Asia/Shanghai (CDT, UTC+09:00)", text)
        # The clocks went from 02:00 to 03:00 on 1986-05-04.
        skipped = run("horoscope", "1986-05-04", "02:30")
        self.assertEqual(skipped.returncode, 2)
        self.assertIn("did not happen in Asia/Shanghai", skipped.stderr.decode())
        # TZ and --zone still say which clock was read.
        self.assertEqual(load("horoscope", "1990-07-22", "12:30", )["utcSeconds"] + 3600,
                         json.loads(run("--json", "horoscope", "1990-07-22", "12:30", TZ="CST-8").stdout)["utcSeconds"])

    def test_the_sun_sign_of_a_date_alone(self):
        # The Sun enters each sign at a major term: on that day a date alone
        # has both signs, the later one from the term's second on; on the
        # days around it one sign all day.
        for options, zone in [([], None), (["--zone", "America/New_York"], "America/New_York"), (["--utc"], None)]:
            terms = load(*options, "terms", "2026")["terms"]
            for term in terms[1::2]:
                with self.subTest(options=options, term=term["name"]):
                    day = load(*options, "horoscope", term["date"])
                    self.assertEqual(day["ingress"]["utcSeconds"], term["utcSeconds"])
                    self.assertEqual(day["ingress"]["term"], term["name"])
                    self.assertEqual(day["ingress"]["instant"][:16], term["date"] + "T" + term["time"])
                    # A birth the minute before the term has the day's first
                    # sign, one two minutes after it the entered one.
                    before = load(*options, "horoscope", term["date"], term["time"])
                    instant = datetime.datetime.fromisoformat(term["instant"]) + datetime.timedelta(minutes=2)
                    after = load(*options, "horoscope", instant.strftime("%Y-%m-%d"), instant.strftime("%H:%M"))
                    self.assertEqual((day["sunSignEn"], day["ingress"]["sunSignEn"]),
                                     (before["sunSignEn"], after["sunSignEn"]))
                    self.assertEqual(SIGNS.index(after["sunSignEn"]), (SIGNS.index(before["sunSignEn"]) + 1) % 12)
                    for shift in (-1, 1):
                        other = (datetime.date.fromisoformat(term["date"]) + datetime.timedelta(days=shift)).isoformat()
                        quiet = load(*options, "horoscope", other)
                        self.assertIsNone(quiet["ingress"])
                        self.assertEqual(quiet["sunSignEn"], before["sunSignEn"] if shift < 0 else after["sunSignEn"])
        text = run("horoscope", "2000-03-20").stdout.decode()
        self.assertEqual(text, "出生日期  2000年3月20日 Asia/Shanghai (CST, UTC+08:00)\n"
                               "太阳星座  双鱼座 Pisces，15:35:15 起 白羊座 Aries（春分）\n"
                               "月亮星座  须有出生时间：quorcal horoscope 2000-03-20 HH:MM\n")
        self.assertIn("太阳星座  白羊座 Aries（全天）\n", run("horoscope", "2000-03-21").stdout.decode())


class Zones(unittest.TestCase):
    # 2026's 夏至 is 2026-06-21 08:24 UTC: 04:24 on New York's summer clock
    # (EDT), while its 小寒 (01-05 08:23 UTC) falls in winter time (EST).
    # arguments before terms, environment, zone shown, 夏至's and 小寒's lines
    CASES = [
        (["--zone", "America/New_York"], {}, "America/New_York",
         "夏至  2026-06-21  04:24  EDT", "小寒  2026-01-05  03:23  EST"),
        ([], {"TZ": "America/New_York"}, "America/New_York",
         "夏至  2026-06-21  04:24  EDT", "小寒  2026-01-05  03:23  EST"),
        ([], {"TZ": ":America/New_York"}, "America/New_York",
         "夏至  2026-06-21  04:24  EDT", "小寒  2026-01-05  03:23  EST"),
        (["--zone", "+08:00"], {"TZ": "America/New_York"}, "UTC+08:00",
         "夏至  2026-06-21  16:24", "小寒  2026-01-05  16:23"),
        (["--zone", "EST"], {}, "EST", "夏至  2026-06-21  03:24  EST", "小寒  2026-01-05  03:23  EST"),
        (["--zone", "-5"], {}, "UTC-05:00", "夏至  2026-06-21  03:24", "小寒  2026-01-05  03:23"),
        (["--zone", "-0500"], {}, "UTC-05:00", "夏至  2026-06-21  03:24", "小寒  2026-01-05  03:23"),
        (["--zone", "+5:30"], {}, "UTC+05:30", "夏至  2026-06-21  13:54", "小寒  2026-01-05  13:53"),
        ([], {"TZ": "CST-8"}, "UTC+08:00", "夏至  2026-06-21  16:24", "小寒  2026-01-05  16:23"),
        ([], {"TZ": "Europe/London"}, "Europe/London", "夏至  2026-06-21  09:24  BST", "小寒  2026-01-05  08:23  GMT"),
        ([], {}, "UTC+08:00", "夏至  2026-06-21  16:24", "小寒  2026-01-05  16:23"),
        ([], {"TZ": ""}, "UTC+08:00", "夏至  2026-06-21  16:24", "小寒  2026-01-05  16:23"),
    ]

    def test_terms_on_the_zones_clock(self):
        for options, variables, zone, solstice, winter in self.CASES:
            with self.subTest(options=options, variables=variables):
                result = run(*options, "terms", "2026", **variables)
                self.assertEqual(result.returncode, 0, result.stderr)
                lines = result.stdout.decode().splitlines()
                self.assertEqual(lines[0], "2026年二十四节气  " + zone)
                self.assertIn(solstice, lines)
                self.assertIn(winter, lines)
        offsets = [term["utcOffset"] for term in load("--zone", "America/New_York", "terms", "2026")["terms"]]
        # EST to 03-08, EDT to 11-01: 惊蛰 (03-05) is the last term in winter
        # time, 霜降 (10-23) the last in summer time.
        self.assertEqual(offsets, ["-05:00"] * 5 + ["-04:00"] * 15 + ["-05:00"] * 4)

    def test_terms_against_pythons_zoneinfo(self):
        # Python's zoneinfo reads the same database on its own: every term's
        # clock, offset and abbreviation in zones north and south, with half
        # hours and with a summer time that changed rules, from 1950 to 2300.
        from zoneinfo import ZoneInfo
        for zone in ["America/New_York", "Europe/London", "Australia/Sydney", "Asia/Kolkata", "America/Santiago"]:
            for year in ["1950", "1987", "2026", "2100", "2300"]:
                with self.subTest(zone=zone, year=year):
                    terms = load("--zone", zone, "terms", year)
                    text = run("--zone", zone, "terms", year).stdout.decode().splitlines()
                    for term, line in zip(terms["terms"], text[1:]):
                        local = datetime.datetime.fromtimestamp(term["utcSeconds"], ZoneInfo(zone))
                        self.assertEqual((term["date"], term["time"], term["utcOffset"]),
                                         (local.date().isoformat(), local.strftime("%H:%M"),
                                          local.isoformat()[-6:]))
                        abbreviation = local.tzname()
                        if abbreviation[0] in "+-":
                            abbreviation = "UTC" + local.isoformat()[-6:]
                        self.assertEqual(line, f"{term['name']}  {term['date']}  {term['time']}  {abbreviation}")

    def test_summer_time_in_the_birth_instant(self):
        # The same instant, the solstice of 2026, read on three clocks; and a
        # summer birth of 2100, past the database's listed changes, still in EDT.
        beijing = load("horoscope", "2026-06-21", "16:24")
        for options, variables, time in [(["--zone", "America/New_York"], {}, "04:24"),
                                         ([], {"TZ": "America/New_York"}, "04:24"), (["--utc"], {}, "08:24")]:
            with self.subTest(options=options, variables=variables):
                result = run("--json", *options, "horoscope", "2026-06-21", time, **variables)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(json.loads(result.stdout)["utcSeconds"], beijing["utcSeconds"])
        later = load("--zone", "America/New_York", "horoscope", "2100-07-01", "12:00")
        self.assertEqual((later["utcOffset"], later["instant"]), ("-04:00", "2100-07-01T12:00:00-04:00"))
        text = run("--zone", "America/New_York", "horoscope", "2026-06-21", "04:24").stdout.decode()
        self.assertIn("2026年6月21日 04:24 America/New_York (EDT, UTC-04:00)", text)

    def test_skipped_and_repeated_clock_times(self):
        # New York's clocks went from 02:00 EST to 03:00 EDT on 2026-03-08 and
        # back from 02:00 EDT to 01:00 EST on 2026-11-01.
        for time, date, words in [("02:30", "2026-03-08", ["did not happen", "from EST, UTC-05:00 to EDT, UTC-04:00",
                                                           "--zone -05:00 or --zone -04:00"]),
                                  ("01:30", "2026-11-01", ["happened twice", "in EDT, UTC-04:00 and then in EST",
                                                           "--zone -04:00 or --zone -05:00"])]:
            with self.subTest(date=date):
                result = run("--zone", "America/New_York", "horoscope", date, time)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                for word in words:
                    self.assertIn(word, result.stderr.decode())
        for variables in [{"TZ": "Nowhere/Special"}, {"TZ": "CST-99"}]:
            with self.subTest(variables=variables):
                result = run("terms", "2026", **variables)
                self.assertEqual(result.returncode, 2)
                self.assertIn("TZ=", result.stderr.decode())
                self.assertIn("--zone", result.stderr.decode())
        # --classic takes the clock as it is given: TZ changes nothing.
        self.assertEqual(run("--classic", "horoscope", "1990-06-15", "14:20", TZ="Nowhere/Special").returncode, 0)


class Commands(unittest.TestCase):
    def test_a_mistyped_command_is_named(self):
        for word, nearest in [("lunr", "lunar"), ("Lunar", "lunar"), ("horoscop", "horoscope"), ("trems", "terms"),
                              ("hepl", "help"), ("horoscope-", "horoscope"), ("tody", "today")]:
            with self.subTest(word=word):
                result = run(word, "2030-08-15")
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertTrue(result.stderr.decode().startswith(
                    f"quorcal: unknown command '{word}'; did you mean '{nearest}'?"), result.stderr)
        # A mistyped command before options of its own: the command is named,
        # not its first option.
        for arguments, nearest in [(["anniversary", "--lunar", "1990-08-15", "--years", "2026"], "anniversaries"),
                                   (["--json", "aniversaries", "--lunar", "1990-08-15", "--years", "2026"],
                                    "anniversaries"),
                                   (["icss", "--terms", "--years", "2026"], "ics"),
                                   (["help", "anniversary"], "anniversaries"), (["help", "isc"], "ics")]:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertIn(f"; did you mean '{nearest}'? (quorcal {nearest} ", result.stderr.decode())
        for word in ["calendar", "x"]:
            with self.subTest(word=word):
                message = run(word).stderr.decode()
                self.assertIn(f"unknown command '{word}': the commands are horoscope, lunar, terms, holidays, help, ics, "
                              "anniversaries", message)
                self.assertNotIn("did you mean", message)

    def test_a_mistyped_option_is_named(self):
        # arguments, the option meant
        for arguments, nearest in [(["--jsn", "2026-02-17"], "--json"), (["--zome", "UTC", "terms", "2026"], "--zone"),
                                   (["--holiday", "x.txt", "2027"], "--holidays"), (["--mondya", "2026-02"], "--monday"),
                                   (["--Classic", "2026-02-17"], "--classic"),
                                   (["ics", "--luner", "1990-08-15", "--years", "2026"], "--lunar"),
                                   (["anniversaries", "--lunar", "1990-08-15", "--yeras", "2026"], "--years"),
                                   (["ics", "--days-of", "--years", "2026"], "--days-off"),
                                   (["ics", "--festival", "--years", "2026"], "--festivals"),
                                   (["json", "2026"], "--json"), (["ics", "terms", "--years", "2026"], "--terms")]:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                message = result.stderr.decode()
                self.assertTrue(message.startswith("quorcal: unknown") or message.startswith("quorcal: unexpected"),
                                message)
                self.assertIn(f"did you mean {'the option ' if arguments[0] == 'json' else ''}'{nearest}'?", message)
        # An option of ics given to quorcal's own forms says whose it is.
        message = run("--lunar", "1990-08-15").stderr.decode()
        self.assertIn("--lunar is an option of quorcal ics and quorcal anniversaries", message)
        self.assertIn("the options are --json", run("--frobnicate", "2026").stderr.decode())

    def test_help_of_a_command(self):
        for command, words in [("lunar", ["lunar [--leap] YYYY-MM-DD", "--leap", "闰七月初一"]),
                               ("horoscope", ["horoscope YYYY-MM-DD [HH:MM]", "--zone Z", "--compare-classic", "TZ",
                                              "Asia/Shanghai"]),
                               ("terms", ["terms YYYY", "--utc", "EDT"])]:
            with self.subTest(command=command):
                texts = [run("help", command), run(command, "--help"), run("--help", command), run(command, "-h")]
                for result in texts:
                    self.assertEqual((result.returncode, result.stderr), (0, b""))
                    self.assertEqual(result.stdout, texts[0].stdout)
                text = texts[0].stdout.decode()
                self.assertTrue(text.startswith("usage: quorcal [OPTIONS] " + words[0]), text)
                for word in words[1:]:
                    self.assertIn(word, text)
                self.assertNotIn("--monday", text)
        self.assertEqual(run("help").stdout, run("--help").stdout)
        # ics and anniversaries have one help, however it is asked for.
        texts = [run(*arguments) for arguments in [["help", "ics"], ["ics", "--help"], ["--help", "ics"], ["ics", "-h"],
                                                   ["help", "anniversaries"], ["anniversaries", "--help"]]]
        for result in texts:
            self.assertEqual((result.returncode, result.stderr, result.stdout), (0, b"", texts[0].stdout))
        for word in ["quorcal ics --lunar YYYY-MM-DD", "quorcal [--json] anniversaries --lunar", "--days-off"]:
            self.assertIn(word, texts[0].stdout.decode())
        for arguments, words in [(["help", "lunr"], ["did you mean 'lunar'"]), (["help", "lunar", "terms"], ["help"]),
                                 (["--json", "help", "lunar"], ["--json", "help"])]:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                for word in words:
                    self.assertIn(word, result.stderr.decode())


class DateForms(unittest.TestCase):
    def test_forms_people_type(self):
        # Each form names the same day, month or birth as the ISO form.
        today = datetime.date.today()
        for forms in [["2026-02-03", "2026/2/3", "20260203", "2026/02/03"],
                      ["2026-02", "2026/2", "2 2026", "02 2026"],
                      ["lunar 2030-08-15", "lunar 2030/8/15", "lunar 20300815"],
                      ["horoscope 2026-02-03 09:00", "horoscope 2026/2/3 09:00", "horoscope 20260203 9:00"]]:
            with self.subTest(forms=forms):
                first = run(*forms[0].split())
                self.assertEqual(first.returncode, 0, first.stderr)
                for form in forms[1:]:
                    self.assertEqual(run(*form.split()).stdout, first.stdout, form)
        for _ in range(2):  # once more if the day turned between the calls
            day = datetime.date.today()
            shown, iso = run("today").stdout, run(day.isoformat()).stdout
            if datetime.date.today() == day:
                break
        self.assertEqual(shown, iso)
        self.assertIn(f"{today.year}年", shown.decode())


class CleanViews(unittest.TestCase):
    # 2023-06-22: --classic puts 夏至 on this day, a day late.
    def test_old_answers_only_when_asked(self):
        for arguments, line in [(["2023-06-22"], "旧版答案  --classic: 节气 夏至"),
                                (["lunar", "2023-05-05"], "旧版答案  --classic: 节气 夏至"),
                                (["horoscope", "1990-06-15", "14:20"],
                                 "旧版星座  --classic: 太阳 双子座 Gemini, 月亮 双鱼座 Pisces")]:
            with self.subTest(arguments=arguments):
                plain = run(*arguments).stdout.decode()
                self.assertNotIn("旧版", plain)
                self.assertNotIn("--classic", plain)
                compared = run("--compare-classic", *arguments).stdout.decode()
                self.assertEqual(compared, plain + line + "\n")
        day = load("--compare-classic", "2023-06-22")
        self.assertEqual((day["solarTermText"], day["classic"]["solarTermText"]), ("", "夏至"))
        self.assertNotIn("classic", load("2023-06-22"))
        # Past the old range there is nothing to compare.
        self.assertEqual(run("--compare-classic", "2100-01-01").stdout, run("2100-01-01").stdout)


class GridCells(unittest.TestCase):
    # The cells of a month: {day: (number line, text line)} for the days given.
    def cells_of(self, *arguments):
        result = run(*arguments)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {int(re.match(r"\d+", number).group()): (number, text)  # 休 or 班 may follow the number
                for number, text in grid_cells(result.stdout.decode().splitlines(), 8)}

    def test_the_order_of_a_cells_texts(self):
        # 2026: 春分 (03-20) on 龙抬头 stands beside the day's number; 雨水
        # (02-18), a day off after 春节 (one day, 02-17), takes its cell;
        # 国庆节 and 圣诞节 are shown, but in place of 世界艾滋病日 (12-01),
        # 南京大屠杀… (12-13) and 世界动物日 (10-04) the lunar day is.
        march = self.cells_of("2026-03")
        self.assertEqual(march[20], ("20 春分", "龙抬头"))
        august = self.cells_of("2026-08")
        self.assertEqual((august[6][1], august[7][1]), ("火把节", "立秋"))  # 六月廿四, one day
        february = self.cells_of("2026-02")
        self.assertEqual((february[17][1], february[18]), ("春节", ("18休", "雨水")))
        self.assertEqual(february[4], ("4", "立春"))
        december = self.cells_of("2026-12")
        self.assertEqual(december[1][1], "廿三")
        self.assertEqual(december[13][1], "初五")
        self.assertEqual(december[25][1], "圣诞节")
        self.assertEqual(december[22][1], "冬至")
        self.assertFalse([text for _, text in december.values() if "…" in text], december)
        october = self.cells_of("2026-10")
        self.assertEqual(october[1][1], "国庆节")
        self.assertEqual(october[4][1], "廿四")

    def test_festivals_choice(self):
        every = self.cells_of("--festivals", "all", "2026-12")
        self.assertEqual((every[1][1], every[13][1]), ("艾滋病日", "国家公祭"))  # short names, whole
        none = self.cells_of("--festivals", "none", "2026-12")
        self.assertEqual((none[1][1], none[25][1], none[22][1]), ("廿三", "十七", "冬至"))
        no_lunar = self.cells_of("--festivals", "none", "2026-02")
        self.assertEqual((no_lunar[17], no_lunar[18]), (("17休", "正月"), ("18休", "雨水")))
        # The day's report keeps every festival, observances included.
        self.assertIn("世界艾滋病日", run("2026-12-01").stdout.decode())
        # The terms of every month of a year stand in their cells.
        for month in load("2026")["months"]:
            cells = self.cells_of(month[0]["date"][:7])
            for day in month:
                if day["solarTermText"]:
                    number, text = cells[day["day"]]
                    self.assertIn(day["solarTermText"], number + " " + text, day["date"])


class RangeEdges(unittest.TestCase):
    # The first and last day, month and year of each calendar's range (the
    # true one's and --classic's), of the lunar dates and of the years of
    # terms, the first and last minute of a day and the zones at the ends of
    # the world are served: arguments, a text the output holds. (Their
    # neighbours are in BadInput.)
    CASES = [
        (["1900-01-31"], "1900年1月31日"),
        (["2300-12-31"], "2300年12月31日"),
        (["1900-01"], "1900年1月"),
        (["2300-12"], "2300年12月"),
        (["1900"], "1900年12月"),
        (["2300"], "2300年12月"),
        (["--classic", "1900-01-31"], "1900年1月31日"),
        (["--classic", "2050-12-31"], "2050年12月31日"),
        (["--classic", "1900-01"], "1900年1月"),
        (["--classic", "2050-12"], "2050年12月"),
        (["--classic", "1900"], "1900年12月"),
        (["--classic", "2050"], "2050年12月"),
        (["lunar", "1900-01-01"], "1900-01-31\n"),
        (["lunar", "2300-11-20"], "2300-12-31\n"),
        (["lunar", "--leap", "2300-02-01"], "闰二月初一"),
        (["lunar", "2030-08-29"], "2030-09-26\n"),  # the last day of a 29-day month
        (["terms", "1900"], "小寒  1900-01-06  02:03"),
        (["terms", "2300"], "冬至  2300-12-22  17:01"),
        (["--zone", "-12:00", "terms", "2025"], "UTC-12:00"),
        (["--zone", "+14:00", "horoscope", "1990-06-15", "14:20"], "14:20 UTC+14:00"),
        (["horoscope", "1900-01-31", "00:00"], "1900年1月31日 00:00"),
        (["horoscope", "2050-12-31", "23:59"], "2050年12月31日 23:59"),
        (["horoscope", "2051-01-01", "00:00"], "2051年1月1日 00:00"),
        (["horoscope", "2300-12-31", "23:59"], "2300年12月31日 23:59"),
        (["--classic", "horoscope", "2050-12-31", "23:59"], "2050年12月31日 23:59"),
        (["horoscope", "1990-06-15", "14:05"], "14:05"),
        (["horoscope", "1990-06-15", "9:00"], "09:00"),
        (["horoscope", "1900-01-31"], "水瓶座 Aquarius（全天）"),  # the day begins before 1900-01-31 Beijing time
        (["--zone", "-12:00", "horoscope", "2300-12-21"], "21:01:01 起 摩羯座 Capricorn（冬至）"),
    ]

    def test_edges_are_served(self):
        for arguments, text in self.CASES:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertIn(text, result.stdout.decode())

    def test_last_served_day_closes_the_last_month(self):
        for arguments in [["2300-12"], ["--classic", "2050-12"]]:
            with self.subTest(arguments=arguments):
                last = run(*arguments).stdout.decode().splitlines()
                self.assertEqual(grid_cells(last, 8)[-1][0], "31")
                self.assertNotIn("", [text for _, text in grid_cells(last, 8)])


class BadInput(unittest.TestCase):
    # arguments, words the one line on stderr must hold
    CASES = [
        (["2301-01-01"], ["2301-01-01", "1900-01-31", "2300-12-31"]),
        (["1900-01-30"], ["1900-01-30", "1900-01-31", "2300-12-31"]),
        (["--classic", "2051-01-01"], ["2051-01-01", "1900-01-31", "2050-12-31 with --classic"]),
        (["--classic", "1900-01-30"], ["1900-01-30", "1900-01-31", "2050-12-31"]),
        (["1899-12-31"], ["1899-12-31", "1900-01-31"]),
        (["2006-02-30"], ["2006-02-30", "February 2006 has 28 days", "1900-01-31"]),
        (["2000-02-30"], ["February 2000 has 29 days"]),
        (["2006-04-31"], ["April 2006 has 30 days"]),
        (["2006-13-01"], ["2006-13-01", "01 to 12"]),
        (["2006-00-10"], ["2006-00-10", "01 to 12"]),
        (["2006-10-00"], ["2006-10-00", "31 days"]),
        (["2006-13"], ["2006-13", "01 to 12", "1900-01", "2300-12"]),
        (["--classic", "2006-13"], ["2006-13", "01 to 12", "1900-01", "2050-12"]),
        (["2301-01"], ["2301-01", "1900-01", "2300-12"]),
        (["--classic", "2051-01"], ["2051-01", "1900-01", "2050-12"]),
        (["1899"], ["1899", "1900", "2300"]),
        (["--classic", "1899"], ["1899", "1900", "2050"]),
        (["2006100"], ["2006100", "YYYY-MM-DD", "YYYYMMDD", "M YYYY"]),
        (["2006/10-06"], ["2006/10-06", "YYYY-MM-DD", "1900-01-31"]),
        (["20060230"], ["20060230", "February 2006 has 28 days"]),
        (["2006/2/30"], ["2006/2/30", "February 2006 has 28 days"]),
        (["13", "2006"], ["13 2006", "01 to 12"]),
        (["1", "2301"], ["1 2301", "2300-12"]),
        (["--classic", "1", "2051"], ["1 2051", "2050-12"]),
        (["lunar", "today"], ["'today' is not a lunar date"]),
        (["2006-10-06x"], ["2006-10-06x", "YYYY-MM-DD"]),
        (["１９９０"], ["YYYY-MM-DD"]),
        ([""], ["YYYY-MM-DD"]),
        (["--frobnicate"], ["--frobnicate", "--json", "--encoding", "--monday", "--columns", "--color", "--classic",
                            "--leap", "--zone", "--utc", "--help", "--version"]),
        (["-x", "2006"], ["-x", "--json"]),
        (["--encoding"], ["--encoding", "utf-8", "gbk"]),
        (["--encoding", "latin1", "2006"], ["latin1", "utf-8", "gbk"]),
        (["--json", "--encoding", "gbk", "2006-10-06"], ["gbk", "UTF-8"]),
        (["horoscope", "1990-06-15", "25:00"], ["25:00", "00 to 23"]),
        (["horoscope", "1990-06-15", "14:60"], ["14:60", "00 to 59"]),
        (["horoscope", "1990-06-15", "1420"], ["1420", "HH:MM", "00:00", "23:59"]),
        (["horoscope", "1990-02-30", "10:00"], ["1990-02-30", "February 1990 has 28 days"]),
        (["horoscope", "2301-01-01", "10:00"], ["2301-01-01", "1900-01-31", "2300-12-31"]),
        (["--classic", "horoscope", "2051-01-01", "10:00"], ["2051-01-01", "2050-12-31 with --classic"]),
        (["--classic", "horoscope", "1990-06-15"], ["--classic horoscope takes a birth time", "HH:MM"]),
        (["--compare-classic", "horoscope", "1990-06-15"], ["--compare-classic horoscope takes a birth time"]),
        (["horoscope"], ["YYYY-MM-DD [HH:MM]"]),
        (["horoscope", "1990-06", "10:00"], ["1990-06", "YYYY-MM-DD"]),
        (["horoscope", "1990-06-15", "10:00", "x"], ["YYYY-MM-DD [HH:MM]"]),
        (["horoscope", "1990-06-15", "-1:00"], ["'-1:00' is not a time of day", "00:00"]),
        (["horoscope", "1990-06-15", "14:5"], ["'14:5' is not a time of day", "HH:MM"]),
        (["horoscope", "1990-06-15", "24:00"], ["24:00", "00 to 23"]),
        (["horoscope", "1900-01-30", "00:00"], ["1900-01-30", "1900-01-31"]),
        (["1899-12"], ["1899-12", "1900-01"]),
        (["2301"], ["2301", "2300"]),
        (["--classic", "2051"], ["2051", "2050"]),
        (["2006", "2007"], ["2007", "lunar [--leap] YYYY-MM-DD", "terms YYYY"]),
        # lunar dates: malformed, missing, outside the calendar
        (["lunar", "2030-08-30"], ["lunar '2030-08-30' does not exist", "month 8 of lunar year 2030 has 29 days"]),
        (["lunar", "--leap", "2030-08-01"], ["lunar --leap '2030-08-01'", "no leap month 8 (it has none)"]),
        (["lunar", "--leap", "2006-08-01"], ["no leap month 8 (its leap month is 7)"]),
        (["lunar", "--leap", "2006-07-30"], ["leap month 7 of lunar year 2006 has 29 days"]),
        (["lunar", "1899-12-29"], ["1899-12-29", "lunar years from 1900 to 2300"]),
        (["lunar", "2300-11-21"], ["2300-11-21", "is outside the calendar", "2300-12-31"]),
        (["lunar", "2300-12-01"], ["2300-12-01", "is outside the calendar"]),
        (["lunar", "2030-13-01"], ["2030-13-01", "1 to 12"]),
        (["lunar", "2030-00-01"], ["2030-00-01", "1 to 12"]),
        (["lunar", "2030-08-31"], ["2030-08-31", "1 to 30"]),
        (["lunar", "2030-08-00"], ["2030-08-00", "1 to 30"]),
        (["lunar", "2030-08"], ["'2030-08' is not a lunar date", "YYYY-MM-DD", "--leap"]),
        (["lunar"], ["lunar [--leap] YYYY-MM-DD"]),
        (["lunar", "2030-08-15", "x"], ["lunar [--leap] YYYY-MM-DD"]),
        (["--classic", "lunar", "2030-08-15"], ["--classic", "does not apply to lunar"]),
        (["--leap", "2030-08-15"], ["--leap", "does not apply to a day"]),
        # terms and zones
        (["terms", "2301"], ["2301", "years from 1900 to 2300"]),
        (["terms", "1899"], ["1899", "years from 1900 to 2300"]),
        (["terms", "25"], ["'25' is not a year", "YYYY"]),
        (["terms"], ["terms YYYY"]),
        (["terms", "2025", "2026"], ["terms YYYY"]),
        (["--classic", "terms", "2025"], ["--classic", "does not apply to terms"]),
        (["--monday", "terms", "2025"], ["--monday", "does not apply to terms"]),
        (["--zone", "+14:01", "terms", "2025"], ["'+14:01'", "-12:00 to +14:00"]),
        (["--zone", "-12:01", "terms", "2025"], ["'-12:01'", "-12:00 to +14:00"]),
        (["--zone", "+08:60", "terms", "2025"], ["'+08:60'"]),
        (["--zone", "8", "terms", "2025"], ["'8'", "UTC"]),
        (["--zone", "+8:0", "terms", "2025"], ["'+8:0'"]),
        (["--zone", "Mars/Olympus", "terms", "2025"], ["'Mars/Olympus' is not a zone", "America/New_York"]),
        (["--zone", "", "terms", "2025"], ["'' is not a zone"]),
        (["--zone", "+15", "terms", "2025"], ["'+15'", "-12:00 to +14:00"]),
        (["--zone"], ["--zone needs a value"]),
        (["--zone", "+08:00", "2025-01-01"], ["--zone +08:00", "does not apply to a day"]),
        (["--utc", "2025"], ["--utc", "does not apply to a year"]),
        (["--classic", "--utc", "horoscope", "1990-06-15", "14:20"], ["--utc", "does not apply to --classic"]),
        (["-5"], ["'-5' is not a date"]),
        # options that do not apply to the form, or take no value
        (["--monday", "2006-10-06"], ["--monday", "does not apply to a day"]),
        (["--monday", "horoscope", "1990-06-15", "14:20"], ["--monday", "horoscope"]),
        (["--monday", "--json", "2006-10"], ["--monday", "does not apply to --json"]),
        (["--columns", "3", "2006-10"], ["--columns 3", "does not apply to a month"]),
        (["--columns", "3", "--json", "2006"], ["--columns 3", "--json"]),
        (["--columns", "0", "2006"], ["--columns", "1 to 12"]),
        (["--columns=x", "2006"], ["'x'", "1 to 12"]),
        (["--columns"], ["--columns needs a value"]),
        (["--color=always", "2006-10-06"], ["--color=always", "does not apply to a day"]),
        (["--color=always", "--json", "2006-10"], ["--color=always", "--json"]),
        (["--color=sometimes", "2006"], ["sometimes", "auto", "always", "never"]),
        (["--color=", "2006"], ["''", "auto", "always", "never"]),
        (["--json=yes", "2006"], ["--json takes no value"]),
        (["--help", "extra"], ["--help", "stands alone"]),
        (["--festivals", "some", "2026-12"], ["'some'", "all", "major", "none"]),
        (["--festivals", "all", "2026-12-01"], ["--festivals all", "does not apply to a day"]),
        (["--festivals", "all", "--json", "2026-12"], ["--festivals all", "--json"]),
        (["--compare-classic", "2026-12"], ["--compare-classic", "does not apply to a month"]),
        (["--compare-classic", "--classic", "2026-12-01"], ["--compare-classic", "--classic"]),
        (["--json", "--help"], ["--help", "stands alone"]),
        (["--version", "2006"], ["--version", "stands alone"]),
        # each option once
        (["--json", "--json", "2006-10-06"], ["--json is given twice: give it once"]),
        (["--classic", "--classic", "2006-10-06"], ["--classic is given twice"]),
        (["--zone", "UTC", "--zone", "+08:00", "terms", "2025"], ["--zone is given twice", "'--zone UTC'",
                                                                  "'--zone +08:00'"]),
        (["--festivals", "all", "--festivals=none", "2026-12"], ["--festivals is given twice"]),
        (["--utc", "--zone", "+08:00", "terms", "2025"], ["'--utc' and '--zone +08:00' both set the zone"]),
        (["-h", "--help"], ["--help is given twice"]),
        (["--zone", "UTC", "ics", "--terms", "--years", "2026"], ["quorcal ics takes its options after its name"]),
    ]

    def test_one_line_and_status_2(self):
        for arguments, words in self.CASES:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                message = result.stderr.decode()
                self.assertTrue(message.startswith("quorcal: "), message)
                self.assertEqual(message.count("\n"), 1, message)
                self.assertTrue(message.endswith("\n"), message)
                for word in words:
                    self.assertIn(word, message)


class MessageText(unittest.TestCase):
    # An argument as the error shows it: on one line, escaped, cut.
    CASES = [
        (b"2006\n10", "'2006\\n10' is not a date"),
        (b"a\tb\rc", "'a\\tb\\rc'"),
        (b"\x1b[31mred", "'\\x1b[31mred'"),
        (b"\xff\xfe2006", "'\\xff\\xfe2006'"),
        (b"\xe4\xb8", "'\\xe4\\xb8'"),  # a character cut short
        (b"\xe2\x80\xae2006", "'\\u202e2006'"),  # right-to-left override
        (b"a\\b", "'a\\\\b'"),
        ("中秋".encode(), "'中秋' is not a date"),
        (b"--\x07", "unknown option '--\\x07'"),
        (b"x" * 100000, "unknown command '" + "x" * 80 + "…' (100000 bytes)"),
        (b"9" * 100000, "'" + "9" * 80 + "…' (100000 bytes) is not a date"),
        ("月".encode() * 1000, "'" + "月" * 80 + "…' (3000 bytes)"),
    ]

    def test_argument_shown_on_one_line(self):
        for argument, shown in self.CASES:
            with self.subTest(argument=argument[:20]):
                result = subprocess.run([QUORCAL, argument], capture_output=True, timeout=120, env=environment())
                self.assertEqual(result.returncode, 2)
                message = result.stderr.decode()  # UTF-8, whatever the argument
                self.assertEqual(message.count("\n"), 1, message)
                self.assertTrue(message.endswith("\n"), message)
                self.assertLess(len(message), 400, message)
                self.assertIn(shown, message)


class HelpAndVersion(unittest.TestCase):
    OPTIONS = ["--json", "--encoding", "--monday", "--columns", "--color", "--classic", "--leap", "--zone", "--utc",
               "--compare-classic", "--festivals", "NO_COLOR", "TZ", "--help", "--version", "horoscope", "lunar",
               "terms", "help", "--holidays", "holidays", "Beijing time", "America/New_York", "YYYYMMDD", "M YYYY", "MIT License"]

    def test_version(self):
        for option in ["--version", "-V"]:
            result = run(option)
            self.assertEqual((result.returncode, result.stdout), (0, f"quorcal {VERSION}\n".encode()))

    def test_help_and_manual_page_describe_every_option(self):
        # --help is a screenful: every form, command and option by name,
        # pointing to the manual page, which describes them all.
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(run("-h").stdout, result.stdout)
        usage = result.stdout.decode()
        self.assertTrue(usage.startswith("usage: quorcal "), usage)
        self.assertLessEqual(len(usage.splitlines()), 30, usage)
        self.assertLessEqual(max(len(line) for line in usage.splitlines()), 80, usage)
        for word in [w for w in self.OPTIONS if w.startswith("--") or w.islower()] + [
                "ics", "anniversaries", "1900-01-31", "2050-12-31", "2300-12-31", "YYYYMMDD", "man quorcal"]:
            self.assertIn(word, usage)
        with open(MANPAGE, encoding="utf-8") as file:
            manual = file.read().replace("\\-", "-")
        for word in self.OPTIONS + ["1900-01-31", "2050-12-31", "2300-12-31", "正月", "冬月", "腊月", "EXIT STATUS"]:
            self.assertIn(word, manual)
        self.assertNotIn("@", manual)
        # quorcal ics and anniversaries have their own help; the manual page
        # describes them too.
        feeds_help = run("ics", "--help").stdout.decode()
        for text in [feeds_help, manual]:
            for word in ["--lunar", "--leap-month", "--day30", "--eve", "--rscale", "--years", "--terms",
                         "--festivals", "--days-off", "--holidays", "--name", "anniversaries"]:
                self.assertIn(word, text)
        for word in ["quorcal ics", "Options of ics and anniversaries", "STATUS:TENTATIVE", "1900 to 2300"]:
            self.assertIn(word, manual.replace("\n", " "))

    def test_manual_page_reads_cleanly(self):
        if shutil.which("man") is None:
            self.skipTest("man is not installed")
        result = subprocess.run(["man", "--warnings", "-l", MANPAGE], capture_output=True, timeout=120,
                                env=environment(LANG="C.UTF-8", MANWIDTH="80", MANPAGER="cat", PAGER="cat"))
        self.assertEqual((result.returncode, result.stderr.decode()), (0, ""))
        page = result.stdout.decode()
        for text in ["quorcal - Chinese perpetual calendar", "--color[=auto|always|never]", "冬月", "ENVIRONMENT"]:
            self.assertIn(text, page)


class Holidays(unittest.TestCase):
    # The year's schedule as JSON, and a schedule file of the caller's.
    SCHEDULE = ("notice 2027 国务院办公厅关于2027年部分节假日安排的通知\nurl https://example.org/2027\n"
                "2027-02-05..2027-02-08 holiday 春节\n2027-02-09..2027-02-11 rest 春节\n2027-02-20 work 春节\n")

    def write(self, text):
        descriptor, path = tempfile.mkstemp(prefix="quorcal-holidays-", suffix=".txt")
        with os.fdopen(descriptor, "w", encoding="utf-8") as file:
            file.write(text)
        self.addCleanup(os.remove, path)
        return path

    def test_year_json(self):
        year = json.loads(run("--json", "holidays", "2020").stdout)
        self.assertFalse(year["provisional"])
        self.assertIn({"title": "国务院办公厅关于延长2020年春节假期的通知",
                       "url": "https://www.farmer.com.cn/2020/01/27/99847578.html"}, year["notices"])
        self.assertIn({"date": "2020-02-02", "kind": "调休休息日", "holiday": "春节"}, year["days"])
        self.assertTrue(json.loads(run("--json", "holidays", "2031").stdout)["provisional"])

    def test_every_day_of_a_year_without_a_notice_says_so(self):
        # A working day too; a later year has no notice yet, an earlier one
        # follows the regulation of its time; the library's words everywhere.
        for when, line, note in [("2027-02-11", "工作日（按放假办法推算，尚无通知）", "按放假办法推算，尚无通知"),
                                 ("2027-05-03", "劳动节（调休休息日）（按放假办法推算，尚无通知）", "按放假办法推算，尚无通知"),
                                 ("1990-03-06", "工作日（按当时放假办法推算）", "按当时放假办法推算"),
                                 ("1990-10-01", "国庆节（法定节假日）（按当时放假办法推算）", "按当时放假办法推算")]:
            with self.subTest(when=when):
                self.assertIn("假日      " + line + "\n", run(when).stdout.decode())
                self.assertEqual(json.loads(run("--json", when).stdout)["dayKind"]["sourceNote"], note)
        for year, heading in [("2027", "2027年放假安排  （按放假办法推算，尚无通知）"),
                              ("1990", "1990年放假安排  （按当时放假办法推算）"),
                              ("1949", "1949年放假安排  （按当时放假办法推算）"),
                              ("1930", "1930年放假安排  （1949-12-23 之前无放假办法）"),
                              ("2026", "2026年放假安排")]:
            with self.subTest(year=year):
                self.assertEqual(run("holidays", year).stdout.decode().splitlines()[0], heading)
        self.assertEqual(json.loads(run("--json", "holidays", "1990").stdout)["sourceNote"], "按当时放假办法推算")
        self.assertEqual(run("blocks", "1990").stdout.decode().splitlines()[0], "1990年假期  （按当时放假办法推算）")
        self.assertNotIn("按", run("2026-03-03").stdout.decode())

    def test_a_schedule_file(self):
        path = self.write(self.SCHEDULE)
        day = run("--holidays", path, "2027-02-20").stdout.decode()
        self.assertIn("假日      调休上班（春节）\n", day)
        self.assertNotIn("按放假办法推算", day)
        grid = run("--holidays", path, "2027-02").stdout.decode()
        self.assertIn("20班", grid)
        self.assertIn("11休", grid)
        listing = run("--holidays", path, "holidays", "2027").stdout.decode()
        self.assertTrue(listing.startswith("2027年放假安排\n  国务院办公厅关于2027年部分节假日安排的通知\n  https://example.org/2027\n"))

    def test_a_bad_schedule_file_is_refused_with_its_line(self):
        cases = [(self.SCHEDULE + "2027-02-11 rest 春节\n", ":6: a date listed twice"),
                 (self.SCHEDULE.replace("holiday 春节", "holiday 元宵节"), ":3: an unknown holiday"),
                 (self.SCHEDULE + "2027-02-21 春节\n", ":6: the kind of a day is holiday, rest or work")]
        for text, message in cases:
            with self.subTest(message=message):
                path = self.write(text)
                result = run("--holidays", path, "2027-02-20")
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn(message, result.stderr.decode())
        missing = run("--holidays", "/nonexistent/holidays.txt", "2027")
        self.assertEqual((missing.returncode, missing.stderr.decode().strip()),
                         (2, "quorcal: --holidays '/nonexistent/holidays.txt': the file cannot be read"))
        self.assertEqual(run("--classic", "--holidays", self.write(self.SCHEDULE), "2027-02-20").returncode, 2)


class FilesRead(unittest.TestCase):
    """A file quorcal reads is a regular file within a limit: a device, a
    FIFO (which would wait for a writer for ever), a directory or a huge file
    is refused in one line, at once, and nothing is written."""
    LIMIT = 1 << 20  # the manual's 1 MiB

    def setUp(self):
        directory = tempfile.mkdtemp(prefix="quorcal-files-")
        self.addCleanup(shutil.rmtree, directory)
        self.fifo = os.path.join(directory, "fifo")
        os.mkfifo(self.fifo)
        self.huge = os.path.join(directory, "huge.txt")
        with open(self.huge, "wb") as file:
            file.truncate(3 << 30)  # 3 GiB, sparse
        self.directory = directory

    def schedule(self, size):
        path = os.path.join(self.directory, f"schedule-{size}.txt")
        text = Holidays.SCHEDULE.encode()
        with open(path, "wb") as file:
            file.write(text + b"#" * (size - len(text) - 1) + b"\n")
        return path

    def refused(self, arguments, words, **variables):
        result = subprocess.run([QUORCAL, *arguments], capture_output=True, timeout=20,
                                env=environment(**variables))
        message = result.stderr.decode()
        self.assertEqual((result.returncode, result.stdout), (2, b""), message)
        self.assertTrue(message.startswith("quorcal: ") and message.count("\n") == 1, message)
        for word in words:
            self.assertIn(word, message)

    def test_only_regular_files_within_the_limit(self):
        cases = [
            (["--holidays", "/dev/zero", "2027-02-20"], {}, ["'/dev/zero'", "a device, not a regular file"]),
            (["--holidays", self.fifo, "2027"], {}, ["a FIFO, not a regular file"]),
            (["--holidays", self.directory, "holidays", "2027"], {}, ["a directory, not a regular file"]),
            (["--holidays", self.huge, "2027"], {}, ["larger than 1 MiB"]),
            (["--holidays", self.schedule(self.LIMIT + 1), "2027"], {}, ["larger than 1 MiB"]),
            (["--zone", self.fifo, "terms", "2026"], {}, ["is not a zone: it is a FIFO"]),
            (["--zone", "file:" + self.fifo, "horoscope", "2026-01-01", "12:00"], {}, ["a FIFO"]),
            (["--zone", "/dev/zero", "terms", "2026"], {}, ["a device"]),
            (["terms", "2026"], {"TZ": self.fifo}, ["TZ=", "a FIFO"]),
            (["horoscope", "2026-01-01", "12:00"], {"TZ": ":" + self.fifo}, ["TZ=", "a FIFO"]),
        ]
        for arguments, variables, words in cases:
            with self.subTest(arguments=arguments, variables=variables):
                self.refused(arguments, words, **variables)

    def test_a_file_of_the_limit_is_read(self):
        result = run("--holidays", self.schedule(self.LIMIT), "2027-02-20")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("调休上班（春节）", result.stdout.decode())
        # A zone's file given by its path is read as before.
        self.assertEqual(run("--zone", "/usr/share/zoneinfo/Asia/Tokyo", "terms", "2026").returncode, 0)


if __name__ == "__main__":
    QUORCAL, MANPAGE, VERSION = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
