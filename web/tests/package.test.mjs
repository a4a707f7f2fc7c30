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

describe('the tarball', () => {
  test('holds the wrapper, its types, the module and the README', () => {
    assert.deepEqual(tarballFiles, ['README.md', 'calendar.d.ts', 'calendar.js', 'calendar.wasm', 'package.json']);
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
      import { createCalendar, cellOf, CalendarError, type Cell, type MonthDay, type TrueDay } from 'quor-calendar';
      const calendar = await createCalendar();
      const day = calendar.day(2006, 10, 6, 12);
      // @ts-expect-error: a date outside the calendar has no report
      day.lunarYear;
      if (day) {
        const name: string = day.lunarMonthName, leap: boolean = day.isLeapMonth, festivals: readonly string[] = day.festivals;
        const kind: Cell['kind'] = cellOf(day).kind;
        const termTime: number | undefined = day.solarTerm?.instant.getTime();
        // @ts-expect-error: a report is read-only
        day.lunarDay = 1;
        void [name, leap, festivals, kind, termTime];
      }
      const date: { year: number; month: number; day: number } = calendar.lunarToGregorian(2030, 8, false, 15);
      try {
        calendar.lunarToGregorian(2030, 8, true, 15);
      } catch (error) {
        if (error instanceof CalendarError && error.kind === 'noSuchDate') void error.message;
      }
      const days: MonthDay[] = calendar.month(2006, 10);
      const report: TrueDay | null = days[0].report;
      const terms: string[] | undefined = calendar.solarTerms(2023)?.map((term) => term.name);
      const classic: string | undefined = calendar.classicDay(2006, 10, 6)?.festivalText;
      const sun: string | undefined = calendar.horoscope(1990, 6, 15, 14, 20)?.sunSignEn;
      const own = await createCalendar({ wasmBinary: new Uint8Array(0) });
      // @ts-expect-error: months are numbers
      calendar.month(2006, '10');
      // @ts-expect-error: the leap flag is a boolean
      calendar.lunarToGregorian(2030, 8, 0, 15);
      void [date, report, terms, classic, sun, own, calendar.lunarYearName(2006)];
    `);
    execFileSync(process.execPath, [TSC, '-p', scratch], { encoding: 'utf8' });
  });
});

describe('classicDay: the library\'s classic answer', () => {
  const cases = [
    // date, fields expected
    [[2006, 10, 6], { weekday: 5, weekdayText: '五', lunarYear: 2006, lunarMonth: 8, lunarDay: 15, monthIsLeap: false,
      yearName: '丙戌', monthName: '丁酉', dayName: '戊辰', animalName: '狗', lunarFestivalText: '中秋节',
      festivalText: '老人节 ', solarTermText: '', leapMonthOfYear: 7, lunarMonthLength: 30, yearIsLeap: false }],
    [[2006, 10, 1], { weekday: 0, weekdayText: '日', lunarFestivalText: '', festivalText: '国庆节 世界音乐日 国际老人节 ' }],
    [[2006, 8, 23], { solarTermText: '处暑', lunarMonth: 7, lunarDay: 30, monthIsLeap: false }],
    [[2006, 8, 24], { lunarMonth: 7, lunarDay: 1, monthIsLeap: true }],
    [[2006, 1, 28], { lunarYear: 2005, lunarMonth: 12, lunarDay: 29, lunarFestivalText: '除夕', animalName: '鸡' }],
    [[1996, 9, 27], { lunarMonth: 8, lunarDay: 15, lunarFestivalText: '中秋节', lunarMonthLength: 29 }],
    [[2004, 1, 15], { lunarYear: 2003, leapMonthOfYear: 2, yearIsLeap: true }],
    [[1900, 1, 31], { lunarYear: 1900, lunarMonth: 1, lunarDay: 1, lunarFestivalText: '春节' }],
    [[2050, 12, 31], { lunarYear: 2050, weekday: 6 }],
  ];
  for (const [[year, month, day], expected] of cases) {
    test(`${year}-${month}-${day}`, () => {
      const report = calendar.classicDay(year, month, day);
      assert.deepEqual(report, { ...report, ...expected });
      assert.deepEqual([report.year, report.month, report.day], [year, month, day]);
    });
  }

  test('the longest festival text, 63 GBK bytes, comes whole', () => {
    const { festivalText } = calendar.classicDay(1901, 10, 2);
    assert.equal(festivalText, '国庆节假日 国际和平与民主自由斗争日 国际减轻自然灾害日(减灾日) ');
    assert.deepEqual(pkg.festivalsOf(festivalText), ['国庆节假日', '国际和平与民主自由斗争日', '国际减轻自然灾害日(减灾日)']);
  });

  test('is null for a date the calendar does not serve', () => {
    for (const [year, month, day] of [[1900, 1, 30], [2051, 1, 1], [2006, 2, 29], [2006, 13, 1], [2006, 4, 31],
      [2006, 0, 1], [-2147483648, 1, 1], [2147483647, 12, 31]]) {
      assert.equal(calendar.classicDay(year, month, day), null, `${year}-${month}-${day}`);
    }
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
      assert.equal(report.weekdayText, '日一二三四五六'[report.weekday], where);
      const dayIndex = cycle.indexOf(report.dayName);
      if (previousDay >= 0) assert.equal(dayIndex, (previousDay + 1) % 60, where);
      previousDay = dayIndex;
      assert.ok(cycle.includes(report.yearName) && cycle.includes(report.monthName), where);
      assert.equal(report.animalName, animals[(((report.lunarYear - 4) % 12) + 12) % 12], where);
      if (report.solarTermText) {
        assert.ok(terms.includes(report.solarTermText), where);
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
    [[2006, 10, 6, 12], { weekday: 5, weekdayName: '五', lunarYear: 2006, lunarMonth: 8, lunarDay: 15, isLeapMonth: false,
      lunarMonthName: '八月', lunarDayName: '十五', lunarMonthDays: 30, leapMonthOfYear: 7, yearName: '丙戌',
      monthName: '丁酉', dayName: '戊辰', hourName: '戊午', animal: '狗', lunarFestival: '中秋节', festivals: ['老人节'],
      isHoliday: true, solarTerm: null }],  // a rest day of 国庆节 2006
    [[2006, 10, 1], { weekday: 0, festivals: ['国庆节', '世界音乐日', '国际老人节'], isHoliday: true, hourName: '' }],
    [[2006, 8, 24], { lunarMonth: 7, lunarDay: 1, isLeapMonth: true, lunarMonthName: '闰七月', lunarDayName: '初一' }],
    // A name longer than the wrapper's memo of short names; no 七夕 again on the seventh of the leap month.
    [[2006, 7, 31], { lunarMonth: 7, lunarDay: 7, isLeapMonth: false, lunarFestival: '七夕情人节', lunarDayName: '初七' }],
    [[2006, 8, 30], { isLeapMonth: true, lunarDay: 7, lunarFestival: '' }],
    [[2006, 1, 28], { lunarYear: 2005, lunarMonth: 12, lunarMonthName: '腊月', lunarDay: 29, lunarFestival: '除夕', animal: '鸡' }],
    [[1900, 1, 31, 0], { lunarYear: 1900, lunarMonthName: '正月', lunarDayName: '初一', lunarFestival: '春节', hourName: '甲子' }],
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
    assert.deepEqual(solarTerm, { index: 11, name: '夏至', instant: new Date('2023-06-21T14:57:45Z') });
    // 立秋 2006 falls at 23:40 Beijing time: on the 7th, though the 8th in UTC+9.
    assert.equal(calendar.day(2006, 8, 7).solarTerm.name, '立秋');
    assert.equal(calendar.day(2006, 8, 8).solarTerm, null);
  });

  test('is null for a date the calendar does not serve, and refuses an hour outside 0..23', () => {
    for (const [year, month, day] of [[1900, 1, 30], [2301, 1, 1], [2006, 2, 29], [2006, 13, 1], [2006, 0, 1],
      [-2147483648, 1, 1], [2147483647, 12, 31]]) {
      assert.equal(calendar.day(year, month, day), null, `${year}-${month}-${day}`);
    }
    for (const hour of [24, -2]) {
      assert.throws(() => calendar.day(2006, 10, 6, hour), { name: 'CalendarError', kind: 'badArgument' }, `hour ${hour}`);
    }
  });

  test('agrees with lunar-javascript on every lunar month of 1900 .. 2300 but one: its first day, the month and its length', () => {
    const fixture = readFileSync(new URL('../../tests/fixtures/lunar_month_starts.txt', import.meta.url), 'utf8');
    const months = fixture.split('\n').filter((line) => /^\d/.test(line)).map((line) => line.split(' '));
    assert.equal(months.length, 4959);
    // The new moon of month 9 of 2057 falls 1.4 s before Beijing midnight by
    // this calendar's ΔT and after it by lunar-javascript's: the month begins
    // a day earlier here, and month 8 is a day shorter.
    const known = {
      '2057-08-30': ['2057-08-30', 29],
      '2057-09-29': ['2057-09-28', 30],
    };
    for (const [theirDate, lunarYear, lunarMonth, leap, theirDays] of months) {
      const [date, days] = known[theirDate] ?? [theirDate, +theirDays];
      const [year, month, day] = date.split('-').map(Number);
      const report = calendar.day(year, month, day);
      const expected = { lunarYear: +lunarYear, lunarMonth: +lunarMonth, isLeapMonth: leap === '1', lunarDay: 1, lunarMonthDays: days };
      assert.deepEqual(report, { ...report, ...expected }, date);
      assert.deepEqual(calendar.lunarToGregorian(+lunarYear, +lunarMonth, leap === '1', 1), { year, month, day }, date);
    }
  });
});

describe('lunarToGregorian', () => {
  test('gives the Gregorian date of a lunar date', () => {
    const cases = [
      [[2030, 8, false, 15], { year: 2030, month: 9, day: 12 }],
      [[2006, 7, true, 1], { year: 2006, month: 8, day: 24 }],
      [[2006, 7, false, 30], { year: 2006, month: 8, day: 23 }],
      [[1900, 1, false, 1], { year: 1900, month: 1, day: 31 }],
      [[2005, 12, false, 29], { year: 2006, month: 1, day: 28 }],
    ];
    for (const [lunar, date] of cases) assert.deepEqual(calendar.lunarToGregorian(...lunar), date, lunar.join(' '));
  });

  test('throws a CalendarError naming the kind for a lunar date that does not exist or lies outside the calendar', () => {
    const cases = [
      [[2030, 8, true, 15], 'noSuchDate'], // 2030 has no leap month
      [[2006, 8, true, 1], 'noSuchDate'], // 2006's leap month is the seventh
      [[2006, 7, true, 30], 'noSuchDate'], // the leap seventh month of 2006 has 29 days
      [[2030, 13, false, 1], 'noSuchDate'],
      [[2030, 8, false, 0], 'noSuchDate'],
      [[1899, 12, false, 1], 'outOfRange'],
      [[2301, 1, false, 1], 'outOfRange'],
    ];
    for (const [lunar, kind] of cases) {
      assert.throws(() => calendar.lunarToGregorian(...lunar), (error) => {
        assert.ok(error instanceof pkg.CalendarError && error instanceof RangeError);
        assert.equal(error.kind, kind);
        assert.match(error.message, new RegExp(`^lunar ${lunar[0]} ${lunar[2] ? 'leap ' : ''}month ${lunar[1]} day ${lunar[3]}: `));
        return true;
      }, lunar.join(' '));
    }
  });
});

describe('solarTerms', () => {
  test('gives the 24 terms of a year with the instants lunar-javascript computes, to the minute', () => {
    const fixture = readFileSync(new URL('../../tests/fixtures/solar_term_seconds.txt', import.meta.url), 'utf8');
    const names = '小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至小暑大暑立秋处暑白露秋分寒露霜降立冬小雪大雪冬至'.match(/../g);
    for (const line of fixture.split('\n').filter((row) => /^(1900|2006|2023|2100|2300) /.test(row))) {
      const [year, ...seconds] = line.split(' ').map(Number);
      const terms = calendar.solarTerms(year);
      assert.deepEqual(terms.map(({ index, name }) => [index, name]), names.map((name, index) => [index, name]), `${year}`);
      terms.forEach(({ instant }, n) => {
        const expected = Date.UTC(year, 0, 1) + seconds[n] * 1000;
        assert.ok(Math.abs(instant.getTime() - expected) < 60000, `${year} ${names[n]}: ${instant.toISOString()}`);
      });
    }
    assert.deepEqual([1899, 2301].map((year) => calendar.solarTerms(year)), [null, null]);
  });
});

describe('month', () => {
  test('chooses each cell as the terminal grid does: lunar festival, solar term, lunar month, festival, lunar day', () => {
    // quorcal 2006-08 shows these texts, cut to four characters, but for the true calendar's 立秋 on the 7th
    // (at 23:40 Beijing time) and no 七夕 repeated in the leap month on the 30th.
    const august = calendar.month(2006, 8);
    assert.equal(august.map(({ cell }) => cell.text).join(' '), '建军节 初九 初十 十一 十二 十三 立秋 中元节 十六 十七 ' +
      '十八 十九 二十 廿一 抗日战争胜利纪念 廿三 廿四 廿五 廿六 廿七 廿八 廿九 处暑 闰七月 初二 初三 初四 初五 初六 初七 初八');
    const kinds = Object.fromEntries(august.map(({ day, cell }) => [day, cell.kind]));
    assert.deepEqual([kinds[1], kinds[2], kinds[7], kinds[8], kinds[24]],
      ['festival', 'lunarDay', 'solarTerm', 'lunarFestival', 'lunarMonth']);
    // Days on which two kinds meet.
    const meetings = [
      [[1992, 2, 4], { kind: 'lunarFestival', text: '春节' }], // and 立春, and the first of 正月
      [[2006, 10, 6], { kind: 'lunarFestival', text: '中秋节' }], // and 老人节
      [[1991, 9, 8], { kind: 'solarTerm', text: '白露' }], // and the first of 八月, and 国际扫盲日
      [[1990, 11, 17], { kind: 'lunarMonth', text: '十月' }], // and 国际大学生节
    ];
    for (const [date, cell] of meetings) assert.deepEqual(pkg.cellOf(calendar.day(...date)), cell, date.join('-'));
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
    for (const [year, month] of [[2006, 0], [2006, 13], [2006.5, 1], [2006, '10']]) {
      assert.throws(() => calendar.month(year, month), RangeError, `${year}-${month}`);
    }
  });

  test('names the lunar year by its own stem and branch', () => {
    assert.deepEqual([2006, 1900, 2300].map((year) => calendar.lunarYearName(year)), ['丙戌', '庚子', '庚辰']);
    assert.equal(calendar.lunarYearName(1899), '');
  });
});

describe('horoscope', () => {
  const cases = [
    [[1990, 6, 15, 14, 20], { sunSignCn: '双子座', sunSignEn: 'Gemini', moonSignCn: '双鱼座', moonSignEn: 'Pisces' }],
    [[2006, 10, 6, 8, 0], { sunSignCn: '天秤座', sunSignEn: 'Libra' }],
    [[2006, 2, 30, 12, 0], { sunSignEn: 'Pisces' }], // counted on past February's end, as the calendar counts
    [[1990, 12, 10, 0, 0], { sunSignCn: '射手座', sunSignEn: 'Sagittarius' }],
  ];
  for (const [[year, month, day, hour, minute], expected] of cases) {
    test(`${year}-${month}-${day} ${hour}:${minute}`, () => {
      const signs = calendar.horoscope(year, month, day, hour, minute);
      assert.deepEqual(signs, { ...signs, ...expected });
    });
  }

  test('is null for a date the calendar does not serve', () => {
    for (const date of [[1900, 1, 30], [2051, 1, 1], [2006, 13, 1], [2006, 1, 32]]) {
      assert.equal(calendar.horoscope(...date, 12, 0), null, date.join('-'));
    }
  });
});

describe('createCalendar', () => {
  test('shares one instance, and gives an instance of its own for given bytes', async () => {
    assert.equal(await pkg.createCalendar(), calendar);
    const bytes = readFileSync(new URL(paths.wasm));
    const own = await pkg.createCalendar({ wasmBinary: bytes });
    assert.notEqual(own, calendar);
    assert.deepEqual(own.classicDay(2006, 10, 6), calendar.classicDay(2006, 10, 6));
  });

  test('rejects with a clear error when the module cannot be loaded', async () => {
    await assert.rejects(pkg.createCalendar({ wasmBinary: new Uint8Array([0, 97, 115, 109]) }), WebAssembly.CompileError);
    await assert.rejects(pkg.createCalendar({ wasmUrl: 'file:///nonexistent/calendar.wasm' }), { code: 'ENOENT' });
    await assert.rejects(pkg.createCalendar({ wasmUrl: new URL('file:///nonexistent/calendar.wasm') }), { code: 'ENOENT' });
  });
});
