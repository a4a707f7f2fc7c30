#!/usr/bin/env python3
"""quorcal ics and quorcal anniversaries, through the built binary: the files
read by three independent iCalendar readers (Debian's python3-icalendar and
python3-recurring-ical-events, npm's ical.js), imported into two calendar
programs (calcurse and khal), the
anniversary rules on the command line, the days-off feed, and bad input.

    python3 ics_test.py QUORCAL ICALJS_DIR [unittest arguments]

ICALJS_DIR holds occurrences.mjs with ical.js installed beside it.
"""
import datetime
import json
import os
import re
import stat
import subprocess
import sys
import tempfile
import unittest
import zoneinfo

import icalendar
import recurring_ical_events

QUORCAL = ICALJS = None

# 八月十五 of lunar 2026 .. 2030, read from lunar-javascript's months
# (tests/fixtures/lunar_month_starts.txt): the eighth month begins 2026-09-11,
# 2027-09-01, 2028-09-19, 2029-09-08, 2030-08-29.
MID_AUTUMN_2026_2030 = ["2026-09-25", "2027-09-15", "2028-10-03", "2029-09-22", "2030-09-12"]


def run(*arguments, epoch="1767225600"):
    env = dict(os.environ, SOURCE_DATE_EPOCH=epoch)
    return subprocess.run([QUORCAL, *arguments], capture_output=True, timeout=120, env=env)


def ics(*arguments, **kwargs):
    result = run("ics", *arguments, **kwargs)
    if result.returncode != 0:
        raise AssertionError(f"quorcal ics {' '.join(arguments)}: {result.stderr.decode()}")
    return result.stdout


def written(directory, name, data):
    path = os.path.join(directory, name)
    with open(path, "wb") as file:
        file.write(data)
    return path


def day_of(value):
    """The date of an all-day DTSTART, RDATE or RECURRENCE-ID value."""
    return value.isoformat() if isinstance(value, datetime.date) and not isinstance(value, datetime.datetime) else None


