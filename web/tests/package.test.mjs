// The npm package as a user gets it: `npm pack` of web/package, the tarball
// installed into a scratch folder, imported there by its name.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const PACKAGE_DIR = fileURLToPath(new URL('../package/', import.meta.url));
const TSC = fileURLToPath(new URL('./node_modules/typescript/bin/tsc', import.meta.url));

let scratch;
let tarballFiles;
let pkg; // the installed package's exports
let paths;
let calendar;

function npm(args, cwd) {
  return execFileSync('npm', [...args, '--no-audit', '--no-fund', '--loglevel=error'], { cwd, encoding: 'utf8' });
}

before(async () => {
  scratch = mkdtempSync(join(tmpdir(), 'quor-calendar-user-'));
  const [packed] = JSON.parse(npm(['pack', '--json', '--pack-destination', scratch], PACKAGE_DIR));
  tarballFiles = packed.files.map((file) => file.path).sort();
  writeFileSync(join(scratch, 'package.json'), JSON.stringify({ name: 'user', private: true, type: 'module' }));
  npm(['install', '--offline', join(scratch, packed.filename)], scratch);
  // Modules of the user's: one importing the package by its name, one
  // resolving paths inside it.
  writeFileSync(join(scratch, 'user.mjs'), "export * from 'quor-calendar';\n");
  writeFileSync(join(scratch, 'paths.mjs'), [
    "export const wasm = import.meta.resolve('quor-calendar/calendar.wasm');",
    "export const types = () => import.meta.resolve('quor-calendar/calendar.d.ts');",
  ].join('\n'));
  pkg = await import(pathToFileURL(join(scratch, 'user.mjs')));
  paths = await import(pathToFileURL(join(scratch, 'paths.mjs')));
  calendar = await pkg.createCalendar();
});

after(() => rmSync(scratch, { recursive: true, force: true }));

// Six new moons fall minutes after Beijing midnight by this calendar's ΔT and
// before it by lunar-javascript's: their first days and lengths here (see the
// day test).
const KNOWN_MONTH_DIFFERENCES = {
  '2097-07-09': ['2097-07-09', 30],
  '2097-08-07': ['2097-08-08', 29],
  '2133-08-30': ['2133-08-30', 30],
  '2133-09-28': ['2133-09-29', 29],
  '2165-11-04': ['2165-11-04', 30],
  '2165-12-03': ['2165-12-04', 29],
  '2172-09-18': ['2172-09-18', 30],
  '2172-10-17': ['2172-10-18', 29],
  '2221-04-23': ['2221-04-23', 30],
  '2221-05-22': ['2221-05-23', 29],
  '2261-01-02': ['2261-01-02', 30],
  '2261-01-31': ['2261-02-01', 29],
};

describe('the tarball', () => {
  test('holds the wrapper, its types, the module, the README and the licence', () => {
    assert.deepEqual(tarballFiles, ['LICENSE', 'README.md', 'calendar.d.ts', 'calendar.js', 'calendar.wasm', 'package.json']);
  });

  test('exports the wrapper and calendar.wasm, and nothing else', () => {
    assert.match(paths.wasm, /node_modules\/quor-calendar\/calendar\.wasm$/);
    assert.throws(paths.types, { code: 'ERR_PACKAGE_PATH_NOT_EXPORTED' });
  });
});

describe('the types', () => {
  test('describe the API to a TypeScript user, nulls and read-only reports included', () => {
    writeFileSync(join(scratch, 'tsconfig.json'), JSON.stringify({
      compilerOptions: { module: 'nodenext', target: 'es2022', lib: ['es2022'], strict: true, noEmit: true, types: [] },
      files: ['user.ts'],
    }));
    writeFileSync(join(scratch, 'user.ts'), `
      import { createCalendar, cellOf, CalendarError, RANGE, CLASSIC_RANGE, type Cell, type MonthDay, type TrueDay,
        icsCalendar, anniversaryEvents, termEvents, dayOffEvents, festivalEvents } from 'quor-calendar';
      const calendar = await createCalendar();
      const day = calendar.day(2006, 10, 6, 12);
      // @ts-expect-error: a date outside the calendar has no report
      day.lunarYear;
      if (day) {
        const name: string = day.lunarMonthName, leap: boolean = day.lunar.leap, festivals: readonly string[] = day.festivals;
        const kind: Cell['kind'] = cellOf(day).kind;
        const termTime: number | undefined = day.solarTerm?.instant.getTime();
        // @ts-expect-error: a report is read-only
        day.lunarDay = 1;
        void [name, leap, festivals, kind, termTime];
      }
      const date: { year: number; month: number; day: number } | null = calendar.lunarToGregorian({ year: 2030, month: 8, day: 15 });
      try {
        calendar.lunarToGregorian({ year: 2030, month: 8, day: 15, leap: true });
      } catch (error) {
        if (error instanceof CalendarError && error.kind === 'noSuchDate') void error.message;
      }
      const days: MonthDay[] | null = calendar.month(2006, 10);
      const report: TrueDay | null | undefined = days?.[0].report;
      if (day) {
        const off: boolean = day.dayKind.kind === 'restDay' || day.dayKind.kind === 'statutoryHoliday';
        // @ts-expect-error: no such kind
        const holidayKind: boolean = day.dayKind.kind === 'holiday';
        const fu: string | undefined = day.marks.fu?.name, uncertain: boolean = day.uncertainty.isUncertain;
        void [off, holidayKind, fu, uncertain];
      }
      const lunarDate = { year: 1990, month: 8, day: 15 };
      const rules = { from: 2026, to: 2030, day30Rule: 'nextDay' } as const;
      const anniversaries = calendar.anniversaries(lunarDate, rules);
      // @ts-expect-error: no such rule
      calendar.anniversaries(lunarDate, { leapRule: 'sometimes' });
      const schedule = calendar.holidays(2026);
      const ics: string = icsCalendar({ name: '2026', events: [
        ...anniversaryEvents('生日', lunarDate, rules, anniversaries ?? []),
        ...termEvents(2026, calendar.solarTerms(2026) ?? []),
        ...dayOffEvents(schedule?.days ?? []),
        ...festivalEvents([{ year: 2026, month: 10, day: 1, name: '国庆节' }]),
      ] });
      calendar.useHolidays(null);
      const lineOf = (error: CalendarError): number | undefined => error.line;
      const offsetsOf = (error: CalendarError): readonly string[] | undefined => error.offsets;
      const zoned = calendar.horoscope(1990, 7, 22, 12, 30, '+08:00')?.moonSign;
      const mine = await createCalendar({ holidays: null });
      void [ics, lineOf, offsetsOf, zoned, mine];
      const terms: string[] | undefined = calendar.solarTerms(2023)?.map((term) => term.name);
      const classic: readonly string[] | undefined = calendar.classicDay(2006, 10, 6)?.festivals;
      const sun: string | undefined = calendar.classicHoroscope(1990, 6, 15, 14, 20)?.sunSignEn;
      const months: number | undefined = calendar.lunarYear(2033)?.months.length;
      const own = await createCalendar({ wasmBinary: new Uint8Array(0) });
      const first: number = RANGE.first.year + CLASSIC_RANGE.last.year;
      // @ts-expect-error: months are numbers
      calendar.month(2006, '10');
      // @ts-expect-error: the leap flag is a boolean
      calendar.lunarToGregorian({ year: 2030, month: 8, day: 15, leap: 0 });
      // @ts-expect-error: the ranges are read-only
      RANGE.first = RANGE.last;
      void [date, report, terms, classic, sun, months, own, first];
    `);
    execFileSync(process.execPath, [TSC, '-p', scratch], { encoding: 'utf8' });
  });
});

describe('classicDay: the library\'s classic answer', () => {
  const cases = [
    // date, fields expected
    [[2006, 10, 6], { weekday: 5, weekdayName: '五', lunar: { year: 2006, month: 8, day: 15, leap: false },
      yearName: '丙戌', monthName: '丁酉', dayName: '戊辰', animal: '狗', lunarFestival: '中秋节',
      festivals: ['老人节'], solarTerm: null, leapMonthOfGregorianYear: 7, regularMonthDays: 30, isLeapYear: false }],
    [[2006, 10, 1], { weekday: 0, weekdayName: '日', lunarFestival: '', festivals: ['国庆节', '世界音乐日', '国际老人节'] }],
    [[2006, 8, 23], { solarTerm: { index: 15, name: '处暑' }, lunar: { year: 2006, month: 7, day: 30, leap: false } }],
    [[2006, 8, 24], { lunar: { year: 2006, month: 7, day: 1, leap: true } }],
    [[2006, 1, 28], { lunar: { year: 2005, month: 12, day: 29, leap: false }, lunarFestival: '除夕', animal: '鸡' }],
    [[1996, 9, 27], { lunar: { year: 1996, month: 8, day: 15, leap: false }, lunarFestival: '中秋节', regularMonthDays: 29 }],
    [[2004, 1, 15], { leapMonthOfGregorianYear: 2, isLeapYear: true }],
    [[1900, 1, 31], { lunar: { year: 1900, month: 1, day: 1, leap: false }, lunarFestival: '春节' }],
    [[2050, 12, 31], { weekday: 6 }],
  ];
  for (const [[year, month, day], expected] of cases) {
    test(`${year}-${month}-${day}`, () => {
      const report = calendar.classicDay(year, month, day);
      assert.deepEqual(report, { ...report, ...expected });
      assert.deepEqual([report.year, report.month, report.day], [year, month, day]);
    });
  }

  test('the longest festival text, 63 GBK bytes, comes whole', () => {
    assert.deepEqual(calendar.classicDay(1901, 10, 2).festivals, ['国庆节假日', '国际和平与民主自由斗争日', '国际减轻自然灾害日(减灾日)']);
  });

  test('is null for a date the classic answers do not serve', () => {
    for (const [year, month, day] of [[1900, 1, 30], [2051, 1, 1], [-2147483648, 1, 1], [2147483647, 12, 31], [2 ** 32 + 2006, 10, 6]]) {
      assert.equal(calendar.classicDay(year, month, day), null, `${year}-${month}-${day}`);
    }
  });

  test('names each field as the true day does, and agrees with it where both calendars agree', () => {
    const classic = calendar.classicDay(2006, 10, 6), trueDay = calendar.day(2006, 10, 6);
    for (const field of ['year', 'month', 'day', 'weekday', 'weekdayName', 'lunar', 'yearName', 'monthName', 'dayName',
      'animal', 'lunarFestival', 'solarTerm']) {
      assert.deepEqual(classic[field], trueDay[field], field);
    }
    const term = calendar.classicDay(2006, 8, 23).solarTerm, trueTerm = calendar.day(2006, 8, 23).solarTerm;
    assert.deepEqual(term, { index: trueTerm.index, name: trueTerm.name });
  });

  test('over every served date: the weekday, a day name one step on in the sixty-day cycle, the animal of the lunar year, 24 solar terms a year', () => {
    const stems = '甲乙丙丁戊己庚辛壬癸', branches = '子丑寅卯辰巳午未申酉戌亥', animals = '鼠牛虎兔龙蛇马羊猴鸡狗猪';
    const cycle = Array.from({ length: 60 }, (_, i) => stems[i % 10] + branches[i % 12]);
    const terms = '小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至小暑大暑立秋处暑白露秋分寒露霜降立冬小雪大雪冬至'.match(/../g);
    const termsOfYear = new Map();
    let previousDay = -1, dates = 0;
    for (let t = Date.UTC(1900, 0, 31); t <= Date.UTC(2050, 11, 31); t += 86400000, dates++) {
      const date = new Date(t);
      const report = calendar.classicDay(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate());
      const where = date.toISOString().slice(0, 10);
      assert.equal(report.weekday, date.getUTCDay(), where);
      assert.equal(report.weekdayName, '日一二三四五六'[report.weekday], where);
      const dayIndex = cycle.indexOf(report.dayName);
      if (previousDay >= 0) assert.equal(dayIndex, (previousDay + 1) % 60, where);
      previousDay = dayIndex;
      assert.ok(cycle.includes(report.yearName) && cycle.includes(report.monthName), where);
      assert.equal(report.animal, animals[(((report.lunar.year - 4) % 12) + 12) % 12], where);
      if (report.solarTerm) {
        assert.equal(terms[report.solarTerm.index], report.solarTerm.name, where);
        termsOfYear.set(report.year, (termsOfYear.get(report.year) ?? 0) + 1);
      }
    }
    assert.equal(dates, 55122);
    for (let year = 1901; year <= 2050; year++) assert.equal(termsOfYear.get(year), 24, `terms of ${year}`);
  });
});

