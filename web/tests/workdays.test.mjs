// Working days and holiday blocks through the package's wrapper
// (web/working_days.c, Calendar.addWorkingDays and the rest), as the notices
// state them; the package as built in web/package.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { CalendarError, createCalendar } from '../package/calendar.js';

const calendar = await createCalendar();
const date = (year, month, day) => ({ year, month, day });

test('a date plus or minus N working days, as the notices have them', () => {
  const cases = [
    [[2026, 2, 10, 5], {}, date(2026, 2, 24)], // 2月14日（周六）上班, 15日至23日放假
    [[2026, 2, 24, -1], {}, date(2026, 2, 14)],
    [[2026, 2, 15, 0], {}, date(2026, 2, 24)],
    [[2026, 2, 13, 1], { exchanges: true }, date(2026, 2, 24)], // closed on the make-up Saturday
    [[2027, 4, 30, 1], {}, date(2027, 5, 5)], // provisional: 5-01/02 made up on 5-03/04 (补假)
  ];
  for (const [[year, month, day, count], options, expected] of cases) {
    assert.deepEqual(calendar.addWorkingDays(year, month, day, count, options), expected, `${year}-${month}-${day} ${count}`);
  }
  assert.equal(calendar.isWorkingDay(2026, 2, 14), true);
  assert.equal(calendar.isWorkingDay(2026, 2, 14, { exchanges: true }), false);
});

test('counts with both ends included', () => {
  assert.deepEqual(calendar.countDaysOfMonth(2026, 2), { days: 28, workingDays: 16, daysOff: 9, restDays: 12 });
  assert.equal(calendar.countDaysOfMonth(2026).workingDays, 248);
  assert.equal(calendar.countDaysOfMonth(2026, 0, { exchanges: true }).workingDays, 242);
  assert.deepEqual(calendar.countDays(date(2026, 2, 1), date(2026, 2, 28)), calendar.countDaysOfMonth(2026, 2));
  assert.equal(calendar.countDays(date(2026, 2, 24), date(2026, 2, 24)).workingDays, 1);
});

test('blocks of days off', () => {
  const spring = calendar.holidayBlock(2026, 2, 20);
  assert.deepEqual([spring.holidays, spring.first, spring.last, spring.length], [['春节'], date(2026, 2, 15), date(2026, 2, 23), 9]);
  assert.deepEqual(spring.makeUpDays, [date(2026, 2, 14), date(2026, 2, 28)]);
  assert.match(spring.notice.title, /2026年部分节假日安排/);
  assert.ok(Object.isFrozen(spring) && Object.isFrozen(spring.makeUpDays));
  assert.equal(calendar.holidayBlock(2019, 4, 6).length, 3); // "4月5日放假，与周末连休"
  assert.equal(calendar.holidayBlock(2026, 2, 24), undefined);
  assert.deepEqual(calendar.nextHolidayBlock(2026, 3, 2).first, date(2026, 4, 4));
  assert.deepEqual(calendar.holidayBlocks(2023).map((b) => `${b.holidays.join('、')} ${b.length}`),
    ['元旦 3', '春节 7', '清明节 1', '劳动节 5', '端午节 3', '中秋节、国庆节 8']);
  const provisional = calendar.holidayBlocks(2027);
  assert.deepEqual(provisional.map((b) => b.length), [3, 6, 3, 4, 1, 1, 5]);
  assert.ok(provisional.every((b) => b.provisional && b.notice === null && b.sourceNote === '按放假办法推算，尚无通知'));
  assert.ok(calendar.holidayBlocks(1990).every((b) => b.sourceNote === '按当时放假办法推算'));
  assert.equal(spring.sourceNote, '');
});

test('a schedule of the caller\'s decides its year', async () => {
  const own = await createCalendar({ holidays: 'notice 2027 测试通知\nurl https://example.org/2027\n'
    + '2027-02-05..2027-02-08 holiday 春节\n2027-02-09..2027-02-11 rest 春节\n2027-02-20 work 春节\n' });
  assert.deepEqual(own.addWorkingDays(2027, 2, 4, 1), date(2027, 2, 12));
  assert.deepEqual(own.holidayBlocks(2027).map((b) => b.length), [7]);
  assert.deepEqual(calendar.addWorkingDays(2027, 2, 4, 1), date(2027, 2, 11)); // the shared one keeps the regulation's
});

test('dates and blocks are made once, frozen and shared; each schedule keeps its own blocks', async () => {
  const spring = calendar.holidayBlock(2026, 2, 15);
  assert.equal(calendar.holidayBlock(2026, 2, 23), spring);
  assert.equal(calendar.nextHolidayBlock(2026, 2, 1), spring);
  assert.equal(calendar.holidayBlocks(2026)[1], spring);
  const answer = calendar.addWorkingDays(2026, 2, 10, 5);
  assert.deepEqual(answer, date(2026, 2, 24));
  assert.equal(calendar.addWorkingDays(2026, 2, 11, 4), answer); // 2-14 worked: the same day
  assert.ok(Object.isFrozen(answer));
  assert.equal(spring.makeUpDays[0], calendar.addWorkingDays(2026, 2, 13, 1)); // 2-14, one object

  const schedule = (last) => 'notice 2027 测试通知\nurl https://example.org/2027\n'
    + `2027-02-05..2027-02-${last} holiday 春节\n`;
  const own = await createCalendar({ holidays: schedule('08') });
  const regulation = calendar.holidayBlock(2027, 2, 6);
  assert.deepEqual([own.holidayBlock(2027, 2, 6).last, regulation.last], [date(2027, 2, 8), date(2027, 2, 10)]);
  own.useHolidays(schedule('09'));
  assert.deepEqual(own.holidayBlock(2027, 2, 6).last, date(2027, 2, 9)); // not the blocks of the schedule before
  own.useHolidays(null);
  assert.equal(own.holidayBlock(2027, 2, 6), regulation);
  assert.equal(calendar.holidayBlock(2027, 2, 6), regulation);
});

test('outside the calendar is null; a question that cannot be asked throws', () => {
  assert.equal(calendar.addWorkingDays(2300, 12, 31, 1), null);
  assert.equal(calendar.isWorkingDay(1900, 1, 30), null);
  assert.equal(calendar.holidayBlocks(2301), null);
  assert.equal(calendar.countDays(date(1900, 1, 1), date(1900, 2, 1)), null);
  const refused = [
    () => calendar.addWorkingDays(2026, 2, 30, 1),
    () => calendar.addWorkingDays(2026, 2, 10, 1.5),
    () => calendar.addWorkingDays(2026, 2, 10, 1, { exchanges: 'yes' }),
    () => calendar.countDays(date(2026, 2, 2), date(2026, 2, 1)),
    () => calendar.countDays('2026-02-01', date(2026, 2, 1)),
    () => calendar.countDaysOfMonth(2026, 13),
  ];
  for (const call of refused) assert.throws(call, CalendarError);
});
