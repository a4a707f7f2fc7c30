#!/usr/bin/env python3
"""Tests of the quorcal program, run through the built binary.

    python3 quorcal_test.py QUORCAL MANPAGE VERSION [unittest arguments]
"""
import datetime
import json
import os
import pty
import re
import subprocess
import sys
import unittest

QUORCAL = MANPAGE = VERSION = None
EXPECTED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "expected")
FIRST_DATE = datetime.date(1900, 1, 31)
LAST_DATE = datetime.date(2050, 12, 31)


def run(*arguments):
    return subprocess.run([QUORCAL, *arguments], capture_output=True, timeout=120)


def expected(name):
    with open(os.path.join(EXPECTED, name), "rb") as file:
        return file.read()


class TextForms(unittest.TestCase):
    # Each file was checked by eye against the calendar: 2006-10-06 is 八月十五
    # of 丙戌 (狗), 丁酉月 戊辰日, 中秋节 and 老人节; 2006-08-24 opens 闰七月;
    # 2006-02-04 is 立春; 2006-01-28 is 除夕; 2006-10-13 is a Friday the 13th;
    # on 2006-01-30 the lunar year 丙戌 has begun while the stem-branch year is
    # still 乙酉 until 立春.
    CASES = [
        (["2006-10-06"], "day-2006-10-06.txt"),
        (["2006-08-24"], "day-2006-08-24.txt"),
        (["2006-02-04"], "day-2006-02-04.txt"),
        (["2006-01-28"], "day-2006-01-28.txt"),
        (["2006-10-13"], "day-2006-10-13.txt"),
        (["2006-01-30"], "day-2006-01-30.txt"),
        (["1900-01-31"], "day-1900-01-31.txt"),
        (["2050-12-31"], "day-2050-12-31.txt"),
        (["2006-08"], "month-2006-08.txt"),
        (["2006-01"], "month-2006-01.txt"),
        (["--monday", "2006-10"], "month-2006-10-monday.txt"),
        (["1900-01"], "month-1900-01.txt"),
        (["horoscope", "1990-06-15", "14:20"], "horoscope-1990-06-15-1420.txt"),
    ]

    def test_exact_output(self):
        for arguments, name in self.CASES:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                self.assertEqual(result.stdout.decode(), expected(name).decode())

    def test_year_is_its_twelve_months(self):
        months = [run(f"2006-{month:02d}").stdout for month in range(1, 13)]
        self.assertEqual(run("2006").stdout, b"\n".join(months))

    def test_grid_cells_keep_their_columns(self):
        # Every cell is 8 columns and a blank, a Chinese character counting
        # two; no character straddles two cells, and each day has its text.
        def width(character):
            return 1 if ord(character) < 0x1100 else 2

        def cells(line):
            found, cell, used = [], "", 0
            for character in line:
                cell, used = cell + character, used + width(character)
                self.assertLessEqual(used, 9, line)
                if used == 9:
                    self.assertTrue(cell.endswith(" "), line)
                    found, cell, used = found + [cell.strip()], "", 0
            return found + ([cell.strip()] if cell else [])

        for month in ["2006-09", "2006-12", "1901-10"]:
            lines = run(month).stdout.decode().splitlines()
            self.assertEqual(len(cells(lines[1])), 7)
            for numbers, texts in zip(lines[2::2], lines[3::2]):
                day_cells, text_cells = cells(numbers), cells(texts)
                self.assertEqual([bool(c) for c in day_cells], [bool(c) for c in text_cells], (numbers, texts))

    def test_current_month_without_argument(self):
        for _ in range(2):  # once more if the month turned between the calls
            month = datetime.date.today().strftime("%Y-%m")
            bare, explicit = run(), run(month)
            if datetime.date.today().strftime("%Y-%m") == month:
                break
        self.assertEqual(bare.returncode, 0, bare.stderr)
        self.assertEqual(bare.stdout, explicit.stdout)
        self.assertNotIn(b"\x1b", bare.stdout)

    def test_today_in_reverse_video_on_a_terminal(self):
        pid, fd = pty.fork()
        if pid == 0:
            os.execv(QUORCAL, [QUORCAL])
        output = b""
        while True:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            output += chunk
        os.waitpid(pid, 0)
        text = output.decode().replace("\r\n", "\n")
        highlighted = re.findall(r"\x1b\[7m(.*?)\x1b\[0m", text)
        self.assertEqual(len(highlighted), 2, text)  # the day and the text under it
        self.assertEqual(int(highlighted[0]), datetime.date.today().day)
        plain = re.sub(r"\x1b\[[0-9]*m", "", text)
        self.assertEqual([line.rstrip() for line in plain.splitlines()],
                         run().stdout.decode().splitlines())


