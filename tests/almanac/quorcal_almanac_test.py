"""quorcal almanac through the built binary: the day docs/almanac.md shows,
the text and the JSON forms carrying the same answers, the edges of the
range, and bad input refused with a message and nothing on standard output.

usage: quorcal_almanac_test.py QUORCAL
"""
import json
import subprocess
import sys

QUORCAL = sys.argv[1]
failures = []


def run(*arguments):
    done = subprocess.run([QUORCAL, *arguments], capture_output=True)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def check(condition, message):
    if not condition:
        failures.append(message)


# The day the document shows.
status, out, _ = run("--json", "almanac", "2024-02-10")
check(status == 0, f"--json almanac 2024-02-10 exits {status}")
day = json.loads(out)
expected = {
    "date": "2024-02-10", "year": "甲辰", "month": "丙寅", "day": "甲辰", "officer": "满", "spirit": "金匮",
    "yellowPath": True, "mansion": "氐", "clash": "戊戌", "clashAnimal": "狗", "sha": "正南",
    "fetusSpirit": "占门栖房内东", "yearNaYin": "覆灯火", "monthNaYin": "炉中火", "dayNaYin": "覆灯火",
    "joyGod": "东北", "fortuneGod": "东南", "wealthGod": "东北", "yangNoble": "西南", "yinNoble": "东北",
    "yearStar": "三碧", "monthStar": "五黄", "dayStar": "五黄",
}
for key, value in expected.items():
    check(day.get(key) == value, f"2024-02-10 {key}: {day.get(key)!r}, expected {value!r}")
yellow = "".join(hour["name"][1] for hour in day["hours"] if hour["yellowPath"])
check(yellow == "寅辰巳申酉亥", f"2024-02-10 黄道 hours {yellow}")

# The text and the JSON say the same, at the edges of the range and between.
for date in ["1900-01-31", "1984-02-04", "2024-06-21", "2300-12-31"]:
    status_text, text, _ = run("almanac", date)
    status_json, out, _ = run("--json", "almanac", date)
    check(status_text == 0 and status_json == 0, f"almanac {date} exits {status_text}, {status_json}")
    answer = json.loads(out)
    a = answer
    shown = [
        f"{date} {a['year']}年 {a['month']}月 {a['day']}日",
        f"建除 {a['officer']}", f"天神 {a['spirit']} ({'黄道' if a['yellowPath'] else '黑道'})",
        f"二十八宿 {a['mansion']} ({a['mansionLuminary']}, {'吉' if a['mansionLucky'] else '凶'})",
        f"冲 {a['clash']} ({a['clashAnimal']})", f"煞 {a['sha']}",
        f"彭祖百忌 {a['pengZuStem']} {a['pengZuBranch']}",
        f"纳音 年 {a['yearNaYin']} 月 {a['monthNaYin']} 日 {a['dayNaYin']}", f"胎神 {a['fetusSpirit']}",
        f"喜神 {a['joyGod']}", f"福神 {a['fortuneGod']}", f"财神 {a['wealthGod']}", f"阳贵神 {a['yangNoble']}",
        f"阴贵神 {a['yinNoble']}", f"九星 年 {a['yearStar']} 月 {a['monthStar']} 日 {a['dayStar']}",
    ]
    for piece in shown:
        check(piece in text, f"{date}: the text lacks {piece!r}")
    check(len(answer["hours"]) == 12, f"{date}: {len(answer['hours'])} hours")
    for hour in answer["hours"]:
        line = f"时辰 {hour['name']} {hour['spirit']} {'黄道' if hour['yellowPath'] else '黑道'} {hour['naYin']}"
        check(line in text, f"{date}: the text lacks {line}")

# Bad input: exit 2, a message, nothing on standard output.
for arguments, says in [
    (["almanac"], "needs one DATE"),
    (["almanac", "2301-01-01"], "outside the calendar"),
    (["almanac", "1900-01-30"], "outside the calendar"),
    (["almanac", "2024-02-30"], "not a date"),
    (["almanac", "2024-02-10", "2024-02-11"], "needs one DATE"),
    (["almanac", "2024"], "needs one DATE"),
    (["almanac", "--classic", "2024-02-10"], "no option --classic"),
    (["almanac", "--help", "2024-02-10"], "--help stands alone"),
    (["--json", "almanac", "--json", "2024-02-10"], "--json is given twice"),
    (["almanc", "2024-02-10"], "did you mean 'almanac'?"),
]:
    status, out, err = run(*arguments)
    check(status == 2 and out == "" and says in err,
          f"{' '.join(arguments)}: exit {status}, stdout {out!r}, stderr {err!r}")

for arguments in (["almanac", "--help"], ["help", "almanac"]):
    status, out, _ = run(*arguments)
    check(status == 0 and out.startswith("usage: quorcal [--json] almanac DATE"),
          f"{' '.join(arguments)}: {status} {out[:40]!r}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("quorcal almanac: all checks passed")