describe('day', () => {
  const cases = [
    // date and hour, fields expected
    [[2006, 10, 6, 12], { weekday: 5, weekdayName: '五', lunar: { year: 2006, month: 8, day: 15, leap: false },
      lunarMonthName: '八月', lunarDayName: '十五', lunarMonthDays: 30, leapMonth: 7, yearName: '丙戌',
      monthName: '丁酉', dayName: '戊辰', hourName: '戊午', animal: '狗', lunarFestival: '中秋节', festivals: [],
      isHoliday: true, solarTerm: null }],  // a rest day of 国庆节 2006; no 老人节 on 10-06
    [[2006, 10, 1], { weekday: 0, festivals: ['国庆节', '国际老年人日'], isHoliday: true, hourName: '' }],
    // Festivals in the data file's order, by date or weekday rule: the third Sunday of May, the last week's Monday of March.
    [[2026, 5, 17], { festivals: ['全国助残日', '世界电信日'] }],
    [[2026, 3, 30], { festivals: ['全国中小学生安全教育日'] }],
    [[2006, 8, 24], { lunar: { year: 2006, month: 7, day: 1, leap: true }, lunarMonthName: '闰七月', lunarDayName: '初一' }],
    // No 七夕 again on the seventh of the leap month.
    [[2006, 7, 31], { lunar: { year: 2006, month: 7, day: 7, leap: false }, lunarFestival: '七夕节', lunarDayName: '初七' }],
    [[2006, 8, 30], { lunar: { year: 2006, month: 7, day: 7, leap: true }, lunarFestival: '' }],
    [[2006, 1, 28], { lunar: { year: 2005, month: 12, day: 29, leap: false }, lunarMonthName: '腊月', lunarFestival: '除夕', animal: '鸡' }],
    [[1900, 1, 31, 0], { lunar: { year: 1900, month: 1, day: 1, leap: false }, lunarMonthName: '正月', lunarDayName: '初一', lunarFestival: '春节', hourName: '甲子' }],
    [[2300, 12, 31, 23], { year: 2300, weekday: 1 }],
  ];
  for (const [[year, month, day, hour], expected] of cases) {
    test(`${year}-${month}-${day}${hour === undefined ? '' : ` hour ${hour}`}`, () => {
      const report = calendar.day(year, month, day, hour);
      assert.deepEqual(report, { ...report, ...expected });
      assert.deepEqual([report.year, report.month, report.day], [year, month, day]);
    });
  }

  test('names the solar term of the day with its instant', () => {
    const { solarTerm } = calendar.day(2023, 6, 21);
    assert.deepEqual(solarTerm, { index: 11, name: '夏至', instant: new Date('2023-06-21T14:57:50Z') });
    // 立秋 2006 falls at 23:40 Beijing time: on the 7th, though the 8th in UTC+9.
    assert.equal(calendar.day(2006, 8, 7).solarTerm.name, '立秋');
    assert.equal(calendar.day(2006, 8, 8).solarTerm, null);
  });

  test('is null for a date outside the calendar', () => {
    for (const [year, month, day] of [[1900, 1, 30], [2301, 1, 1], [-2147483648, 1, 1], [2147483647, 12, 31], [0, 2, 29]]) {
      assert.equal(calendar.day(year, month, day), null, `${year}-${month}-${day}`);
    }
  });

  test('agrees with lunar-javascript on every lunar month of 1900 .. 2300 but six: its first day, the month and its length', () => {
    const fixture = readFileSync(new URL('../../tests/fixtures/lunar_month_starts.txt', import.meta.url), 'utf8');
    const months = fixture.split('\n').filter((line) => /^\d/.test(line)).map((line) => line.split(' '));
    assert.equal(months.length, 4959);
    // Six new moons fall minutes after Beijing midnight by this calendar's ΔT
    // and before it by lunar-javascript's (which runs ahead of today's
    // measured value): those months begin a day later here, and the month
    // before each is a day longer. Each is flagged as uncertain.
    for (const [theirDate, lunarYear, lunarMonth, leap, theirDays] of months) {
      const [date, days] = KNOWN_MONTH_DIFFERENCES[theirDate] ?? [theirDate, +theirDays];
      const [year, month, day] = date.split('-').map(Number);
      const report = calendar.day(year, month, day);
      const lunar = { year: +lunarYear, month: +lunarMonth, day: 1, leap: leap === '1' };
      assert.deepEqual(report, { ...report, lunar, lunarMonthDays: days }, date);
      assert.deepEqual(calendar.lunarToGregorian(lunar), { year, month, day }, date);
    }
  });
});

describe('lunarToGregorian', () => {
  test('gives the Gregorian date of a lunar date', () => {
    const cases = [
      [{ year: 2030, month: 8, day: 15 }, { year: 2030, month: 9, day: 12 }],
      [{ year: 2030, month: 8, day: 15, leap: false }, { year: 2030, month: 9, day: 12 }],
      [{ year: 2006, month: 7, day: 1, leap: true }, { year: 2006, month: 8, day: 24 }],
      [{ year: 2006, month: 7, day: 30 }, { year: 2006, month: 8, day: 23 }],
      [{ year: 1900, month: 1, day: 1 }, { year: 1900, month: 1, day: 31 }],
      [{ year: 2005, month: 12, day: 29 }, { year: 2006, month: 1, day: 28 }],
      // a day's report's lunar date back to its day
      [calendar.day(2006, 8, 30).lunar, { year: 2006, month: 8, day: 30 }],
    ];
    for (const [lunar, date] of cases) assert.deepEqual(calendar.lunarToGregorian(lunar), date, JSON.stringify(lunar));
  });

  test('is null outside the calendar, and throws noSuchDate for a lunar date that does not exist', () => {
    for (const lunar of [[1899, 12, 1], [2301, 1, 1], [2 ** 32 + 2030, 8, 15], [4294969326, 8, 15], [-(2 ** 31), 1, 1]]) {
      const [year, month, day] = lunar;
      assert.equal(calendar.lunarToGregorian({ year, month, day }), null, lunar.join(' '));
    }
    const cases = [
      [2030, 8, true, 15], // 2030 has no leap month
      [2006, 8, true, 1], // 2006's leap month is the seventh
      [2006, 7, true, 30], // the leap seventh month of 2006 has 29 days
      [2030, 8, false, 0],
      [2030, 8, false, 31],
    ];
    for (const [year, month, leap, day] of cases) {
      assert.throws(() => calendar.lunarToGregorian({ year, month, day, leap }), (error) => {
        assert.ok(error instanceof pkg.CalendarError && error instanceof RangeError);
        assert.equal(error.kind, 'noSuchDate');
        assert.match(error.message, new RegExp(`^lunar ${year} ${leap ? 'leap ' : ''}month ${month} day ${day}: `));
        return true;
      }, `${year} ${month} ${leap} ${day}`);
    }
  });
});

// The last year of measured ΔT (astronomy/delta_t.h); later years are extrapolated.
const LAST_MEASURED_YEAR = 2027;

describe('solarTerms', () => {
  test('gives the 24 terms of a year with the instants lunar-javascript computes, to the minute', () => {
    const fixture = readFileSync(new URL('../../tests/fixtures/solar_term_seconds.txt', import.meta.url), 'utf8');
    const names = '小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至小暑大暑立秋处暑白露秋分寒露霜降立冬小雪大雪冬至'.match(/../g);
    for (const line of fixture.split('\n').filter((row) => /^(1900|2006|2023|2100|2300) /.test(row))) {
      const [year, ...seconds] = line.split(' ').map(Number);
      const terms = calendar.solarTerms(year);
      assert.deepEqual(terms.map(({ index, name }) => [index, name]), names.map((name, index) => [index, name]), `${year}`);
      // Within a minute and the stated uncertainty of ΔT, which grows past the
      // last measured year (the two programs extrapolate ΔT differently).
      const ahead = Math.max(0, year + 0.5 - LAST_MEASURED_YEAR);
      const allowed = 60 + 1.5 * ahead + 3.25 * (ahead / 100) ** 2;
      terms.forEach(({ instant }, n) => {
        const expected = Date.UTC(year, 0, 1) + seconds[n] * 1000;
        assert.ok(Math.abs(instant.getTime() - expected) <= allowed * 1000, `${year} ${names[n]}: ${instant.toISOString()}`);
      });
    }
    assert.deepEqual([1899, 2301].map((year) => calendar.solarTerms(year)), [null, null]);
  });
});