class GbkEncoding(unittest.TestCase):
    def test_same_text_in_gbk(self):
        # (The middle dot of 九·一八 is two columns in GBK, one in UTF-8, so
        # grids are compared in a month without it.)
        for arguments in [["2006-10-13"], ["2006-10"], ["horoscope", "1990-06-15", "14:20"]]:
            with self.subTest(arguments=arguments):
                utf8 = run(*arguments).stdout
                gbk = run("--encoding", "gbk", *arguments)
                self.assertEqual(gbk.returncode, 0, gbk.stderr)
                self.assertEqual(gbk.stdout.decode("gbk"), utf8.decode())

    def test_library_bytes_unchanged(self):
        # 九·一八事变纪念日 holds the GBK middle dot A1 A4, which a round trip
        # through Unicode could change.
        day = run("--encoding", "gbk", "2006-09-18").stdout
        self.assertIn("九·一八事变纪念日".encode("gbk"), day)
        self.assertIn(b"\xa1\xa4", day)
        grid = run("--encoding", "gbk", "2006-09").stdout
        self.assertIn(b"\xbe\xc5\xa1\xa4\xd2\xbb\xb0\xcb ", grid)  # 九·一八 cut to 8 columns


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

    def test_day(self):
        day = self.load("2006-10-06")
        self.assertEqual({name: type(value) for name, value in day.items()}, self.DAY_FIELDS)
        self.assertEqual(day, {
            "date": "2006-10-06", "year": 2006, "month": 10, "day": 6, "weekdayText": "五",
            "lunarYear": 2006, "lunarMonth": 8, "lunarDay": 15, "monthIsLeap": False, "lunarDateText": "八月十五",
            "lunarYearName": "丙戌", "yearName": "丙戌", "monthName": "丁酉", "dayName": "戊辰",
            "animalName": "狗", "solarTermText": "", "lunarFestivalText": "中秋节", "festivalText": "老人节 ",
            "festivals": ["老人节"], "yearIsLeap": False, "leapMonthOfYear": 7, "lunarMonthLength": 30})

    def test_leap_month_and_festival_list(self):
        leap = self.load("2006-08-24")
        self.assertEqual((leap["lunarMonth"], leap["lunarDay"], leap["monthIsLeap"], leap["lunarDateText"]),
                         (7, 1, True, "闰七月初一"))
        friday = self.load("2006-10-13")
        self.assertEqual(friday["festivals"], ["世界保健日", "国际教师节", "黑色星期五"])

    def test_month_and_year(self):
        month = self.load("2006-02")
        self.assertEqual([day["date"] for day in month], [f"2006-02-{d:02d}" for d in range(1, 29)])
        self.assertEqual(self.load("1900-01"), [self.load("1900-01-31")])
        year = self.load("2006")
        self.assertEqual(year["year"], 2006)
        self.assertEqual(year["months"], [self.load(f"2006-{m:02d}") for m in range(1, 13)])

    def test_horoscope(self):
        self.assertEqual(self.load("horoscope", "1990-06-15", "14:20"), {
            "date": "1990-06-15", "year": 1990, "month": 6, "day": 15, "hour": 14, "minute": 20,
            "sunSignCn": "双子座", "sunSignEn": "Gemini", "moonSignCn": "双鱼座", "moonSignEn": "Pisces"})

    def test_every_served_day(self):
        # Every year of the range parses; each served day comes once, in
        # order, and its lunar date text agrees with its numbers.
        numerals = "一二三四五六七八九十"
        month_names = ["正月"] + [numerals[m - 1] + "月" for m in range(2, 11)] + ["冬月", "腊月"]
        day_names = (["初" + n for n in numerals] + ["十" + n for n in numerals[:9]] + ["二十"] +
                     ["廿" + n for n in numerals[:9]] + ["三十"])
        date = FIRST_DATE
        for year in range(FIRST_DATE.year, LAST_DATE.year + 1):
            for month in self.load(str(year))["months"]:
                for day in month:
                    self.assertEqual(day["date"], date.isoformat())
                    self.assertEqual(day["lunarDateText"], ("闰" if day["monthIsLeap"] else "") +
                                     month_names[day["lunarMonth"] - 1] + day_names[day["lunarDay"] - 1])
                    self.assertEqual(day["festivals"], day["festivalText"].split())
                    date += datetime.timedelta(days=1)
        self.assertEqual(date, LAST_DATE + datetime.timedelta(days=1))