def python_occurrences(data):
    """(start, summary) of every occurrence python3-icalendar reads: DTSTART
    and RDATEs of each series, less EXDATEs, with each RECURRENCE-ID instance
    in place of the day it names. The RSCALE rule is not expanded (the
    library cannot); the listed days must be all of them."""
    calendar = icalendar.Calendar.from_ical(data)
    series, instances = {}, {}
    for event in calendar.walk("VEVENT"):
        uid = str(event["UID"])
        start = event.decoded("DTSTART")
        if "RECURRENCE-ID" in event:
            instances[(uid, day_of(event.decoded("RECURRENCE-ID")))] = (start, str(event["SUMMARY"]))
            continue
        days = [start]
        for name in ("RDATE",):
            for entry in event.get(name, []) if isinstance(event.get(name), list) else [event.get(name)] if name in event else []:
                days += [value.dt for value in entry.dts]
        excluded = set()
        for entry in event.get("EXDATE", []) if isinstance(event.get("EXDATE"), list) else [event.get("EXDATE")] if "EXDATE" in event else []:
            excluded |= {value.dt for value in entry.dts}
        series[uid] = ([day for day in days if day not in excluded], str(event["SUMMARY"]))
    found = []
    for uid, (days, summary) in series.items():
        for day in dict.fromkeys(days):  # a day listed twice counts once
            found.append(instances.pop((uid, day_of(day)), (day, summary)))
    assert not instances, f"instances of no series day: {instances}"
    return sorted((start.isoformat() if day_of(start) else start.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ"), summary)
                  for start, summary in found)


def icaljs_occurrences(path, each_day=False):
    result = subprocess.run(["node", os.path.join(ICALJS, "occurrences.mjs"), path] + (["--days"] if each_day else []),
                            capture_output=True, timeout=120)
    if result.returncode != 0:
        raise AssertionError(result.stderr.decode())
    return sorted(tuple(json.loads(line)) for line in result.stdout.decode().splitlines())


def recurring_occurrences(data, first_year, last_year):
    """(start, summary) of every occurrence python3-recurring-ical-events
    expands between the years, as python_occurrences gives them; an all-day
    event of several days once, on its first day."""
    calendar = icalendar.Calendar.from_ical(data)
    events = recurring_ical_events.of(calendar).between(datetime.date(first_year, 1, 1), datetime.date(last_year + 1, 1, 1))
    return sorted((start.isoformat() if day_of(start) else start.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ"),
                   str(event["SUMMARY"])) for event in events for start in [event.decoded("DTSTART")])


def python_days(data):
    """(day, summary) of every day each all-day event covers, DTSTART up to
    the exclusive DTEND, as python3-icalendar reads them (events without a
    rule, as the days-off feed writes them)."""
    found = []
    for event in icalendar.Calendar.from_ical(data).walk("VEVENT"):
        day, end = event.decoded("DTSTART"), event.decoded("DTEND")
        assert day_of(day) and day_of(end) and day < end, event
        while day < end:
            found.append((day.isoformat(), str(event["SUMMARY"])))
            day += datetime.timedelta(days=1)
    return sorted(found)


def day_range(first, last):
    day, end = datetime.date.fromisoformat(first), datetime.date.fromisoformat(last)
    days = []
    while day <= end:
        days.append(day.isoformat())
        day += datetime.timedelta(days=1)
    return days


def library_terms(years):
    """The terms' UTC instants as quorcal terms gives them."""
    found = []
    for year in years:
        terms = json.loads(run("--json", "--utc", "terms", str(year)).stdout)["terms"]
        found += [(datetime.datetime.fromtimestamp(term["utcSeconds"], datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ"), term["name"]) for term in terms]
    return sorted(found)


class WellFormed(unittest.TestCase):
    """CRLF, folding, all-day events, UIDs, calendar name, time zones."""

    def test_lines_end_in_crlf_and_fold_at_75_octets_between_characters(self):
        title = "外婆的生日，全家团聚；记得订蛋糕\\和鲜花" * 3  # 57 characters of three octets, and , ; \ to escape
        data = ics("--lunar", "1940-01-15", "--title", title, "--years", "2026..2028", "--name", title)
        self.assertTrue(data.endswith(b"\r\n"))
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
        lines = data.split(b"\r\n")[:-1]
        for line in lines:
            self.assertLessEqual(len(line), 75, line)
            line.decode("utf-8")  # a fold never cuts a character
        self.assertTrue(any(line.startswith(b" ") for line in lines), "the long title is folded")
        calendar = icalendar.Calendar.from_ical(data)
        self.assertEqual(str(calendar["X-WR-CALNAME"]), title)
        self.assertEqual({str(event["SUMMARY"]) for event in calendar.walk("VEVENT")}, {title})

    def test_all_day_events_end_the_next_day_and_uids_are_unique_and_stable(self):
        arguments = ("--lunar", "1990-08-15", "--title", "妈妈生日", "--years", "2026..2030", "--terms", "--festivals")
        first = icalendar.Calendar.from_ical(ics(*arguments, epoch="1767225600"))
        again = icalendar.Calendar.from_ical(ics(*arguments, epoch="1798761600"))
        keys = [(str(e["UID"]), str(e.get("RECURRENCE-ID").to_ical()) if "RECURRENCE-ID" in e else "") for e in first.walk("VEVENT")]
        self.assertEqual(len(keys), len(set(keys)), "each event is named once")
        self.assertEqual(keys, [(str(e["UID"]), str(e.get("RECURRENCE-ID").to_ical()) if "RECURRENCE-ID" in e else "") for e in again.walk("VEVENT")])
        self.assertNotEqual(first.walk("VEVENT")[0]["DTSTAMP"].to_ical(), again.walk("VEVENT")[0]["DTSTAMP"].to_ical())
        for event in first.walk("VEVENT"):
            start = event.decoded("DTSTART")
            if day_of(start):
                self.assertEqual(event["DTSTART"].params.get("VALUE"), "DATE")
                self.assertEqual(event.decoded("DTEND"), start + datetime.timedelta(days=1), event["SUMMARY"])
            else:
                self.assertNotIn("DTEND", event)  # a term is a moment

    def test_every_zone_used_has_its_vtimezone_and_the_times_are_the_terms_instants(self):
        # Summer time in China: 1945 (all year until 09-01) and 1986 .. 1991.
        for zone, years in (("Asia/Shanghai", ["1945", "1986", "1991", "2025"]), ("+05:30", ["2025"]), ("UTC", ["2025"])):
            for year in years:
                data = ics("--terms", "--years", year, "--zone", zone)
                calendar = icalendar.Calendar.from_ical(data)
                zones = {str(z["TZID"]) for z in calendar.walk("VTIMEZONE")}
                used = {event["DTSTART"].params.get("TZID") for event in calendar.walk("VEVENT")} - {None}
                self.assertEqual(used, zones, f"{zone} {year}")
                # The local times as the time zone database reads them.
                tz = zoneinfo.ZoneInfo("Asia/Shanghai") if zone == "Asia/Shanghai" else None
                found = []
                for event in calendar.walk("VEVENT"):
                    local = datetime.datetime.strptime(event["DTSTART"].to_ical().decode().rstrip("Z"), "%Y%m%dT%H%M%S")
                    if zone == "UTC":
                        instant = local.replace(tzinfo=datetime.timezone.utc)
                    elif tz is not None:
                        instant = local.replace(tzinfo=tz)
                    else:
                        instant = local.replace(tzinfo=datetime.timezone(datetime.timedelta(hours=5, minutes=30)))
                    found.append((instant.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ"), str(event["SUMMARY"])))
                self.assertEqual(sorted(found), library_terms([int(year)]), f"{zone} {year}")


class LunarRule(unittest.TestCase):
    """With --rscale, the RSCALE rule where one rule says the days from the
    first, else none; it stops before the lunar date's first return to
    DTSTART's Gregorian day (1990-08-15: 2026-09-25, again 2045-09-25).
    Without it (the default), no rule at all."""

    CASES = [
        (["--lunar", "1990-08-15", "--years", "2026..2075"], "RSCALE=CHINESE;FREQ=YEARLY;UNTIL=20441005"),
        (["--lunar", "2023-08-30", "--years", "2024..2030"], "RSCALE=CHINESE;FREQ=YEARLY;SKIP=BACKWARD;UNTIL=20300926"),
        (["--lunar", "2023-08-30", "--day30", "skip", "--years", "2024..2030"], "RSCALE=CHINESE;FREQ=YEARLY;UNTIL=20291007"),
        (["--lunar", "2023-08-30", "--day30", "next", "--years", "2025..2030"], None),  # 2025's day is moved
        (["--lunar", "2020-04-08", "--leap", "--leap-month", "leap", "--years", "2020..2030"],
         "RSCALE=CHINESE;FREQ=YEARLY;SKIP=BACKWARD;UNTIL=20300509"),
        (["--lunar", "2020-04-08", "--leap", "--leap-month", "leap", "--years", "2021..2030"], None),
        (["--lunar", "2020-04-08", "--leap", "--leap-month", "both", "--years", "2020..2030"], None),
        (["--lunar", "2021-12-29", "--years", "2022..2030"], "RSCALE=CHINESE;FREQ=YEARLY;SKIP=BACKWARD;UNTIL=20310122"),
        (["--lunar", "2021-12-29", "--years", "2024..2030"], None),  # 除夕 of lunar 2024 is 腊月廿九
    ]

    def test_rule_by_case(self):
        for arguments, rule in self.CASES:
            with self.subTest(arguments=arguments):
                unfolded = ics(*arguments, "--rscale").decode().replace("\r\n ", "")
                self.assertEqual(re.findall(r"^RRULE:(.*)\r$", unfolded, re.M), [rule] if rule else [])
                self.assertNotIn(b"RRULE", ics(*arguments))


class IndependentReaders(unittest.TestCase):
    """python3-icalendar and ical.js find every event on its day."""

    def check_both(self, data, expected):
        with tempfile.TemporaryDirectory() as directory:
            path = written(directory, "calendar.ics", data)
            self.assertEqual(python_occurrences(data), sorted(expected), "python3-icalendar")
            self.assertEqual(icaljs_occurrences(path), sorted(expected), "ical.js")

    def test_anniversary_with_and_without_its_rscale_rule(self):
        expected = [(day, "妈妈生日") for day in MID_AUTUMN_2026_2030]
        with_rule = ics("--lunar", "1990-08-15", "--title", "妈妈生日", "--years", "2026..2030", "--rscale")
        self.assertIn(b"RRULE:RSCALE=CHINESE;FREQ=YEARLY;UNTIL=20300912\r\n", with_rule)
        self.check_both(with_rule, expected)
        without = ics("--lunar", "1990-08-15", "--title", "妈妈生日", "--years", "2026..2030")  # the default
        self.assertNotIn(b"RRULE", without)
        self.check_both(without, expected)
        # Past 2045-09-25, where the date is back on 2026-09-25's Gregorian day.
        days = json.loads(run("--json", "anniversaries", "--lunar", "1990-08-15", "--years", "2026..2075").stdout)
        self.check_both(ics("--lunar", "1990-08-15", "--title", "妈妈生日", "--years", "2026..2075", "--rscale"),
                        [(day["date"], "妈妈生日") for day in days["anniversaries"]])

    def test_the_default_files_in_every_reader_without_options(self):
        # python3-recurring-ical-events (as khal) refuses an RSCALE rule: the
        # default files carry none, and each reader finds every day once.
        days = json.loads(run("--json", "anniversaries", "--lunar", "1990-08-15", "--years", "2026..2075").stdout)
        anniversary = ics("--lunar", "1990-08-15", "--title", "妈妈生日", "--years", "2026..2075")
        expected = [(day["date"], "妈妈生日") for day in days["anniversaries"]]
        self.check_both(anniversary, expected)
        self.assertEqual(recurring_occurrences(anniversary, 2026, 2080), sorted(expected), "recurring-ical-events")
        feed = ics("--terms", "--festivals", "--days-off", "--years", "2026")
        self.assertEqual(recurring_occurrences(feed, 2026, 2026), python_occurrences(feed), "recurring-ical-events")
        self.assertIn(("2026-02-15", "春节 休"), recurring_occurrences(feed, 2026, 2026))
        self.assertIn(("2026-02-03T20:02:08Z", "立春"), recurring_occurrences(feed, 2026, 2026))

    def test_anniversaries_by_each_rule(self):
        # Dates read from lunar-javascript's months: 闰四月 2020 from 05-23,
        # 四月 2021 from 05-12; 除夕 of lunar 2022 .. 2024 is 2023-01-21,
        # 2024-02-09, 2025-01-28; 八月 2024 has 30 days from 09-03, 2025 29 from 09-22.
        cases = [
            (["--lunar", "2020-04-08", "--leap", "--leap-month", "both", "--years", "2020..2021"],
             ["2020-04-30", "2020-05-30", "2021-05-19"]),
            (["--lunar", "2020-04-08", "--leap", "--leap-month", "leap", "--years", "2020..2021"], ["2020-05-30", "2021-05-19"]),
            (["--lunar", "2021-12-29", "--years", "2022..2024"], ["2023-01-21", "2024-02-09", "2025-01-28"]),
            (["--lunar", "2023-08-30", "--years", "2024..2025"], ["2024-10-02", "2025-10-20"]),
            (["--lunar", "2023-08-30", "--day30", "next", "--years", "2024..2025"], ["2024-10-02", "2025-10-21"]),
        ]
        for arguments, days in cases:
            with self.subTest(arguments=arguments):
                self.check_both(ics(*arguments, "--title", "纪念日"), [(day, "纪念日") for day in days])

    def test_terms_and_festivals(self):
        data = ics("--terms", "--festivals", "--years", "2025")
        terms = library_terms([2025])
        festivals = {("2025-01-01", "元旦节"), ("2025-01-28", "除夕"), ("2025-01-29", "春节"), ("2025-05-01", "劳动节"),
                     ("2025-05-31", "端午节"), ("2025-10-01", "国庆节"), ("2025-10-06", "中秋节")}
        for reader, found in (("python3-icalendar", python_occurrences(data)),):
            self.assertEqual([f for f in found if "T" in f[0]], terms, reader)
            self.assertLessEqual(festivals, set(found), reader)
            self.assertNotIn(("2025-02-02", "世界湿地日"), found, "only major festivals by default")
        with tempfile.TemporaryDirectory() as directory:
            found = icaljs_occurrences(written(directory, "feed.ics", data))
        self.assertEqual([f for f in found if "T" in f[0]], terms, "ical.js")
        self.assertLessEqual(festivals, set(found), "ical.js")
        every = python_occurrences(ics("--festivals=all", "--years", "2025"))
        self.assertIn(("2025-02-02", "世界湿地日"), every)
        self.assertEqual([f for f in every if f[1] == "春节"], [("2025-01-29", "春节")], "春节 once, on its first day")


def calcurse_listing(path, days):
    # calcurse shows times in the zone of TZ.
    env = dict(os.environ, TZ="Asia/Shanghai")
    with tempfile.TemporaryDirectory() as directory:
        imported = subprocess.run(["calcurse", "-D", directory, "-i", path], capture_output=True, timeout=120, text=True,
                                  env=env)
        listing = {}
        for day in days:
            us = datetime.date.fromisoformat(day).strftime("%m/%d/%Y")
            listing[day] = subprocess.run(["calcurse", "-D", directory, "-Q", "--from", us, "--to", us],
                                          capture_output=True, timeout=120, text=True, env=env).stdout
        every = subprocess.run(["calcurse", "-D", directory, "-Q", "--from", "01/01/1900", "--days", "200000"],
                               capture_output=True, timeout=120, text=True, env=env).stdout
    return imported.stdout, listing, every


def khal_listing(path, days):
    with tempfile.TemporaryDirectory() as directory:
        os.mkdir(os.path.join(directory, "calendar"))
        config = written(directory, "config", f"""[calendars]
[[main]]
path = {directory}/calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = Asia/Shanghai
default_timezone = Asia/Shanghai
[default]
default_calendar = main
[sqlite]
path = {directory}/khal.db
""".encode())
        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        imported = subprocess.run(["khal", "-c", config, "import", "--batch", path], capture_output=True, timeout=120,
                                  text=True, env=env)
        if imported.returncode != 0:
            raise AssertionError(imported.stderr)
        listing = {day: subprocess.run(["khal", "-c", config, "list", "--format", "{start-date} {start-time} {title}",
                                        day, "1d"], capture_output=True, timeout=120, text=True, env=env).stdout
                   for day in days}
        every = subprocess.run(["khal", "-c", config, "list", "--format", "{start-date} {title}", "1900-01-01", "2301-01-01"],
                               capture_output=True, timeout=120, text=True, env=env).stdout
    return listing, every


class CalendarPrograms(unittest.TestCase):
    """Imported into calcurse and khal, each event is listed on its day and
    on no other; the programs' own listings are printed."""

    def test_calcurse(self):
        with tempfile.TemporaryDirectory() as directory:
            for rule in [[], ["--rscale"]]:  # the default file, and the one with the rule
                anniversary = written(directory, "a.ics", ics("--lunar", "1990-08-15", "--title", "妈妈生日", "--years",
                                                              "2026..2030", *rule))
                report, listing, every = calcurse_listing(anniversary, MID_AUTUMN_2026_2030[:2] + ["2027-09-25"])
                print(f"\ncalcurse -i {rule}: {report.strip()}")
                for day, text in listing.items():
                    print(f"calcurse -Q {day}:\n{text.rstrip()}")
                self.assertIn("妈妈生日", listing["2026-09-25"])
                self.assertIn("妈妈生日", listing["2027-09-15"])
                self.assertNotIn("妈妈生日", listing["2027-09-25"], "the Gregorian misreading is excluded")
                self.assertEqual(every.count("妈妈生日"), 5, every)
                days = re.findall(r"^(\d\d)/(\d\d)/(\d\d):", every, re.M)
                self.assertEqual([f"20{y}-{m}-{d}" for m, d, y in days], MID_AUTUMN_2026_2030)

            feed = written(directory, "t.ics", ics("--terms", "--festivals", "--years", "2025"))
            report, listing, every = calcurse_listing(feed, ["2025-02-03", "2025-10-06"])
            print(f"calcurse -i: {report.strip()}")
            for day, text in listing.items():
                print(f"calcurse -Q {day}:\n{text.rstrip()}")
            self.assertIn("22:10", listing["2025-02-03"])
            self.assertIn("立春", listing["2025-02-03"])
            self.assertIn("中秋节", listing["2025-10-06"])
            self.assertEqual(every.count("立春"), 1)

    def test_khal(self):
        # khal 0.10 serialises each event again with python3-icalendar 4,
        # which fails on any rule part it does not know (RSCALE): the default
        # file, without the rule, is what it takes.
        with tempfile.TemporaryDirectory() as directory:
            anniversary = written(directory, "a.ics", ics("--lunar", "1990-08-15", "--title", "妈妈生日", "--years",
                                                          "2026..2030"))
            listing, every = khal_listing(anniversary, MID_AUTUMN_2026_2030[:2] + ["2027-09-25"])
            for day, text in listing.items():
                print(f"\nkhal list {day} 1d:\n{text.rstrip()}")
            self.assertIn("妈妈生日", listing["2026-09-25"])
            self.assertIn("妈妈生日", listing["2027-09-15"])
            self.assertNotIn("妈妈生日", listing["2027-09-25"])
            self.assertEqual(sorted(re.findall(r"^(\d{4}-\d\d-\d\d) 妈妈生日", every, re.M)), MID_AUTUMN_2026_2030)

            feed = written(directory, "t.ics", ics("--terms", "--festivals", "--years", "2025"))
            listing, every = khal_listing(feed, ["2025-02-03", "2025-10-06"])
            for day, text in listing.items():
                print(f"khal list {day} 1d:\n{text.rstrip()}")
            self.assertIn("2025-02-03 22:10 立春", listing["2025-02-03"])
            self.assertIn("中秋节", listing["2025-10-06"])
            self.assertEqual(every.count("立春"), 1)


# The State Council's notice for 2026 (国办发明电〔2025〕7号): each holiday's
# days off and its make-up working days.
NOTICE_2026 = {
    "元旦": (day_range("2026-01-01", "2026-01-03"), ["2026-01-04"]),
    "春节": (day_range("2026-02-15", "2026-02-23"), ["2026-02-14", "2026-02-28"]),
    "清明节": (day_range("2026-04-04", "2026-04-06"), []),
    "劳动节": (day_range("2026-05-01", "2026-05-05"), ["2026-05-09"]),
    "端午节": (day_range("2026-06-19", "2026-06-21"), []),
    "中秋节": (day_range("2026-09-25", "2026-09-27"), []),
    "国庆节": (day_range("2026-10-01", "2026-10-07"), ["2026-09-20", "2026-10-10"]),
}


class DaysOff(unittest.TestCase):
    """quorcal ics --days-off: a block of days of one holiday, off or worked,
    is one all-day event; both readers and calcurse find every day of the
    year's notice, and no other."""

    def test_2026_as_the_notice_gives_it_in_both_readers(self):
        data = ics("--days-off", "--years", "2026")
        expected = sorted([(day, f"{name} 休") for name, (off, _) in NOTICE_2026.items() for day in off] +
                          [(day, f"{name} 调休上班") for name, (_, work) in NOTICE_2026.items() for day in work])
        self.assertEqual(python_days(data), expected, "python3-icalendar")
        with tempfile.TemporaryDirectory() as directory:
            self.assertEqual(icaljs_occurrences(written(directory, "days-off.ics", data), each_day=True), expected, "ical.js")
        calendar = icalendar.Calendar.from_ical(data)
        spring = [e for e in calendar.walk("VEVENT") if str(e["SUMMARY"]) == "春节 休"]
        self.assertEqual([(e.decoded("DTSTART").isoformat(), e.decoded("DTEND").isoformat()) for e in spring],
                         [("2026-02-15", "2026-02-24")], "one event, DTEND the day after the last")
        description = str(spring[0]["DESCRIPTION"])
        self.assertIn("2月16日—2月19日 法定节假日", description)  # 除夕 and 初一..初三 under the 2024 regulation
        self.assertIn("2月20日—2月23日 调休休息日", description)
        self.assertIn("国务院办公厅关于2026年部分节假日安排的通知", description)
        self.assertNotIn("STATUS", spring[0])

    def test_provisional_years_uids_and_blocks_across_the_new_year(self):
        later = icalendar.Calendar.from_ical(ics("--days-off", "--years", "2030"))
        events = later.walk("VEVENT")
        self.assertTrue(events)
        for event in events:
            self.assertTrue(str(event["DESCRIPTION"]).startswith("（按放假办法推算，尚无通知）"), event["SUMMARY"])
            self.assertEqual(str(event["STATUS"]), "TENTATIVE")
        # 2023's 元旦: 2022-12-31 .. 2023-01-02 off, the same event from either year.
        years = {}
        for year in ("2022", "2023", "2022..2023"):
            calendar = icalendar.Calendar.from_ical(ics("--days-off", "--years", year, epoch=year[:4] + "0"))
            uids = [str(e["UID"]) for e in calendar.walk("VEVENT")]
            self.assertEqual(len(uids), len(set(uids)), year)
            years[year] = {str(e["UID"]): (e.decoded("DTSTART").isoformat(), e.decoded("DTEND").isoformat(), str(e["SUMMARY"]))
                           for e in calendar.walk("VEVENT")}
        shared = {uid: event for uid, event in years["2022"].items() if uid in years["2023"]}
        self.assertEqual(list(shared.values()), [("2022-12-31", "2023-01-03", "元旦 休")])
        self.assertEqual(years["2022"] | years["2023"], years["2022..2023"])
        # Before the first regulation no day is a holiday: an empty calendar, not an error.
        self.assertEqual(icalendar.Calendar.from_ical(ics("--days-off", "--years", "1930")).walk("VEVENT"), [])

    def test_a_schedule_file_of_the_callers(self):
        schedule = ("notice 2027 国务院办公厅关于2027年部分节假日安排的通知\nurl https://example.org/2027\n"
                    "2027-02-05..2027-02-08 holiday 春节\n2027-02-09..2027-02-11 rest 春节\n2027-02-20 work 春节\n")
        with tempfile.TemporaryDirectory() as directory:
            path = written(directory, "holidays.txt", schedule.encode())
            data = ics("--days-off", "--holidays", path, "--years", "2027")
            found = [day for day in python_days(data) if day[1].startswith("春节")]
            self.assertEqual(found, [(day, "春节 休") for day in day_range("2027-02-05", "2027-02-11")] + [("2027-02-20", "春节 调休上班")])
            self.assertIn("https://example.org/2027", data.decode().replace("\r\n ", ""))
            # Before the command, as quorcal's other views take it.
            self.assertEqual(run("--holidays", path, "ics", "--days-off", "--years", "2027").stdout, data)
            bad = written(directory, "bad.txt", schedule.replace("holiday 春节", "holiday 元宵节").encode())
            output = os.path.join(directory, "feed.ics")
            result = run("ics", "--days-off", "--holidays", bad, "--years", "2027", "-o", output)
            self.assertEqual(result.returncode, 2)
            self.assertIn(":3: an unknown holiday", result.stderr.decode())
            self.assertFalse(os.path.exists(output))

    def test_calcurse_lists_the_spring_festival(self):
        with tempfile.TemporaryDirectory() as directory:
            feed = written(directory, "d.ics", ics("--days-off", "--years", "2026"))
            days = ["2026-02-13", "2026-02-14", "2026-02-15", "2026-02-23", "2026-02-24", "2026-02-28"]
            report, listing, every = calcurse_listing(feed, days)
            print(f"\ncalcurse -i: {report.strip()}")
            for day, text in listing.items():
                print(f"calcurse -Q {day}:\n{text.rstrip()}")
            self.assertEqual({day: ("春节 休" in text, "春节 调休上班" in text) for day, text in listing.items()},
                             {"2026-02-13": (False, False), "2026-02-14": (False, True), "2026-02-15": (True, False),
                              "2026-02-23": (True, False), "2026-02-24": (False, False), "2026-02-28": (False, True)})
            self.assertEqual(every.count("春节 休"), 9, every)
            self.assertEqual(every.count(" 休\n") + every.count(" 调休上班\n"),
                             sum(len(off) + len(work) for off, work in NOTICE_2026.values()))


class BadInput(unittest.TestCase):
    """Each gives one line on stderr, exit status 2, and no file: an existing
    one is left as it was."""

    CASES = [
        (["--lunar", "2030-08-30", "--years", "2030..2031"], "does not exist: month 8 of lunar year 2030 has 29 days"),
        (["--lunar", "2030-08-01", "--leap", "--years", "2030..2031"], "has no leap month 8"),
        (["--lunar", "1990-08-15", "--years", "2026..2025"], "the first year comes after the last"),
        (["--lunar", "1990-08-15", "--years", "2290..2301"], "outside the calendar"),
        (["--lunar", "1990-12-20", "--years", "2290..2300"], "runs outside the calendar"),  # 2300's falls in 2301
        (["--lunar", "1990-08-15", "--title", "妈妈\x07生日", "--years", "2026..2027"], "without control characters"),
        (["--lunar", "1990-08-15", "--title", "line\nbreak", "--years", "2026..2027"], "'line\\nbreak'"),
        (["--lunar", "1990-08-15", "--day30", "next", "--years", "2026..2027"], "the date is not a 30th"),
        (["--lunar", "1990-08-15", "--leap-month", "leap", "--years", "2026..2027"], "(--leap)"),
        (["--lunar", "1990-08-15", "--years", "2026"] + ["--zone", "UTC"], "--zone does not apply"),
        (["--terms", "--zone", "Mars/Olympus", "--years", "2026"], "--zone 'Mars/Olympus'"),
        (["--lunar", "1990-08-15"], "needs --years"),
        (["--years", "2026"], "needs something to write"),
        (["--days-off", "--years", "2301"], "outside the calendar"),
        (["--days-off", "--years", "2027..2026"], "the first year comes after the last"),
        (["--days-off", "--years", "26"], "years of four digits"),
        (["--terms", "--holidays", "/nonexistent", "--years", "2026"], "--holidays does not apply"),
        (["--days-off", "--holidays", "/nonexistent/holidays.txt", "--years", "2026"], "the file cannot be read"),
        (["--days-off", "--holidays", "/dev/zero", "--years", "2026"], "a device, not a regular file"),
        (["--terms", "--terms", "--years", "2026"], "--terms is given twice: give it once"),
        (["--lunar", "1990-08-15", "--years", "2026", "--years", "2027"], "--years is given twice"),
        (["--terms", "--years", "2026", "-o", "x.ics"], "-o is given twice"),
        (["--festivals", "--festivals=all", "--years", "2026"], "--festivals is given twice"),
        (["--terms", "--years", "2026", "-h", "--help"], "is given twice"),
        (["--days-off", "--holidays", "/", "--years", "2026"], "a directory, not a regular file"),
    ]

    def test_errors_write_nothing(self):
        with tempfile.TemporaryDirectory() as directory:
            fresh = os.path.join(directory, "new.ics")
            kept = written(directory, "kept.ics", b"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n")
            for arguments, message in self.CASES:
                with self.subTest(arguments=arguments):
                    for path in (fresh, kept):
                        result = run("ics", *arguments, "-o", path)
                        self.assertEqual(result.returncode, 2, result.stderr)
                        self.assertEqual(result.stdout, b"")
                        error = result.stderr.decode()
                        self.assertTrue(error.startswith("quorcal: ") and error.count("\n") == 1, error)
                        self.assertIn(message, error)
                    self.assertFalse(os.path.exists(fresh))
                    with open(kept, "rb") as file:
                        self.assertEqual(file.read(), b"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n")
            self.assertEqual(sorted(os.listdir(directory)), ["kept.ics"], "no temporary file is left")

    def test_output_file_is_replaced_whole(self):
        with tempfile.TemporaryDirectory() as directory:
            path = written(directory, "feed.ics", b"old")
            result = run("ics", "--terms", "--years", "2025", "-o", path)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout, b"")
            with open(path, "rb") as file:
                self.assertEqual(file.read(), ics("--terms", "--years", "2025"))
            self.assertEqual(os.listdir(directory), ["feed.ics"])
            missing = run("ics", "--terms", "--years", "2025", "-o", os.path.join(directory, "no", "feed.ics"))
            self.assertEqual(missing.returncode, 1)
            self.assertIn("cannot write", missing.stderr.decode())

    def test_output_file_keeps_its_mode_and_its_links(self):
        expected = ics("--terms", "--years", "2025")
        with tempfile.TemporaryDirectory() as directory:
            # A file kept private stays private; a shared one stays shared.
            for mode in (0o600, 0o640, 0o664):
                with self.subTest(mode=oct(mode)):
                    path = written(directory, f"feed-{mode:o}.ics", b"old")
                    os.chmod(path, mode)
                    self.assertEqual(run("ics", "--terms", "--years", "2025", "-o", path).returncode, 0)
                    with open(path, "rb") as file:
                        self.assertEqual(file.read(), expected)
                    self.assertEqual(os.stat(path).st_mode & 0o7777, mode)
            # A link, relative and to another directory, stays a link: the
            # file it names gets the calendar, written beside that file.
            elsewhere = os.path.join(directory, "elsewhere")
            os.mkdir(elsewhere)
            target = written(elsewhere, "real.ics", b"old")
            os.chmod(target, 0o600)
            link = os.path.join(directory, "link.ics")
            os.symlink(os.path.join("elsewhere", "real.ics"), link)
            result = run("ics", "--terms", "--years", "2025", "-o", link)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertTrue(os.path.islink(link))
            with open(target, "rb") as file:
                self.assertEqual(file.read(), expected)
            self.assertEqual(os.stat(target).st_mode & 0o7777, 0o600)
            self.assertEqual(os.listdir(elsewhere), ["real.ics"])
            # A new file gets the mode of new files.
            fresh = os.path.join(directory, "fresh.ics")
            self.assertEqual(run("ics", "--terms", "--years", "2025", "-o", fresh).returncode, 0)
            mask = os.umask(0)
            os.umask(mask)
            self.assertEqual(os.stat(fresh).st_mode & 0o7777, 0o666 & ~mask)

    def test_output_that_is_no_regular_file_is_refused(self):
        with tempfile.TemporaryDirectory() as directory:
            fifo = os.path.join(directory, "fifo")
            os.mkfifo(fifo)
            dangling = os.path.join(directory, "dangling.ics")
            os.symlink(os.path.join(directory, "missing", "feed.ics"), dangling)
            to_fifo = os.path.join(directory, "to-fifo")
            os.symlink("fifo", to_fifo)
            for path, words in [(fifo, ["a FIFO, not a regular file"]), (to_fifo, ["a FIFO"]),
                                (directory, ["a directory, not a regular file"]),
                                (dangling, ["a symbolic link that leads nowhere"])]:
                with self.subTest(path=os.path.basename(path)):
                    result = run("ics", "--terms", "--years", "2025", "-o", path)
                    error = result.stderr.decode()
                    self.assertEqual((result.returncode, result.stdout), (2, b""), error)
                    self.assertTrue(error.startswith("quorcal: -o ") and error.count("\n") == 1, error)
                    for word in words:
                        self.assertIn(word, error)
            self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
            self.assertTrue(os.path.islink(dangling) and os.path.islink(to_fifo))
            self.assertEqual(sorted(os.listdir(directory)), ["dangling.ics", "fifo", "to-fifo"])


class AnniversariesJson(unittest.TestCase):
    def test_shape(self):
        result = run("--json", "anniversaries", "--lunar", "2020-04-08", "--leap", "--leap-month", "both", "--years", "2020..2021")
        self.assertEqual(result.returncode, 0, result.stderr)
        answer = json.loads(result.stdout)
        self.assertEqual({k: answer[k] for k in ("lunarYear", "lunarMonth", "lunarDay", "leapMonth", "firstYear", "lastYear")},
                         {"lunarYear": 2020, "lunarMonth": 4, "lunarDay": 8, "leapMonth": True, "firstYear": 2020, "lastYear": 2021})
        self.assertEqual(answer["rules"], {"leapMonth": "both", "day30": "29th", "eve": "eve"})
        self.assertEqual([(a["lunarYear"], a["date"], a["lunarDateText"], a["leapMonth"], a["placement"]) for a in answer["anniversaries"]],
                         [(2020, "2020-04-30", "四月初八", False, "exact"), (2020, "2020-05-30", "闰四月初八", True, "exact"),
                          (2021, "2021-05-19", "四月初八", False, "exact")])
        eve = json.loads(run("--json", "anniversaries", "--lunar", "2021-12-29", "--years", "2024").stdout)
        self.assertEqual(eve["anniversaries"], [{"lunarYear": 2024, "date": "2025-01-28", "lunarMonth": 12, "lunarDay": 29,
                                                 "leapMonth": False, "lunarDateText": "腊月廿九", "placement": "eve"}])
        text = run("anniversaries", "--lunar", "2023-08-30", "--years", "2025").stdout.decode()
        self.assertIn("2025  2025-10-20  八月廿九 (三十 → 廿九)", text)


if __name__ == "__main__":
    QUORCAL, ICALJS = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
