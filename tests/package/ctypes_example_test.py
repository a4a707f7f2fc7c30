#!/usr/bin/env python3
"""Runs examples/calendar_ctypes.py against the built library.

    python3 ctypes_example_test.py LIBCALENDAR CALENDAR_H EXAMPLES_DIR
"""
import contextlib
import io
import re
import sys
import unittest

LIBRARY = HEADER = None


class CtypesExample(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import calendar_ctypes
        cls.example = calendar_ctypes
        cls.library = calendar_ctypes.load(LIBRARY)

    def test_buffer_sizes_are_those_of_the_header(self):
        with open(HEADER) as file:
            sizes = dict(re.findall(r"#define QUOR_(\w+_SIZE) (\d+)", file.read()))
        self.assertEqual(len(sizes), 8)
        for name, size in sizes.items():
            self.assertEqual(getattr(self.example, name), int(size), name)

    def test_report_of_a_day(self):
        report = self.example.calendar(self.library, 2006, 10, 6)
        self.assertEqual(report, {
            "weekdayText": "五", "yearName": "丙戌", "monthName": "丁酉", "dayName": "戊辰", "animalName": "狗",
            "lunarFestivalText": "中秋节", "festivalText": "老人节 ", "solarTermText": "", "lunarYear": 2006,
            "lunarMonth": 8, "lunarDay": 15, "leapMonthOfYear": 7, "lunarMonthLength": 30, "yearIsLeap": False,
            "monthIsLeap": False})
        self.assertEqual(self.example.calendar(self.library, 1900, 1, 30)["lunarYear"], 0)

    def test_program_output(self):
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            status = self.example.main(["calendar_ctypes.py", LIBRARY, "2006-08-24"])
        self.assertEqual(status, 0)
        self.assertEqual(output.getvalue(),
                         "2006-08-24 星期四: lunar 2006 闰7/1, 丙戌年 丙申月 乙酉日, 狗\n"
                         "1990-06-15 14:20: sun 双子座 Gemini, moon 双鱼座 Pisces\n"
                         "lunar year 2033 (true calendar): 癸丑牛, 正月29 二月30 三月29 四月29 五月30 六月29 七月30 "
                         "八月29 九月30 十月30 冬月30 闰冬月29 腊月30\n")

    def test_lunar_year_of_the_true_calendar(self):
        year = self.example.lunar_year(self.library, 2033)
        self.assertEqual(year["months"][11], ("闰冬月", 29, "2033-12-22"))
        self.assertEqual(len(year["months"]), 13)
        self.assertIsNone(self.example.lunar_year(self.library, 2301))
        with contextlib.redirect_stderr(io.StringIO()):
            self.assertEqual(self.example.main(["calendar_ctypes.py", LIBRARY, "2051-01-01"]), 2)

    def test_program_errors_are_one_line_and_status_2(self):
        for arguments, message in [
                ([LIBRARY, "2006-02-30"], "2006-02-30 is not a date from 1900-01-31 to 2050-12-31\n"),
                (["/nonexistent/libCalendar.so", "2006-10-06"], "calendar_ctypes.py: cannot load libCalendar.so ("),
                ([LIBRARY, LIBRARY, "2006-10-06"], "usage: calendar_ctypes.py [path/to/libCalendar.so] [YYYY-MM-DD]\n")]:
            error = io.StringIO()
            with contextlib.redirect_stderr(error), contextlib.redirect_stdout(io.StringIO()) as output:
                self.assertEqual(self.example.main(["calendar_ctypes.py"] + arguments), 2, arguments)
            self.assertTrue(error.getvalue().startswith(message), error.getvalue())
            self.assertEqual(error.getvalue().count("\n"), 1)
            self.assertEqual(output.getvalue(), "")


if __name__ == "__main__":
    LIBRARY, HEADER = sys.argv[1:3]
    sys.path.insert(0, sys.argv[3])
    unittest.main(argv=[sys.argv[0]], verbosity=2)