describe('month', () => {
  test('chooses each cell as the terminal grid does: lunar festival, solar term, lunar month, festival, lunar day', () => {
    // The true calendar's 立秋 on the 7th (at 23:40 Beijing time), no 七夕 repeated in the leap month on the
    // 30th, and the memorial day of the 15th (抗日战争胜利纪念) left to the day's report.
    const august = calendar.month(2006, 8);
    assert.equal(august.map(({ cell }) => cell.text).join(' '), '建军节 初九 初十 十一 十二 十三 立秋 中元节 十六 十七 ' +
      '十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 处暑 闰七月 初二 初三 初四 初五 初六 初七 初八');
    const kinds = Object.fromEntries(august.map(({ day, cell }) => [day, cell.kind]));
    assert.deepEqual([kinds[1], kinds[2], kinds[7], kinds[8], kinds[24]],
      ['festival', 'lunarDay', 'solarTerm', 'lunarFestival', 'lunarMonth']);
    // Days on which two kinds meet.
    const meetings = [
      [[1992, 2, 4], { kind: 'lunarFestival', text: '春节', solarTerm: '立春' }], // and the first of 正月
      [[2006, 10, 6], { kind: 'lunarFestival', text: '中秋节', solarTerm: '' }],
      [[1991, 9, 8], { kind: 'solarTerm', text: '白露', solarTerm: '' }], // and the first of 八月, and 国际扫盲日
      [[1990, 11, 17], { kind: 'lunarFestival', text: '寒衣节', solarTerm: '' }], // the first of 十月, and 国际大学生节
      [[1990, 12, 17], { kind: 'lunarMonth', text: '冬月', solarTerm: '' }],
      [[2026, 3, 20], { kind: 'lunarFestival', text: '龙抬头', solarTerm: '春分' }],
      [[2026, 10, 1], { kind: 'festival', text: '国庆节', solarTerm: '' }], // before 国际老年人日
      [[2014, 12, 13], { kind: 'lunarDay', text: '廿二', solarTerm: '' }], // 南京大屠杀死难者国家公祭日 in the day's report
      [[2026, 6, 1], { kind: 'festival', text: '儿童节', solarTerm: '' }], // 国际儿童节 by its short name
      [[2026, 12, 24], { kind: 'festival', text: '平安夜', solarTerm: '' }],
    ];
    for (const [date, cell] of meetings) assert.deepEqual(pkg.cellOf(calendar.day(...date)), cell, date.join('-'));
  });

  test('no cell hides a solar term or shows an observance or a memorial day, 1900 .. 2300', () => {
    for (let year = 1900; year <= 2300; year++) {
      for (let month = 1; month <= 12; month++) {
        for (const { day, report, cell } of calendar.month(year, month)) {
          if (!report) continue;
          const where = `${year}-${month}-${day}`;
          if (report.solarTerm) assert.ok(cell.text === report.solarTerm.name || cell.solarTerm === report.solarTerm.name, where);
          else assert.equal(cell.solarTerm, '', where);
          if (cell.kind === 'festival') assert.ok(report.festivals.some((name) => pkg.festivalKind(name) === 'festival'), where);
        }
      }
    }
    // December 2026: its observances (世界艾滋病日, 国际经济和社会发展志愿人员日, …) only in the days' reports.
    const december = calendar.month(2026, 12);
    assert.ok(december.filter(({ report }) => report.festivals.length).length >= 10);
    assert.deepEqual(december.filter(({ cell }) => cell.kind === 'festival').map(({ cell }) => cell.text), ['平安夜', '圣诞节']);
  });

  test('festivalKind tells festivals from observances and memorial days, by the library\'s festival data', () => {
    const kinds = {
      festival: ['元旦节', '国庆节', '国际儿童节', '平安夜', '圣诞节', '春节', '中秋节'],
      observance: ['世界艾滋病日', '国际志愿人员日', '消费者权益日', '世界水日', '中国人民警察节', '国际护士节'],
      memorial: ['南京大屠杀死难者国家公祭日', '烈士纪念日', '九·一八事变纪念日', '孙中山诞辰纪念日'],
    };
    for (const [kind, names] of Object.entries(kinds)) {
      for (const name of names) assert.equal(pkg.festivalKind(name), kind, name);
    }
    // The old tables' names are none of the true calendar's.
    for (const name of ['国庆节假日', '劳动节假日', '老人节', '黑色星期五']) {
      assert.throws(() => pkg.festivalKind(name), { name: 'CalendarError' }, name);
    }
  });

  test('every cell of 1900 .. 2300 is the library\'s, as quorcal shows it (the digest both compare with)', () => {
    // tests/fixtures/true_cells_digest.txt: 64-bit FNV-1a of "YYYY-MM-DD KIND TEXT TERM\n" for every day.
    const fixture = readFileSync(fileURLToPath(new URL('../../tests/fixtures/true_cells_digest.txt', import.meta.url)), 'utf8');
    const expected = fixture.split('\n').find((line) => line !== '' && !line.startsWith('#'));
    const kinds = ['lunarFestival', 'solarTerm', 'lunarMonth', 'festival', 'lunarDay'];
    const encoder = new TextEncoder();
    const prime = 0x100000001b3n, mask = (1n << 64n) - 1n;
    let digest = 0xcbf29ce484222325n;
    const pad = (n) => String(n).padStart(2, '0');
    for (let year = 1900; year <= 2300; year++) {
      for (let month = 1; month <= 12; month++) {
        for (const { day, cell } of calendar.month(year, month)) {
          if (!cell) continue;
          const term = cell.solarTerm === '' ? -1 : calendar.day(year, month, day).solarTerm.index;
          const line = `${year}-${pad(month)}-${pad(day)} ${kinds.indexOf(cell.kind)} ${cell.text} ${term}\n`;
          for (const byte of encoder.encode(line)) digest = ((digest ^ BigInt(byte)) * prime) & mask;
        }
      }
    }
    assert.equal(digest.toString(16).padStart(16, '0'), expected);
  });

  test('gives every day with its weekday and report, and none for the days outside the calendar', () => {
    const january = calendar.month(1900, 1);
    assert.equal(january.length, 31);
    assert.deepEqual(january.map(({ weekday }) => weekday).slice(0, 8), [1, 2, 3, 4, 5, 6, 0, 1]);
    assert.equal(january.filter(({ report, cell }) => report === null && cell === null).length, 30);
    assert.equal(january[30].cell.text, '春节');
    const last = calendar.month(2300, 12);
    assert.deepEqual(last[30].report, calendar.day(2300, 12, 31));
    assert.deepEqual([2000, 2100].map((year) => calendar.month(year, 2).length), [29, 28]);
    assert.deepEqual([1899, 2301, 2 ** 32 + 2006].map((year) => calendar.month(year, 10)), [null, null, null]);
  });
});