class BadInput(unittest.TestCase):
    # arguments, words the one line on stderr must hold
    CASES = [
        (["2051-01-01"], ["2051-01-01", "1900-01-31", "2050-12-31"]),
        (["1900-01-30"], ["1900-01-30", "1900-01-31", "2050-12-31"]),
        (["1899-12-31"], ["1899-12-31", "1900-01-31"]),
        (["2006-02-30"], ["2006-02-30", "February 2006 has 28 days", "1900-01-31"]),
        (["2000-02-30"], ["February 2000 has 29 days"]),
        (["2006-04-31"], ["April 2006 has 30 days"]),
        (["2006-13-01"], ["2006-13-01", "01 to 12"]),
        (["2006-00-10"], ["2006-00-10", "01 to 12"]),
        (["2006-10-00"], ["2006-10-00", "31 days"]),
        (["2006-13"], ["2006-13", "01 to 12", "1900-01", "2050-12"]),
        (["2051-01"], ["2051-01", "1900-01", "2050-12"]),
        (["1899"], ["1899", "1900", "2050"]),
        (["20061006"], ["20061006", "YYYY-MM-DD"]),
        (["2006/10/06"], ["2006/10/06", "YYYY-MM-DD", "1900-01-31"]),
        (["2006-10-06x"], ["2006-10-06x", "YYYY-MM-DD"]),
        (["１９９０"], ["YYYY-MM-DD"]),
        ([""], ["YYYY-MM-DD"]),
        (["2006", "2007"], ["2007"]),
        (["--frobnicate"], ["--frobnicate", "--json", "--encoding", "--monday", "--help", "--version"]),
        (["-x", "2006"], ["-x", "--json"]),
        (["--encoding"], ["--encoding", "utf-8", "gbk"]),
        (["--encoding", "latin1", "2006"], ["latin1", "utf-8", "gbk"]),
        (["--json", "--encoding", "gbk", "2006-10-06"], ["gbk", "UTF-8"]),
        (["horoscope", "1990-06-15", "25:00"], ["25:00", "00 to 23"]),
        (["horoscope", "1990-06-15", "14:60"], ["14:60", "00 to 59"]),
        (["horoscope", "1990-06-15", "1420"], ["1420", "HH:MM", "00:00", "23:59"]),
        (["horoscope", "1990-02-30", "10:00"], ["1990-02-30", "February 1990 has 28 days"]),
        (["horoscope", "2051-01-01", "10:00"], ["2051-01-01", "1900-01-31", "2050-12-31"]),
        (["horoscope", "1990-06-15"], ["YYYY-MM-DD HH:MM"]),
        (["horoscope", "1990-06", "10:00"], ["1990-06", "YYYY-MM-DD"]),
        (["horoscope", "1990-06-15", "10:00", "x"], ["YYYY-MM-DD HH:MM"]),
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


class HelpAndVersion(unittest.TestCase):
    OPTIONS = ["--json", "--encoding", "--monday", "--help", "--version", "horoscope"]

    def test_version(self):
        for option in ["--version", "-V"]:
            result = run(option)
            self.assertEqual((result.returncode, result.stdout), (0, f"quorcal {VERSION}\n".encode()))

    def test_help_and_manual_page_describe_every_option(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(run("-h").stdout, result.stdout)
        with open(MANPAGE, encoding="utf-8") as file:
            manual = file.read().replace("\\-", "-")
        for text in [result.stdout.decode(), manual]:
            for word in self.OPTIONS + ["1900-01-31", "2050-12-31", "正月", "冬月", "腊月", "EXIT STATUS"]:
                self.assertIn(word, text)
        self.assertNotIn("@", manual)


if __name__ == "__main__":
    QUORCAL, MANPAGE, VERSION = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
