"""moon_sign(): the Moon's sign of a birth, the one every surface gives."""
from datetime import datetime, timedelta, timezone
from pathlib import Path

import pytest

import quor_calendar as qc

FIXTURE = Path(__file__).resolve().parents[2] / "tests" / "fixtures" / "true_signs.txt"
BEIJING = timezone(timedelta(hours=8))


def births():
    for line in FIXTURE.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        day, time, sun, moon = line.split()
        when = datetime.fromisoformat(f"{day}T{time}").replace(tzinfo=BEIJING)
        yield when, int(sun), int(moon)


def test_every_served_birth_of_the_fixture_gets_the_complete_series_sign():
    served = 0
    for when, _, moon in births():
        if not datetime(1900, 1, 31, tzinfo=BEIJING) <= when < datetime(2301, 1, 1, tzinfo=BEIJING):
            continue
        sign = qc.moon_sign(when)
        assert sign.number == moon + 1, when
        served += 1
    assert served > 1300


def test_names_and_zones():
    # 2000-03-20 18:00 Beijing: the Moon in Libra (天秤座), as quorcal horoscope says.
    assert qc.moon_sign(datetime(2000, 3, 20, 18)) == qc.Sign(7, "天秤座", "Libra")
    assert qc.moon_sign(datetime(2000, 3, 20, 10, tzinfo=timezone.utc)) == qc.moon_sign(datetime(2000, 3, 20, 18))
    names = {qc.moon_sign(datetime(2026, 1, 1) + timedelta(hours=6 * n)).chinese for n in range(4 * 28)}
    assert {"白羊座", "摩羯座"} <= names and not {"牡羊座", "魔羯座"} & names


@pytest.mark.parametrize("when", [datetime(1900, 1, 30, 23, 59), datetime(2301, 1, 1)])
def test_outside_the_calendar(when):
    with pytest.raises(qc.OutOfRangeError):
        qc.moon_sign(when)


def test_not_a_datetime():
    with pytest.raises(TypeError):
        qc.moon_sign("2000-03-20 18:00")