describe('lunarYear', () => {
  test('gives the name, animal, leap month and months of a lunar year', () => {
    const year = calendar.lunarYear(2006);
    assert.deepEqual([year.year, year.name, year.animal, year.leapMonth], [2006, '丙戌', '狗', 7]);
    assert.equal(year.months.map(({ name }) => name).join(' '), '正月 二月 三月 四月 五月 六月 七月 闰七月 八月 九月 十月 冬月 腊月');
    assert.deepEqual(year.months[7], { month: 7, leap: true, name: '闰七月', days: 29, first: { year: 2006, month: 8, day: 24 } });
    assert.deepEqual([1900, 2033, 2300].map((y) => calendar.lunarYear(y).name), ['庚子', '癸丑', '庚辰']);
    assert.equal(calendar.lunarYear(2033).leapMonth, 11);
    assert.deepEqual([1899, 2301, 2 ** 32 + 2006].map((y) => calendar.lunarYear(y)), [null, null, null]);
  });

  test('answers lunar 2300 whole, as the C and Python answers do: 13 months, 腊月 beginning after the calendar\'s last day', () => {
    const last = calendar.lunarYear(2300);
    assert.deepEqual([last.name, last.leapMonth, last.months.length], ['庚辰', 2, 13]);
    assert.deepEqual(last.months.at(-1), { month: 12, leap: false, name: '腊月', days: 30, first: { year: 2301, month: 1, day: 11 } });
    assert.equal(last.months.reduce((days, month) => days + month.days, 0), last.days);
  });

  test('has the months lunar-javascript has, 1900 .. 2300, with their first days and lengths', () => {
    const fixture = readFileSync(new URL('../../tests/fixtures/lunar_month_starts.txt', import.meta.url), 'utf8');
    const theirs = new Map();
    for (const line of fixture.split('\n').filter((row) => /^\d/.test(row))) {
      const [first, year, month, leap, days] = line.split(' ');
      if (!theirs.has(+year)) theirs.set(+year, []);
      const [ourFirst, ourDays] = KNOWN_MONTH_DIFFERENCES[first] ?? [first, days];
      theirs.get(+year).push(`${month}${leap === '1' ? '+' : ''} ${ourFirst} ${ourDays}`);
    }
    const iso = ({ year, month, day }) => `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
    for (let y = 1900; y <= 2300; y++) {
      const ours = calendar.lunarYear(y).months.map(({ month, leap, first, days }) => `${month}${leap ? '+' : ''} ${iso(first)} ${days}`);
      // The fixture ends on 2300-12-31; lunar 2300's 腊月 begins after it.
      assert.deepEqual(y === 2300 ? ours.slice(0, -1) : ours, theirs.get(y), `lunar year ${y}`);
    }
  });
});

describe('horoscope: the true signs', () => {
  test('agree with the native builds on 1,000 random births of 1900 .. 2300 and around every sign ingress of 2026', () => {
    const fixture = readFileSync(new URL('../../tests/fixtures/true_signs.txt', import.meta.url), 'utf8');
    const rows = fixture.split('\n').filter((line) => /^\d/.test(line));
    assert.ok(rows.length >= 1300);
    const english = ['Aries', 'Taurus', 'Gemini', 'Cancer', 'Leo', 'Virgo', 'Libra', 'Scorpio', 'Sagittarius', 'Capricorn',
      'Aquarius', 'Pisces'];
    for (const row of rows) {
      const [date, time, sun, moon] = row.split(' ');
      const [year, month, day] = date.split('-').map(Number), [hour, minute] = time.split(':').map(Number);
      const signs = calendar.horoscope(year, month, day, hour, minute, '+08:00'); // the fixture's clock
      assert.deepEqual([signs.sunSign, signs.moonSign, signs.sunSignEn, signs.moonSignEn],
        [+sun, +moon, english[+sun], english[+moon]], row);
    }
  });

  test('read a birth time on the clocks of an IANA zone, daylight saving time included', () => {
    const fixture = readFileSync(new URL('../../tests/fixtures/true_signs.txt', import.meta.url), 'utf8');
    const rows = fixture.split('\n').filter((line) => /^2026-/.test(line));
    assert.ok(rows.length >= 300); // the minutes around every ingress of 2026
    // New York keeps EDT (UTC-4) from 2026-03-08 07:00 UTC to 2026-11-01 06:00 UTC, EST (UTC-5) otherwise.
    const newYork = (instant) => (instant >= Date.UTC(2026, 2, 8, 7) && instant < Date.UTC(2026, 10, 1, 6) ? -4 : -5) * 3600000;
    const zones = { 'America/New_York': newYork, 'Asia/Kolkata': () => 5.5 * 3600000, UTC: () => 0, 'Asia/Shanghai': () => 8 * 3600000 };
    for (const row of rows) {
      const [date, time, sun, moon] = row.split(' ');
      const instant = Date.parse(`${date}T${time}:00+08:00`);
      for (const [zone, offset] of Object.entries(zones)) {
        const wall = new Date(instant + offset(instant));
        const signs = calendar.horoscope(wall.getUTCFullYear(), wall.getUTCMonth() + 1, wall.getUTCDate(), wall.getUTCHours(),
          wall.getUTCMinutes(), zone);
        assert.deepEqual([signs.sunSign, signs.moonSign], [+sun, +moon], `${row} in ${zone}`);
      }
    }
    // 夏至 2026 at 08:24:xx UTC: 04:24 on New York's clock is still Gemini, 04:25 Cancer.
    assert.deepEqual([24, 25].map((minute) => calendar.horoscope(2026, 6, 21, 4, minute, 'America/New_York').sunSignEn), ['Gemini', 'Cancer']);
    for (const zone of ['Mars/Base', '', 5, null, 'x'.repeat(1000)]) {
      assert.throws(() => calendar.horoscope(2026, 6, 21, 4, 24, zone), { name: 'CalendarError', kind: 'badArgument' }, String(zone).slice(0, 20));
    }
  });

  test('names the signs as the mainland does, and differs from the table signs where the sky does', () => {
    assert.deepEqual(calendar.horoscope(2000, 3, 20, 18, 0), { sunSign: 0, sunSignCn: '白羊座', sunSignEn: 'Aries',
      moonSign: 6, moonSignCn: '天秤座', moonSignEn: 'Libra' });
    const classic = calendar.classicHoroscope(2000, 3, 20, 18, 0);
    assert.deepEqual([classic.sunSignEn, classic.moonSignEn], ['Pisces', 'Virgo']);
    assert.equal(calendar.horoscope(2026, 1, 1, 0, 0).sunSignCn, '摩羯座');
    assert.deepEqual([calendar.horoscope(1900, 1, 30, 12, 0), calendar.horoscope(2301, 1, 1, 0, 0)], [null, null]);
    assert.notEqual(calendar.horoscope(2300, 12, 31, 23, 59), null);
  });
});

describe('classicHoroscope: the library\'s table signs', () => {
  const cases = [
    [[1990, 6, 15, 14, 20], { sunSignCn: '双子座', sunSignEn: 'Gemini', moonSignCn: '双鱼座', moonSignEn: 'Pisces' }],
    [[2006, 10, 6, 8, 0], { sunSignCn: '天秤座', sunSignEn: 'Libra' }],
    [[1990, 12, 10, 0, 0], { sunSignCn: '射手座', sunSignEn: 'Sagittarius' }],
  ];
  for (const [[year, month, day, hour, minute], expected] of cases) {
    test(`${year}-${month}-${day} ${hour}:${minute}`, () => {
      const signs = calendar.classicHoroscope(year, month, day, hour, minute);
      assert.deepEqual(signs, { ...signs, ...expected });
    });
  }

  test('is null for a date the classic answers do not serve', () => {
    for (const date of [[1900, 1, 30], [2051, 1, 1]]) {
      assert.equal(calendar.classicHoroscope(...date, 12, 0), null, date.join('-'));
    }
  });
});

describe('days off and working days', () => {
  const kindsOf = (cal, from, to) => {
    const kinds = [];
    for (let day = from; day <= to; day++) {
      const { kind, holiday } = cal.day(2026, 2, day).dayKind;
      kinds.push(`${day} ${kind} ${holiday}`);
    }
    return kinds;
  };

  test('2026\'s Spring Festival as the notice arranges it: 02-14 worked, 02-15..23 off', () => {
    assert.deepEqual(kindsOf(calendar, 13, 24), [
      '13 workingDay ', '14 makeUpWorkday 春节', '15 restDay 春节', '16 statutoryHoliday 春节', '17 statutoryHoliday 春节',
      '18 statutoryHoliday 春节', '19 statutoryHoliday 春节', '20 restDay 春节', '21 restDay 春节', '22 restDay 春节',
      '23 restDay 春节', '24 workingDay ',
    ]);
    const made = calendar.day(2026, 2, 14).dayKind;
    assert.equal(made.kindName, '调休上班日');
    assert.equal(made.provisional, false);
    assert.match(made.noticeTitle, /2026年部分节假日安排/);
    assert.match(made.noticeUrl, /^https?:\/\//);
  });

  test('a regional festival is no day off; a year without a notice is provisional, by the regulation', () => {
    assert.equal(calendar.day(2026, 8, 7).dayKind.kind, 'workingDay');
    assert.equal(calendar.day(2026, 8, 8).dayKind.kind, 'weekend');
    const national = calendar.day(2100, 10, 1).dayKind;
    assert.deepEqual([national.kind, national.holiday, national.provisional, national.noticeTitle],
      ['statutoryHoliday', '国庆节', true, '']);
    assert.equal(calendar.dayKind(2026, 2, 16).kindName, '法定节假日');
  });

  test('every day of a year without a notice says what its kind rests on, in the library\'s words', () => {
    const cases = [
      [[2027, 2, 11], 'workingDay', '按放假办法推算，尚无通知'], // after the last notice's year
      [[2027, 5, 3], 'restDay', '按放假办法推算，尚无通知'],
      [[1990, 3, 6], 'workingDay', '按当时放假办法推算'], // a past year no known notice arranges
      [[1949, 10, 1], 'workingDay', '1949-12-23 之前无放假办法'],
      [[2026, 3, 3], 'workingDay', ''],
    ];
    for (const [[year, month, day], kind, sourceNote] of cases) {
      const answer = calendar.dayKind(year, month, day);
      assert.deepEqual([answer.kind, answer.sourceNote], [kind, sourceNote], `${year}-${month}-${day}`);
      assert.equal(calendar.day(year, month, day).dayKind, answer); // one frozen answer for the kind and note
    }
  });

  test('holidays lists a year\'s days off and make-up days with its notice', () => {
    const year = calendar.holidays(2026);
    assert.equal(year.provisional, false);
    assert.match(year.notice.title, /2026/);
    const spring = year.days.filter((d) => d.holiday === '春节').map((d) => `${d.month}-${d.day} ${d.kind}`);
    assert.equal(spring.length, 11);
    assert.deepEqual([spring[0], spring.at(-1)], ['2-14 makeUpWorkday', '2-28 makeUpWorkday']);
    assert.ok(year.days.every((d) => d.year === 2026 && d.kind !== 'workingDay' && d.kind !== 'weekend'));
    assert.equal(calendar.holidays(2200).provisional, true);
    assert.equal(calendar.holidays(2301), null);
  });

  test('takes a schedule of the caller\'s, and refuses a bad one whole, with its line, keeping the one in use', async () => {
    const schedule = [
      'notice 2026 测试通知',
      'url https://example.org/2026',
      '2026-02-14 rest 春节',
      '2026-02-16..2026-02-19 holiday 春节',
      '',
    ].join('\n');
    const own = await pkg.createCalendar({ holidays: schedule });
    assert.notEqual(own, calendar);
    assert.deepEqual([own.day(2026, 2, 14).dayKind.kind, own.day(2026, 2, 14).dayKind.noticeTitle], ['restDay', '测试通知']);
    assert.equal(own.day(2026, 2, 14).isHoliday, true, 'a day off by the schedule in use');
    assert.equal(calendar.day(2026, 2, 14).isHoliday, false);
    assert.equal(own.day(2026, 2, 28).dayKind.kind, 'weekend'); // the caller's notice lists no make-up day
    assert.equal(calendar.day(2026, 2, 14).dayKind.kind, 'makeUpWorkday'); // the shared instance keeps the built-in
    for (const [bad, line] of [[schedule + '2026-02-30 rest 春节\n', 5], [schedule + '2026-03-01 rest 腊八\n', 5],
      [schedule.replace('holiday 春节', 'holiday'), 4], [schedule + '2026-02-16 holiday 春节\n', 5]]) {
      assert.throws(() => own.useHolidays(bad), (error) => {
        assert.equal(error.name, 'CalendarError');
        assert.equal(error.kind, 'badArgument');
        assert.equal(error.line, line, error.message);
        assert.match(error.message, new RegExp(`line ${line}: `));
        return true;
      });
      assert.equal(own.day(2026, 2, 14).dayKind.kind, 'restDay', 'the schedule before stays in use');
    }
    await assert.rejects(pkg.createCalendar({ holidays: 'notice 2026 通知\nnonsense\n' }), { name: 'CalendarError', line: 2 });
    assert.throws(() => own.useHolidays(42), { kind: 'badArgument' });
    own.useHolidays(null);
    assert.equal(own.day(2026, 2, 14).dayKind.kind, 'makeUpWorkday');
    assert.equal(own.day(2026, 2, 14).isHoliday, false);
  });
});

describe('the traditional marks of a day and its uncertainty', () => {
  test('三伏, 数九, 社日, 梅雨 and the pentads', () => {
    const year = 2026;
    let fu = 0, nine = 0, she = [], plum = [], pentads = new Set();
    for (let month = 1; month <= 12; month++) {
      for (let day = 1; day <= pkg.daysInMonth(year, month); day++) {
        const { marks } = calendar.day(year, month, day);
        if (marks.fu) fu++;
        if (marks.nine) nine++;
        if (marks.sheDay) she.push(`${month}-${day} ${marks.sheDay}`);
        if (marks.plumRain) plum.push(marks.plumRain);
        pentads.add(`${marks.pentad.index} ${marks.pentad.ordinal}${marks.pentad.name}`);
      }
    }
    assert.ok(fu === 30 || fu === 40, `${fu} days of 伏`);
    assert.equal(pentads.size, 72);
    assert.deepEqual(she.map((s) => s.split(' ')[1]), ['春社', '秋社']);
    assert.deepEqual(plum, ['入梅', '出梅']);
    assert.ok(nine > 0);
    const first = calendar.day(2025, 12, 21).marks; // 冬至 2025: the first day of 一九
    assert.deepEqual(first.nine, { nine: 1, name: '一九', day: 1 });
    // 处暑 2006 (term 15) opens its first pentad; the sixth day is the second's.
    assert.deepEqual(calendar.day(2006, 8, 23).marks.pentad, { index: 45, ordinal: '初候', name: '鹰乃祭鸟', day: 1 });
    assert.deepEqual(calendar.day(2006, 8, 28).marks.pentad, { index: 46, ordinal: '二候', name: '天地始肃', day: 1 });
    assert.deepEqual(calendar.day(2026, 7, 25).marks.fu, { period: 2, name: '中伏', day: 1 });
  });

  test('a day whose month beginning is uncertain says so; an ordinary day is certain', () => {
    const uncertain = calendar.day(2057, 10, 1).uncertainty;
    assert.equal(uncertain.isUncertain, true);
    assert.match(uncertain.note, /可能/);
    assert.deepEqual(calendar.day(2026, 2, 17).uncertainty, { isUncertain: false, note: '' });
  });

  test('each kind of uncertainty, on both days a term may fall on, and the days beyond certain', () => {
    const cases = [
      // date, note ('' for a certain day)
      [[1951, 12, 23], '冬至可能在前一日'], // 冬至 just after midnight
      [[1951, 12, 22], '后一日的冬至可能在本日'], // the other day it may fall on
      [[1951, 12, 21], ''],
      [[2083, 2, 3], '立春可能在后一日'], // 立春 just before midnight
      [[2083, 2, 4], '前一日的立春可能在本日'],
      [[2083, 2, 5], ''],
      [[2291, 1, 5], '小寒可能在后一日'], // 12 s before midnight, ±420 s
      [[2291, 1, 6], '前一日的小寒可能在本日'],
      [[2291, 1, 7], ''],
      [[2057, 9, 28], '下月初一可能为本日'], // the 30th, last day of its month
      [[2057, 9, 27], ''],
      [[2057, 9, 29], '本月初一可能为前一日'],
      [[2089, 9, 4], '本月初一可能为后一日'],
      [[2089, 9, 3], ''],
      [[2259, 12, 7], '本月初一可能为后一日；大雪可能在后一日'], // 大雪 in such a month
      [[2259, 12, 8], '本月初一可能为后一日；前一日的大雪可能在本日'],
    ];
    for (const [date, note] of cases) {
      assert.deepEqual(calendar.day(...date).uncertainty, { isUncertain: note !== '', note }, date.join('-'));
    }
  });
});

describe('anniversaries', () => {
  const show = (list) => list.map((a) => `${a.year}-${a.month}-${a.day}${a.lunar.leap ? '+' : ''} ${a.placement}`);
  test('a date of 2020\'s leap fourth month, by each leap rule', () => {
    const date = { year: 2020, month: 4, day: 8, leap: true };
    const years = { from: 2020, to: 2021 };
    assert.deepEqual(show(calendar.anniversaries(date, years)), ['2020-4-30 exact', '2021-5-19 exact']);
    assert.deepEqual(show(calendar.anniversaries(date, { ...years, leapRule: 'whenPresent' })),
      ['2020-5-30+ exact', '2021-5-19 exact']);
    assert.deepEqual(show(calendar.anniversaries(date, { ...years, leapRule: 'bothMonths' })),
      ['2020-4-30 exact', '2020-5-30+ exact', '2021-5-19 exact']);
  });

  test('day 30 in a 29-day month and 除夕, by each rule', () => {
    const thirtieth = { year: 2023, month: 8, day: 30 };
    const years = { from: 2024, to: 2025 };
    assert.deepEqual(show(calendar.anniversaries(thirtieth, years)), ['2024-10-2 exact', '2025-10-20 on29th']);
    assert.deepEqual(show(calendar.anniversaries(thirtieth, { ...years, day30Rule: 'nextDay' })),
      ['2024-10-2 exact', '2025-10-21 nextDay']);
    assert.deepEqual(show(calendar.anniversaries(thirtieth, { ...years, day30Rule: 'skipped' })), ['2024-10-2 exact']);
    const eve = { year: 2021, month: 12, day: 29 };
    assert.deepEqual(calendar.anniversaries(eve, { from: 2022, to: 2024 }).map((a) => `${a.year}-${a.month}-${a.day}`),
      ['2023-1-21', '2024-2-9', '2025-1-28']);
  });

  test('refuses what cannot be asked; null outside the calendar', () => {
    const date = { year: 2020, month: 4, day: 8, leap: true };
    for (const options of [{ leapRule: 'sometimes' }, { day30Rule: 1 }, { eveRule: null }, { from: 2021, to: 2020 },
      { from: 2020.5 }, null, 'x']) {
      assert.throws(() => calendar.anniversaries(date, options), { kind: 'badArgument' }, JSON.stringify(options));
    }
    assert.throws(() => calendar.anniversaries({ year: 2021, month: 4, day: 10, leap: true }), { kind: 'noSuchDate' });
    assert.equal(calendar.anniversaries(date, { from: 1800, to: 1900 }), null);
    assert.equal(calendar.anniversaries(date, { from: 2300, to: 2301 }), null);
  });
});

describe('calendar files', () => {
  const stamp = new Date('2026-01-01T00:00:00Z');
  const unfold = (text) => text.replace(/\r\n /g, '');
  const lines = (text) => text.split('\r\n');

  test('CRLF lines of at most 75 octets, folded between UTF-8 characters, escaped texts', () => {
    const title = '外婆忌日,每年一次;纪念'.repeat(4) + '\\end';
    const date = { year: 2020, month: 4, day: 8, leap: true };
    const days = calendar.anniversaries(date, { from: 2020, to: 2022 });
    const text = pkg.icsCalendar({ name: '家里的日子', events: pkg.anniversaryEvents(title, date, {}, days), stamp });
    assert.ok(text.endsWith('\r\n'));
    assert.doesNotMatch(text.replace(/\r\n/g, ''), /[\r\n]/, 'no bare CR or LF');
    for (const line of lines(text).slice(0, -1)) {
      const bytes = Buffer.from(line, 'utf8');
      assert.ok(bytes.length <= 75, `${bytes.length} octets: ${line}`);
      assert.ok(!line.includes('\ufffd'), 'no character split');
    }
    assert.ok(lines(text).some((line) => line.startsWith(' ')), 'the long summary is folded');
    const unfolded = lines(unfold(text));
    const summary = `SUMMARY:${'外婆忌日\\,每年一次\\;纪念'.repeat(4)}\\\\end`;
    assert.equal(unfolded.filter((line) => line === summary).length, 3);
    assert.deepEqual(unfolded.filter((line) => line.startsWith('DTSTART') || line.startsWith('DTEND')).slice(0, 2),
      ['DTSTART;VALUE=DATE:20200430', 'DTEND;VALUE=DATE:20200501']);
    assert.ok(unfolded.includes('X-WR-CALNAME:家里的日子'));
    assert.ok(unfolded.includes('DTSTAMP:20260101T000000Z'));
    assert.ok(unfolded.includes('DESCRIPTION:2022年四月初八'));
  });

  test('UIDs are stable and unique: the same events give the same UIDs, more years keep those they share', () => {
    const date = { year: 1990, month: 8, day: 15 };
    const uids = (to, title = '妈妈生日') => pkg.anniversaryEvents(title, date, {},
      calendar.anniversaries(date, { from: 2026, to })).map((e) => e.uid);
    const few = uids(2030), more = uids(2040);
    assert.deepEqual(few, uids(2030));
    assert.deepEqual(more.slice(0, few.length), few);
    assert.equal(new Set(more).size, more.length);
    assert.match(few[0], /^lunar-1990-08-15-regular-29th-eve-[0-9a-f]{16}-20260925@quorcal$/);
    assert.notDeepEqual(uids(2030, '爸爸生日'), few);
    const terms = pkg.termEvents(2026, calendar.solarTerms(2026));
    assert.deepEqual([terms[0].uid, terms[23].uid], ['terms-2026-00@quorcal', 'terms-2026-23@quorcal']);
    const days = pkg.dayOffEvents(calendar.holidays(2026).days);
    assert.equal(new Set(days.map((e) => e.uid)).size, days.length);
  });

  test('solar terms are moments in UTC; days off all-day events', () => {
    const text = unfold(pkg.icsCalendar({ name: '节气 2026', events: pkg.termEvents(2026, calendar.solarTerms(2026)), stamp }));
    const summer = lines(text).indexOf('SUMMARY:夏至');
    assert.match(lines(text)[summer - 1], /^DTSTART:20260621T\d{6}Z$/);
    assert.ok(!text.includes('DTEND'));
    const off = unfold(pkg.icsCalendar({ name: '2026', events: pkg.dayOffEvents(calendar.holidays(2026).days), stamp }));
    assert.ok(off.includes('UID:days-off-20260214@quorcal\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20260214\r\n' +
      'DTEND;VALUE=DATE:20260215\r\nSUMMARY:春节 班'));
    assert.ok(off.includes('DTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101') || !off.includes('20261231'));
  });

  test('refuses a title with a control character or an empty name', () => {
    for (const name of ['', 'a\nb', 'tab\there', 42]) {
      assert.throws(() => pkg.icsCalendar({ name, events: [], stamp }), { kind: 'badArgument' }, JSON.stringify(name));
    }
    assert.throws(() => pkg.anniversaryEvents('a\u0007', { year: 2000, month: 1, day: 1 }, {}, []), { kind: 'badArgument' });
  });
});

describe('one rule for every function: null outside the calendar, a CalendarError for a question that cannot be asked', () => {
  const badArgument = { name: 'CalendarError', kind: 'badArgument' };
  const noSuchDate = { name: 'CalendarError', kind: 'noSuchDate' };
  // Each function with a good question; each argument is replaced in turn by values no question can hold.
  const questions = {
    day: [2006, 10, 6, 12],
    month: [2006, 10],
    classicDay: [2006, 10, 6],
    horoscope: [2000, 3, 20, 18, 0],
    classicHoroscope: [2000, 3, 20, 18, 0],
    solarTerms: [2025],
    lunarYear: [2006],
    dayKind: [2026, 2, 14],
    holidays: [2026],
  };
  const notIntegers = [2.5, true, false, '2006', '10', 'abc', NaN, Infinity, -Infinity, null, {}, [], [10], 10n, 2 ** 53, () => 1];

  test('the good questions are answered', () => {
    for (const [name, args] of Object.entries(questions)) assert.notEqual(calendar[name](...args), null, name);
  });

  test('refuses any argument that is not an integer, before the module reads it as one', () => {
    for (const [name, args] of Object.entries(questions)) {
      args.forEach((_, position) => {
        for (const value of notIntegers) {
          const changed = args.with(position, value);
          assert.throws(() => calendar[name](...changed), badArgument, `${name}(${changed.map(String).join(', ')})`);
        }
      });
    }
    // A missing argument, but for the day's optional hour.
    assert.throws(() => calendar.day(2006, 10), badArgument);
    assert.throws(() => calendar.horoscope(2006, 10, 6, 12), badArgument);
    assert.equal(calendar.day(2006, 10, 6, undefined).hourName, '');
  });

  test('refuses a month outside 1..12, an hour outside 0..23, a minute outside 0..59', () => {
    for (const month of [0, 13, -1, 2 ** 32 + 10]) {
      assert.throws(() => calendar.day(2006, month, 6), badArgument, `day month ${month}`);
      assert.throws(() => calendar.month(2006, month), badArgument, `month ${month}`);
      assert.throws(() => calendar.classicDay(2006, month, 6), badArgument, `classicDay month ${month}`);
      assert.throws(() => pkg.daysInMonth(2006, month), badArgument, `daysInMonth month ${month}`);
      assert.throws(() => calendar.lunarToGregorian({ year: 2006, month, day: 1 }), badArgument, `lunar month ${month}`);
    }
    for (const hour of [-1, 24, 2 ** 32 + 12]) {
      assert.throws(() => calendar.day(2006, 10, 6, hour), badArgument, `hour ${hour}`);
      assert.throws(() => calendar.horoscope(2006, 10, 6, hour, 0), badArgument, `horoscope hour ${hour}`);
    }
    for (const minute of [-1, 60]) assert.throws(() => calendar.horoscope(2006, 10, 6, 12, minute), badArgument);
  });

  test('throws noSuchDate for a Gregorian date that does not exist, in every year', () => {
    for (const [year, month, day] of [[2006, 2, 29], [2006, 2, 30], [2006, 4, 31], [2006, 1, 0], [2006, 1, 32],
      [2100, 2, 29], [1850, 2, 30], [2 ** 32 + 2006, 2, 30]]) {
      for (const name of ['day', 'classicDay']) {
        assert.throws(() => calendar[name](year, month, day), noSuchDate, `${name} ${year}-${month}-${day}`);
      }
      assert.throws(() => calendar.horoscope(year, month, day, 12, 0), noSuchDate, `horoscope ${year}-${month}-${day}`);
    }
  });

  test('answers null for a year far outside the calendar, never another year\'s day', () => {
    const far = 2 ** 32 + 2006;
    assert.equal(calendar.day(far, 10, 6), null);
    assert.equal(calendar.classicDay(far, 10, 6), null);
    assert.equal(calendar.month(far, 10), null);
    assert.equal(calendar.solarTerms(2 ** 32 + 2025), null);
    assert.equal(calendar.lunarYear(far), null);
    assert.equal(calendar.horoscope(far, 10, 6, 12, 0), null);
    assert.equal(calendar.classicHoroscope(far, 10, 6, 12, 0), null);
    assert.equal(calendar.lunarToGregorian({ year: 2 ** 32 + 2030, month: 8, day: 15 }), null);
    assert.equal(calendar.day(Number.MAX_SAFE_INTEGER, 12, 31), null);
    assert.equal(calendar.day(-Number.MAX_SAFE_INTEGER, 1, 1), null);
  });

  test('checks a lunar date object: integers, a leap flag that is a boolean', () => {
    for (const lunar of [null, undefined, 2030, '2030-08-15', [2030, 8, 15], { year: 2030, month: 8 },
      { year: '2030', month: 8, day: 15 }, { year: 2030, month: 8.5, day: 15 }, { year: 2030, month: 8, day: 15, leap: 0 },
      { year: 2030, month: 8, day: 15, leap: 'false' }, { year: 2030, month: 8, day: 15, leap: null },
      { year: 2030, month: 8, day: 15, lep: true }, { year: 2030, month: 8, day: 15, Leap: true }, new Date(2030, 7, 15)]) {
      assert.throws(() => calendar.lunarToGregorian(lunar), badArgument, JSON.stringify(lunar) ?? String(lunar));
    }
  });

  test('says what was wrong in a message of bounded length', () => {
    const huge = new Array(1e7).fill(7);
    for (const call of [() => calendar.month(huge, 10), () => calendar.day(2006, 'x'.repeat(1e6), 1),
      () => calendar.lunarToGregorian({ year: huge, month: 1, day: 1 }), () => pkg.daysInMonth(2006, { toString: () => 'y'.repeat(1e6) })]) {
      assert.throws(call, (error) => {
        assert.equal(error.kind, 'badArgument');
        assert.ok(error.message.length < 120, `${error.message.length} characters: ${error.message.slice(0, 200)}`);
        return true;
      });
    }
    assert.throws(() => calendar.day(2006, 2.5, 6), { message: 'month must be an integer from 1 to 12, not 2.5' });
    assert.throws(() => calendar.day('2006', 10, 6), { message: 'year must be an integer, not "2006"' });
    assert.throws(() => calendar.day(2006, 2, 30), { message: 'no day 30 in 2006-02 (28 days)' });
  });

  test('daysInMonth is the proleptic Gregorian calendar\'s, for every month of years -1000 .. 3000', () => {
    for (let year = -1000; year <= 3000; year++) {
      for (let month = 1; month <= 12; month++) {
        const date = new Date(0);
        date.setUTCFullYear(year, month, 0); // day 0 of the next month: the last of this one
        assert.equal(pkg.daysInMonth(year, month), date.getUTCDate(), `${year}-${month}`);
      }
    }
    assert.equal(pkg.daysInMonth(0, 2), 29);
    assert.equal(pkg.daysInMonth(1900, 2), 28);
  });

  test('exports the ranges the answers serve, read-only', () => {
    assert.deepEqual(pkg.RANGE, { first: { year: 1900, month: 1, day: 31 }, last: { year: 2300, month: 12, day: 31 } });
    assert.deepEqual(pkg.CLASSIC_RANGE, { first: { year: 1900, month: 1, day: 31 }, last: { year: 2050, month: 12, day: 31 } });
    assert.ok(Object.isFrozen(pkg.RANGE) && Object.isFrozen(pkg.RANGE.first) && Object.isFrozen(pkg.CLASSIC_RANGE.last));
    // The ranges are where the module's answers begin and end.
    for (const [range, answer] of [[pkg.RANGE, 'day'], [pkg.CLASSIC_RANGE, 'classicDay']]) {
      const { first, last } = range;
      assert.notEqual(calendar[answer](first.year, first.month, first.day), null);
      assert.notEqual(calendar[answer](last.year, last.month, last.day), null);
      assert.equal(calendar[answer](first.year, first.month, first.day - 1), null);
      assert.equal(calendar[answer](last.year + 1, 1, 1), null);
    }
  });
});

describe('createCalendar', () => {
  test('gives a calendar of its own on every call, and a module of its own for given bytes', async () => {
    assert.notEqual(await pkg.createCalendar(), calendar);
    const bytes = readFileSync(new URL(paths.wasm));
    const own = await pkg.createCalendar({ wasmBinary: bytes });
    assert.notEqual(own, calendar);
    assert.deepEqual(own.classicDay(2006, 10, 6), calendar.classicDay(2006, 10, 6));
  });

  test('shows no internals: no enumerable property, none beyond the API', () => {
    assert.deepEqual(Object.keys(calendar), []);
    assert.equal(JSON.stringify(calendar), '{}');
    assert.deepEqual(Object.getOwnPropertyNames(calendar), []);
    assert.deepEqual(Object.getOwnPropertyNames(Object.getPrototypeOf(calendar)).sort(), ['addWorkingDays', 'anniversaries',
      'classicDay', 'classicHoroscope', 'constructor', 'countDays', 'countDaysOfMonth', 'day', 'dayKind', 'holidayBlock',
      'holidayBlocks', 'holidays', 'horoscope', 'isWorkingDay', 'lunarToGregorian', 'lunarYear', 'month',
      'nextHolidayBlock', 'solarTerms', 'useHolidays']);
    assert.deepEqual(Object.keys(pkg).sort(), ['CLASSIC_RANGE', 'CalendarError', 'RANGE', 'anniversaryEvents', 'cellOf',
      'createCalendar', 'dayOffEvents', 'daysInMonth', 'festivalEvents', 'festivalKind', 'icsCalendar', 'termEvents']);
  });

  test('rejects with a clear error when the module cannot be loaded', async () => {
    await assert.rejects(pkg.createCalendar({ wasmBinary: new Uint8Array([0, 97, 115, 109]) }), WebAssembly.CompileError);
    await assert.rejects(pkg.createCalendar({ wasmUrl: 'file:///nonexistent/calendar.wasm' }), { code: 'ENOENT' });
    await assert.rejects(pkg.createCalendar({ wasmUrl: new URL('file:///nonexistent/calendar.wasm') }), { code: 'ENOENT' });
  });
});

describe('calendars of their own', () => {
  const schedule = (title, kind) => `notice 2026 ${title}\nurl https://example.org/${kind}\n2026-02-14 ${kind} 春节\n`;
  const kindOf = (cal) => `${cal.day(2026, 2, 14).dayKind.kind} ${cal.day(2026, 2, 14).dayKind.noticeTitle}`;

  test('one caller\'s schedule of days off changes no other caller\'s answers, however their calls interleave', async () => {
    const [a, b, c] = await Promise.all([pkg.createCalendar(), pkg.createCalendar(), pkg.createCalendar()]);
    const builtIn = kindOf(c);
    assert.match(builtIn, /^makeUpWorkday /);
    a.useHolidays(schedule('甲的通知', 'rest'));
    assert.equal(kindOf(b), builtIn, 'b keeps the built-in notices after a\'s');
    assert.equal(kindOf(calendar), builtIn);
    b.useHolidays(schedule('乙的通知', 'holiday'));
    for (let round = 0; round < 3; round++) {
      assert.deepEqual([kindOf(a), kindOf(b), kindOf(c)], ['restDay 甲的通知', 'statutoryHoliday 乙的通知', builtIn]);
      assert.deepEqual([a.holidays(2026).notice.title, b.holidays(2026).notice.title], ['甲的通知', '乙的通知']);
    }
    // A schedule refused on one calendar leaves every calendar's in use.
    assert.throws(() => b.useHolidays('notice 2026 坏\nnonsense\n'), { name: 'CalendarError', line: 2 });
    assert.deepEqual([kindOf(a), kindOf(b), kindOf(c)], ['restDay 甲的通知', 'statutoryHoliday 乙的通知', builtIn]);
    const own = await pkg.createCalendar({ holidays: schedule('丙的通知', 'rest') });
    assert.deepEqual([kindOf(own), kindOf(a), kindOf(c)], ['restDay 丙的通知', 'restDay 甲的通知', builtIn]);
    a.useHolidays(null);
    assert.deepEqual([kindOf(a), kindOf(b)], [builtIn, 'statutoryHoliday 乙的通知']);
  });
});

describe('horoscope: a birth on China\'s clocks', () => {
  test('a birth without a zone is read on Asia/Shanghai\'s clock of that day, summer time of 1986–1991 included', () => {
    // 1990-07-22 12:30 in China's summer time is 03:30 UTC, not 04:30: the Moon had not yet entered Leo.
    const summer = calendar.horoscope(1990, 7, 22, 12, 30);
    assert.deepEqual([summer.sunSignEn, summer.moonSignEn], ['Cancer', 'Cancer']);
    assert.deepEqual(summer, calendar.horoscope(1990, 7, 22, 12, 30, 'Asia/Shanghai'));
    assert.deepEqual(calendar.horoscope(1990, 7, 22, 11, 30, '+08:00'), summer);
    assert.equal(calendar.horoscope(1990, 7, 22, 12, 30, '+08:00').moonSignEn, 'Leo');
    // The same births of the fixture on UTC+8 and UTC+9: China's clocks showed UTC+9 in the summers of 1986–1991.
    const cases = [[1988, 6, 20, 3, 31, '+09:00'], [1988, 12, 20, 3, 31, '+08:00'], [2026, 7, 1, 12, 0, '+08:00'],
      [1950, 7, 1, 12, 0, '+08:00'], [1991, 9, 14, 12, 0, '+09:00'], [1991, 9, 16, 12, 0, '+08:00']];
    for (const [year, month, day, hour, minute, offset] of cases) {
      assert.deepEqual(calendar.horoscope(year, month, day, hour, minute), calendar.horoscope(year, month, day, hour, minute, offset),
        `${year}-${month}-${day} on ${offset}`);
    }
  });

  test('a time China\'s clocks skipped or showed twice is refused, naming the offsets to choose', () => {
    // 1990-04-15 02:00 became 03:00; 1990-09-16 02:00 became 01:00 again.
    assert.throws(() => calendar.horoscope(1990, 4, 15, 2, 30), { name: 'CalendarError', kind: 'noSuchDate',
      message: "1990-04-15 02:30 did not happen in Asia/Shanghai: its clocks went on from UTC+08:00 to UTC+09:00 then; " +
        "give the offset of the clock that was read, zone '+08:00' or '+09:00'" });
    assert.throws(() => calendar.horoscope(1990, 4, 15, 2, 0), { offsets: ['+08:00', '+09:00'] });
    assert.throws(() => calendar.horoscope(1990, 9, 16, 1, 0), { offsets: ['+09:00', '+08:00'] });
    assert.throws(() => calendar.horoscope(1990, 9, 16, 1, 30), { name: 'CalendarError', kind: 'badArgument',
      message: "1990-09-16 01:30 happened twice in Asia/Shanghai, in UTC+09:00 and then in UTC+08:00: give zone '+09:00' or '+08:00'" });
    for (const [hour, minute] of [[1, 59], [3, 0]]) assert.ok(calendar.horoscope(1990, 4, 15, hour, minute), `${hour}:${minute}`);
    for (const [hour, minute] of [[0, 59], [2, 0]]) assert.ok(calendar.horoscope(1990, 9, 16, hour, minute), `${hour}:${minute}`);
  });

  test('zones by any spelling Intl knows, or an offset as quorcal takes it; nothing else', () => {
    const birth = [1990, 7, 22, 12, 30];
    const shanghai = calendar.horoscope(...birth, 'Asia/Shanghai');
    for (const zone of ['asia/shanghai', 'ASIA/SHANGHAI', 'PRC', 'Asia/Chongqing']) {
      assert.deepEqual(calendar.horoscope(...birth, zone), shanghai, zone);
    }
    const eight = calendar.horoscope(...birth, 'Etc/GMT-8');
    for (const zone of ['+08:00', '+0800', '+08', '+8']) assert.deepEqual(calendar.horoscope(...birth, zone), eight, zone);
    assert.deepEqual(calendar.horoscope(...birth, '-05:00'), calendar.horoscope(...birth, 'Etc/GMT+5'));
    // Before 1901 Shanghai kept local mean time, UTC+08:05:43: the clocks went back 5 min 43 s into 1901.
    assert.throws(() => calendar.horoscope(1900, 12, 31, 23, 55), { message: /happened twice in Asia\/Shanghai, in UTC\+08:05:43 and then in UTC\+08:00: give zone '\+08:05:43' or '\+08:00'$/ });
    for (const zone of ['+08:05:43', '+080543']) {
      assert.deepEqual(calendar.horoscope(1900, 12, 31, 23, 50, zone), calendar.horoscope(1900, 12, 31, 23, 50), zone);
    }
    for (const zone of ['+08:60', '+15:00', '-13:00', '08:00', '+8:0', '+080', '+08:0543', '+08:05:60', 'Asia/Shanghai ', '']) {
      assert.throws(() => calendar.horoscope(...birth, zone), { name: 'CalendarError', kind: 'badArgument' }, zone);
    }
    // More zones than are kept: each still read right when asked again.
    const offsets = Array.from({ length: 26 * 60 + 1 }, (_, n) => n - 12 * 60);
    const text = (minutes) => `${minutes < 0 ? '-' : '+'}${String(Math.trunc(Math.abs(minutes) / 60)).padStart(2, '0')}` +
      `${String(Math.abs(minutes) % 60).padStart(2, '0')}`;
    const answers = offsets.map((minutes) => calendar.horoscope(...birth, text(minutes)).moonSign);
    for (const minutes of [-720, -300, 0, 480, 840]) {
      assert.equal(calendar.horoscope(...birth, text(minutes)).moonSign, answers[minutes + 720], text(minutes));
    }
    assert.deepEqual(calendar.horoscope(...birth, 'asia/SHANGHAI'), shanghai);
  });
});

describe('calendar files refuse what they cannot write', () => {
  const stamp = new Date('2026-01-01T00:00:00Z');
  const good = { uid: 'a@quorcal', summary: '生日', date: { year: 2026, month: 9, day: 25 } };
  const write = (event) => pkg.icsCalendar({ name: '测试', events: [event], stamp });

  test('a UID, a summary or a description with a control character, and a date that is no date, before a line is written', () => {
    const cases = [
      // the event's fields changed, the kind of the error
      [{ uid: 'a\r\nBEGIN:VEVENT\r\nSUMMARY:injected' }, 'badArgument'],
      [{ uid: 'a\nb' }, 'badArgument'], [{ uid: '' }, 'badArgument'], [{ uid: 42 }, 'badArgument'], [{ uid: 'x'.repeat(256) }, 'badArgument'],
      [{ summary: 'a\u001b[31m' }, 'badArgument'], [{ summary: 'a\u0085b' }, 'badArgument'], [{ summary: '\ud800' }, 'badArgument'],
      [{ description: 'a\u0007b' }, 'badArgument'], [{ description: 'a\rb' }, 'badArgument'], [{ description: 'a\u0000' }, 'badArgument'],
      [{ description: 'a\u007fb' }, 'badArgument'], [{ description: '\udc00' }, 'badArgument'], [{ description: 5 }, 'badArgument'],
      [{ date: { year: '2026\r\nX-INJ:1', month: 1, day: 1 } }, 'badArgument'], [{ date: { year: 2026, month: 13, day: 1 } }, 'badArgument'],
      [{ date: { year: 2026, month: 2, day: 30 } }, 'noSuchDate'], [{ date: { year: 2026, month: 1, day: 1.5 } }, 'badArgument'],
      [{ date: { year: 10000, month: 1, day: 1 } }, 'badArgument'], [{ date: { year: 9999, month: 12, day: 31 } }, 'badArgument'],
      [{ date: { year: 0, month: 1, day: 1 } }, 'badArgument'], [{ date: '2026-01-01' }, 'badArgument'], [{ date: null }, 'badArgument'],
      [{ date: undefined }, 'badArgument'], [{ instant: new Date('2026-01-01T00:00:00Z') }, 'badArgument'],
      [{ date: undefined, instant: new Date(NaN) }, 'badArgument'], [{ date: undefined, instant: Date.now() }, 'badArgument'],
      [{ date: undefined, instant: new Date(Date.UTC(10000, 0, 1)) }, 'badArgument'],
    ];
    for (const [change, kind] of cases) {
      const event = { ...good, ...change };
      assert.throws(() => write(event), { name: 'CalendarError', kind }, JSON.stringify(change));
    }
    for (const events of [[null], [undefined], ['x'], [[]], [good, 7], [, good], new Array(3)]) { // eslint-disable-line no-sparse-arrays
      assert.throws(() => pkg.icsCalendar({ name: '测试', events, stamp }), { name: 'CalendarError', kind: 'badArgument' }, String(events));
    }
    for (const calendar of [null, undefined, 'x', [], { name: '测试', events: [], stamp: 'now' }, { name: '测试', events: [], stamp: new Date(NaN) }]) {
      assert.throws(() => pkg.icsCalendar(calendar), { name: 'CalendarError', kind: 'badArgument' }, String(calendar));
    }
  });

  test('escapes TEXT values as RFC 5545 does, line breaks of a description included', () => {
    const text = write({ ...good, uid: 'a,b;c\\d@quorcal', summary: 'x:y,z', description: '第一行\n第二行\r\n第三行; 完' });
    assert.ok(text.includes('\r\nUID:a\\,b\\;c\\\\d@quorcal\r\n'), text);
    assert.ok(text.includes('\r\nSUMMARY:x:y\\,z\r\n'), text);
    assert.ok(text.includes('\r\nDESCRIPTION:第一行\\n第二行\\n第三行\\; 完\r\n'), text);
    assert.doesNotMatch(text.replace(/\r\n/g, ''), /[\r\n]/);
  });

  test('folds long lines of one-, two-, three- and four-octet characters at 75 octets, as late as each character allows', () => {
    for (const unit of ['a', 'é', '中', '😀', 'a中😀é', '中a']) {
      for (const count of [1, 24, 25, 26, 37, 38, 74, 75, 76, 1000]) {
        const description = unit.repeat(count);
        const text = write({ ...good, description });
        const lines = text.split('\r\n');
        const at = lines.findIndex((line) => line.startsWith('DESCRIPTION:'));
        let end = at + 1;
        while (lines[end].startsWith(' ')) end++;
        const folded = lines.slice(at, end);
        assert.equal(folded.map((line, n) => (n ? line.slice(1) : line)).join(''), `DESCRIPTION:${description}`, `${unit} × ${count}`);
        folded.forEach((line, n) => {
          const octets = Buffer.byteLength(line);
          assert.ok(octets <= 75, `${unit} × ${count}, line ${n}: ${octets} octets`);
          // A line is folded only when its next character would not fit.
          if (n + 1 < folded.length) {
            const next = String.fromCodePoint(folded[n + 1].codePointAt(1));
            assert.ok(octets + Buffer.byteLength(next) > 75, `${unit} × ${count}, line ${n} folded early at ${octets} octets`);
          }
        });
      }
    }
  });

  test('the events\' makers check what they are given', () => {
    const day = calendar.anniversaries({ year: 1990, month: 8, day: 15 }, { from: 2026, to: 2026 })[0];
    const term = calendar.solarTerms(2026)[0];
    const calls = [
      () => pkg.anniversaryEvents('生日', { year: '1990\r\nX', month: 8, day: 15 }, {}, [day]),
      () => pkg.anniversaryEvents('生日', { year: 1990, month: 8, day: 15 }, { to: 2026.5 }, [day]),
      () => pkg.anniversaryEvents('生日', { year: 1990, month: 8, day: 15 }, { form: 2026 }, [day]),
      () => pkg.anniversaryEvents('生日', { year: 1990, month: 8, day: 15 }, null, [day]),
      () => pkg.anniversaryEvents('生日', { year: 1990, month: 8, day: 15 }, {}, [null]),
      () => pkg.anniversaryEvents('生日', { year: 1990, month: 8, day: 15 }, {}, [{ ...day, month: 13 }]),
      () => pkg.anniversaryEvents('生日', { year: 1990, month: 8, day: 15 }, {}, [{ ...day, lunar: { ...day.lunar, day: '1' } }]),
      () => pkg.anniversaryEvents('生日', { year: 1990, month: 8, day: 15 }, {}, 'days'),
      () => pkg.termEvents('2026\r\nX-INJ:1', [term]),
      () => pkg.termEvents(2026, [{ ...term, index: 24 }]),
      () => pkg.termEvents(2026, [{ ...term, instant: 0 }]),
      () => pkg.termEvents(2026, [null]),
      () => pkg.festivalEvents([{ year: 2026, month: 2, day: 29, name: '节' }]),
      () => pkg.festivalEvents([{ year: 2026, month: 2, day: 1, name: 'a\nb' }]),
      () => pkg.festivalEvents(null),
      () => pkg.festivalEvents(new Array(2)),
      () => pkg.anniversaryEvents('生日', { year: 1990, month: 8, day: 15 }, {}, [day, , day]), // eslint-disable-line no-sparse-arrays
      () => pkg.dayOffEvents([{ year: 2026, month: 2, day: 14, kind: 'weekend', kindName: '周末', holiday: '春节', provisional: false }]),
      () => pkg.dayOffEvents([{ year: 2026, month: 2, day: 14, kind: 'restDay', kindName: '调休', holiday: '春节', provisional: 'no' }]),
      () => pkg.dayOffEvents([{ year: '2026', month: 2, day: 14, kind: 'restDay', kindName: '调休', holiday: '春节', provisional: false }]),
    ];
    calls.forEach((call, n) => assert.throws(call, (error) => error instanceof pkg.CalendarError, `call ${n}: ${call}`));
  });
});

describe('a question of the wrong shape is a CalendarError, whatever the argument', () => {
  // Each function with a good question, then each argument and each field of
  // an argument in turn replaced by a value no question holds. Every call
  // must throw a CalendarError, but for an argument that may be left out
  // (`optional`: undefined; an object of options: {} too) or be null (`nullable`).
  const HOSTILE = [undefined, null, NaN, Infinity, -Infinity, 1.5, -0.5, '2026', '', {}, [], [2026], 2 ** 53, -(2 ** 53), 1e308,
    true, 10n, Symbol('x'), () => 2026, new Date(NaN), { valueOf: () => 2026 }];
  let report; // a day's report of calendar.day, the only kind cellOf takes: its copies are refused
  const anniversary = { year: 2026, month: 9, day: 25, lunar: { year: 2026, month: 8, day: 15, leap: false } };
  const questions = () => ({
    day: [[2006, 10, 6, 12], ['3']],
    month: [[2006, 10], []],
    classicDay: [[2006, 10, 6], []],
    horoscope: [[2000, 3, 20, 18, 0, 'Asia/Shanghai'], ['5']],
    classicHoroscope: [[2000, 3, 20, 18, 0], []],
    solarTerms: [[2025], []],
    lunarYear: [[2006], []],
    dayKind: [[2026, 2, 14], []],
    holidays: [[2026], []],
    lunarToGregorian: [[{ year: 2030, month: 8, day: 15, leap: false }], ['0.leap']],
    anniversaries: [[{ year: 1990, month: 8, day: 15, leap: false },
      { from: 2026, to: 2030, leapRule: 'regularMonth', day30Rule: 'on29th', eveRule: 'kept' }],
    ['0.leap', '1', '1.from', '1.to', '1.leapRule', '1.day30Rule', '1.eveRule']],
    useHolidays: [['notice 2026 测试\nurl https://example.org/\n2026-02-14 rest 春节\n'], [], ['0']],
    daysInMonth: [[2006, 2], []],
    cellOf: [[report], []],
    festivalKind: [['国庆节'], []],
    icsCalendar: [[{ name: '测试', stamp: new Date(0), events: [
      { uid: 'a', summary: 's', date: { year: 2026, month: 1, day: 1 }, description: 'd' },
      { uid: 'b', summary: 's', instant: new Date(0) }] }], ['0.stamp', '0.events.0.description']],
    anniversaryEvents: [['生日', { year: 1990, month: 8, day: 15, leap: false }, { from: 2026, to: 2026, leapRule: 'regularMonth' },
      [anniversary]], ['1.leap', '2', '2.from', '2.to', '2.leapRule', '3.0.lunar.leap']],
    termEvents: [[2026, [{ index: 0, name: '小寒', instant: new Date(0) }]], []],
    festivalEvents: [[[{ year: 2026, month: 10, day: 1, name: '国庆节' }]], []],
    dayOffEvents: [[[{ year: 2026, month: 2, day: 14, kind: 'makeUpWorkday', kindName: '调休上班日', holiday: '春节',
      provisional: false }]], []],
  });
  // The paths of an argument list: each argument, each field of an object, each element of an array, to the leaves.
  function paths(value, path = []) {
    const found = path.length ? [path] : [];
    if (Array.isArray(value)) value.forEach((item, i) => found.push(...paths(item, [...path, String(i)])));
    else if (typeof value === 'object' && value !== null && !(value instanceof Date)) {
      for (const key of Object.keys(value)) found.push(...paths(value[key], [...path, key]));
    }
    return found;
  }
  const clone = (value) => (value instanceof Date ? new Date(value) : Array.isArray(value) ? value.map(clone)
    : typeof value === 'object' && value !== null ? Object.fromEntries(Object.entries(value).map(([k, v]) => [k, clone(v)])) : value);
  function replaced(args, path, value) {
    const copy = clone(args);
    let holder = copy;
    for (const key of path.slice(0, -1)) holder = holder[key];
    holder[path.at(-1)] = value;
    return copy;
  }

  test('every exported function and every method, each argument and field replaced by each hostile value', async () => {
    let calls = 0;
    const own = await pkg.createCalendar(); // for useHolidays
    report = own.day(2006, 10, 6);
    for (const [name, [args, optional, nullable = []]] of Object.entries(questions())) {
      const call = (list) => (name in pkg ? pkg[name](...list) : own[name](...list));
      assert.doesNotThrow(() => call(args), name);
      for (const path of paths(args)) {
        for (const value of HOSTILE) {
          const where = `${name}: ${path.join('.')} = ${typeof value === 'symbol' ? 'a symbol' : String(value).slice(0, 20)}`;
          calls++;
          // Another text or truth value may be a good question too (the text
          // tests cover texts); so may an empty list.
          const good = path.reduce((holder, key) => holder[key], args);
          if (Object.is(good, value) || (['string', 'boolean'].includes(typeof good) && typeof value === typeof good) ||
            (Array.isArray(good) && Array.isArray(value) && value.length === 0)) continue;
          // An optional argument may be left out, and an object of options may have none.
          const isOptional = optional.includes(path.join('.'));
          const isOptions = isOptional && typeof args[path[0]] === 'object' && path.length === 1;
          if ((isOptional && (value === undefined || (isOptions && value?.constructor === Object && Object.keys(value).length === 0))) ||
            (value === null && nullable.includes(path.join('.')))) {
            assert.doesNotThrow(() => call(replaced(args, path, value)), where);
            continue;
          }
          assert.throws(() => call(replaced(args, path, value)), (error) => {
            assert.ok(error instanceof pkg.CalendarError, `${where}: ${error}`);
            assert.ok(error.message.length < 200, `${where}: ${error.message}`);
            return true;
          }, where);
        }
      }
    }
    assert.ok(calls > 2000, `${calls} calls`);
  });

  test('createCalendar refuses options it cannot use, with a CalendarError', async () => {
    for (const options of [null, 'x', 5, [], { holiday: 'x' }, { wasmBinary: 'x' }, { wasmBinary: {} }, { wasmUrl: 5 },
      { wasmUrl: {} }, { holidays: 5 }, { holidays: {} }, { holidays: 'nonsense' }]) {
      await assert.rejects(pkg.createCalendar(options), { name: 'CalendarError' }, JSON.stringify(options));
    }
  });
});
