#!/usr/bin/env python3
"""quorcal workdays and quorcal blocks, run through the built binary.

    python3 workdays_test.py QUORCAL [unittest arguments]
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

QUORCAL = None


def run(*arguments):
    return subprocess.run([QUORCAL, *arguments], capture_output=True, timeout=60)


def answer(*arguments):
    result = run(*arguments)
    assert result.returncode == 0, (arguments, result.stderr.decode())
    return result.stdout.decode()


class Answers(unittest.TestCase):
    def test_the_notices_answers(self):
        cases = [
            (["workdays", "2026-02-10", "+5"], "2026-02-24 二  （2026-02-10后第5个工作日）\n"),
            (["workdays", "2026-02-24", "-1"], "2026-02-14 六  （2026-02-24前第1个工作日）\n"),
            (["--exchanges", "workdays", "2026-02-13", "+1"], "2026-02-24 二  （2026-02-13后第1个交易日）\n"),
            (["workdays", "2026-02"], "2026-02-01 至 2026-02-28（含首尾）共28天：工作日16天，休息12天（其中节假日9天）\n"),
            (["workdays", "2026"], "2026-01-01 至 2026-12-31（含首尾）共365天：工作日248天，休息117天（其中节假日33天）\n"),
            (["workdays", "2026-02-15", "2026-02-23"],
             "2026-02-15 至 2026-02-23（含首尾）共9天：工作日0天，休息9天（其中节假日9天）\n"),
            (["workdays", "2026-02-15"], "2026-02-15 日  休息\n假期      春节 2月15日–23日 9天 · 2月14日、28日上班\n"
                                         "下一个工作日  2026-02-24 二\n上一个工作日  2026-02-14 六\n"),
            (["workdays", "2026-03-02"], "2026-03-02 一  工作日\n下一个工作日  2026-03-03 二\n上一个工作日  2026-02-28 六\n"
                                         "下一个假期  清明节 4月4日–6日 3天（还有33天）\n"),
        ]
        for arguments, expected in cases:
            with self.subTest(arguments=arguments):
                self.assertEqual(answer(*arguments), expected)

    def test_blocks_of_a_year(self):
        self.assertEqual(answer("blocks", "2026"), "\n".join([
            "2026年假期",
            "元旦 1月1日–3日 3天 · 1月4日上班",
            "春节 2月15日–23日 9天 · 2月14日、28日上班",
            "清明节 4月4日–6日 3天",
            "劳动节 5月1日–5日 5天 · 5月9日上班",
            "端午节 6月19日–21日 3天",
            "中秋节 9月25日–27日 3天",
            "国庆节 10月1日–7日 7天 · 9月20日、10月10日上班", ""]))
        self.assertEqual(answer("blocks", "2019").splitlines()[1], "元旦 2018年12月30日–1月1日 3天 · 2018年12月29日上班")
        self.assertEqual(answer("blocks", "2023").splitlines()[6], "中秋节、国庆节 9月29日–10月6日 8天 · 10月7日、8日上班")
        provisional = answer("blocks", "2027").splitlines()
        self.assertEqual(provisional[0], "2027年假期  （按放假办法推算，尚无通知）")
        self.assertEqual(provisional[4], "劳动节 5月1日–4日 4天")  # Saturday and Sunday made up on 5-03, 5-04

    def test_grids_mark_every_day_of_a_block(self):
        # "清明节：4月5日放假，与周末连休": the weekend is 休 in the grid, and a weekend in the day's kind.
        grid = answer("2019-04")
        for day in ("5休", "6休", "7休", "28班"):
            self.assertIn(day, grid)
        self.assertNotIn("13休", grid)
        self.assertIn("2019-04-06 六  休息\n假期      清明节 4月5日–7日 3天", answer("workdays", "2019-04-06"))
        self.assertIn('"dayKind":{"kind":"周末"', answer("--json", "2019-04-06"))

    def test_the_holidays_view_begins_with_the_blocks(self):
        view = answer("holidays", "2026").splitlines()
        self.assertEqual(view[4], "春节 2月15日–23日 9天 · 2月14日、28日上班")
        self.assertEqual(view[10], "")
        self.assertEqual(view[11], "2026-01-01 四  元旦            法定节假日")

    def test_help(self):
        self.assertTrue(answer("workdays", "--help").startswith("usage: quorcal [--json] [--exchanges]"))
        self.assertIn("quorcal blocks YYYY", answer("blocks", "--help"))
        self.assertEqual(answer("help", "workdays"), answer("workdays", "--help"))
        self.assertIn("交易日242天", answer("--exchanges", "workdays", "2026"))

    def test_json(self):
        self.assertEqual(json.loads(answer("--json", "workdays", "2026-02-10", "+5")),
                         {"from": "2026-02-10", "count": 5, "calendar": "offices", "date": "2026-02-24"})
        counts = json.loads(answer("--json", "--exchanges", "workdays", "2026-02"))
        self.assertEqual((counts["calendar"], counts["workingDays"], counts["days"]), ("exchanges", 14, 28))
        day = json.loads(answer("--json", "workdays", "2026-02-20"))
        self.assertFalse(day["isWorkingDay"])
        self.assertEqual(day["block"]["makeUpDays"], ["2026-02-14", "2026-02-28"])
        self.assertEqual(day["block"]["notice"]["title"], "国务院办公厅关于2026年部分节假日安排的通知")
        blocks = json.loads(answer("--json", "blocks", "2027"))["blocks"]
        self.assertTrue(all(block["provisional"] and block["notice"] is None for block in blocks))
        self.assertTrue(all(block["sourceNote"] == "按放假办法推算，尚无通知" for block in blocks))
        past = json.loads(answer("--json", "blocks", "1990"))["blocks"]
        self.assertTrue(all(block["sourceNote"] == "按当时放假办法推算" for block in past))
        self.assertEqual(day["block"]["sourceNote"], "")
        self.assertEqual([block["length"] for block in blocks], [3, 6, 3, 4, 1, 1, 5])

    def test_a_schedule_file(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8") as file:
            file.write("notice 2027 国务院办公厅关于2027年部分节假日安排的通知\nurl https://example.org/2027\n"
                       "2027-02-05..2027-02-08 holiday 春节\n2027-02-09..2027-02-11 rest 春节\n2027-02-20 work 春节\n")
        try:
            # The file arranges 2027 whole: its one block, not the regulation's.
            self.assertEqual(answer("--holidays", file.name, "blocks", "2027"), "2027年假期\n春节 2月5日–11日 7天 · 2月20日上班\n")
            self.assertEqual(answer("--holidays", file.name, "workdays", "2027-02-04", "+1"),
                             "2027-02-12 五  （2027-02-04后第1个工作日）\n")
        finally:
            os.unlink(file.name)


class BadInput(unittest.TestCase):
    def test_an_error_and_nothing_else(self):
        cases = [
            (["workdays", "2026-02-30"], "no such date: '2026-02-30'"),
            (["workdays", "2026-2-3"], "not a date, month or year"),
            (["workdays", "1900-01-30", "+1"], "outside the served days 1900-01-31 .. 2300-12-31"),
            (["workdays", "2300-12-31", "+1"], "the answer lies outside the served days"),
            (["workdays", "2026-02-10", "2026-02-01"], "the last day 2026-02-01 is before the first 2026-02-10"),
            (["workdays", "2026-13"], "no such month"),
            (["workdays", "2026-02-10", "+5x"], "not a date (YYYY-MM-DD): '+5x'"),
            (["workdays"], "workdays takes one or two operands"),
            (["workdays", "2026-02-10", "+5", "+6"], "workdays takes one or two operands"),
            (["blocks", "2026-02"], "blocks takes a year"),
            (["blocks", "2301"], "outside the served years 1900 .. 2300"),
            (["--exchanges", "blocks", "2026"], "--exchanges does not apply to blocks"),
            (["workdays", "--classic", "2026"], "the option '--classic' does not apply to workdays"),
            (["--holidays", "/nonexistent/holidays.txt", "workdays", "2026"], "the file cannot be read"),
            (["workdays", "--help", "2026"], "--help stands alone"),
            (["--json", "workdays", "--json", "2026"], "--json is given twice"),
            (["--exchanges", "--exchanges", "workdays", "2026"], "--exchanges is given twice"),
            (["workday", "2026"], "did you mean 'workdays'?"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn(message, result.stderr.decode())


if __name__ == "__main__":
    QUORCAL = sys.argv.pop(1)
    unittest.main()
