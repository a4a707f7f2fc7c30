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
      import { createCalendar, cellOf, festivalsOf, lunarDayName, type Cell, type MonthDay } from 'quor-calendar';
      const calendar = await createCalendar();
      const day = calendar.classicDay(2006, 10, 6);
      // @ts-expect-error: a date outside the calendar has no report
      day.lunarYear;
      if (day) {
        const month: number = day.lunarMonth, leap: boolean = day.monthIsLeap, festival: string = day.lunarFestivalText;
        const kind: Cell['kind'] = cellOf(day).kind;
        // @ts-expect-error: a report is read-only
        day.lunarDay = 1;
        void [month, leap, festival, kind];
      }
      const days: MonthDay[] = calendar.month(2006, 10);
      const sun: string | undefined = calendar.horoscope(1990, 6, 15, 14, 20)?.sunSignEn;
      const names: string[] = festivalsOf('a b ');
      const own = await createCalendar({ wasmBinary: new Uint8Array(0) });
      // @ts-expect-error: months are numbers
      calendar.month(2006, '10');
      void [days, sun, names, own, lunarDayName(1), calendar.lunarYearName(2006)];
    `);
    execFileSync(process.execPath, [TSC, '-p', scratch], { encoding: 'utf8' });
  });
});

describe('classicDay', () => {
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

describe('month', () => {
  test('chooses each cell as the terminal grid does: lunar festival, solar term, lunar month, festival, lunar day', () => {
    // quorcal 2006-08 shows the same texts, cut to four characters.
    const cells = calendar.month(2006, 8).map(({ cell }) => cell.text).join(' ');
    assert.equal(cells, '建军节 初九 初十 十一 十二 十三 十四 中元节 十六 十七 十八 十九 二十 廿一 抗日战争胜利纪念 廿三 ' +
      '廿四 廿五 廿六 廿七 廿八 廿九 处暑 闰七月 初二 初三 初四 初五 初六 七夕情人节 初八');
    const kinds = Object.fromEntries(calendar.month(2006, 8).map(({ day, cell }) => [day, cell.kind]));
    assert.deepEqual([kinds[1], kinds[2], kinds[8], kinds[23], kinds[24]],
      ['festival', 'lunarDay', 'lunarFestival', 'solarTerm', 'lunarMonth']);
    // A lunar festival wins over the Gregorian festivals of the day.
    assert.deepEqual(calendar.month(2006, 10)[5].cell, { kind: 'lunarFestival', text: '中秋节' });
  });

  test('gives every day with its weekday, and no report for the days before the calendar begins', () => {
    const january = calendar.month(1900, 1);
    assert.equal(january.length, 31);
    assert.deepEqual(january.map(({ weekday }) => weekday).slice(0, 8), [1, 2, 3, 4, 5, 6, 0, 1]);
    assert.equal(january.filter(({ report, cell }) => report === null && cell === null).length, 30);
    assert.equal(january[30].cell.text, '春节');
    assert.deepEqual([2000, 2100].map((year) => calendar.month(year, 2).length), [29, 28]);
    for (const [year, month] of [[2006, 0], [2006, 13], [2006.5, 1], [2006, '10']]) {
      assert.throws(() => calendar.month(year, month), RangeError, `${year}-${month}`);
    }
  });

  test('names lunar months and days as the terminal does', () => {
    assert.deepEqual([1, 2, 10, 11, 12].map((month) => pkg.lunarMonthName(month)), ['正月', '二月', '十月', '冬月', '腊月']);
    assert.equal(pkg.lunarMonthName(7, true), '闰七月');
    assert.deepEqual([1, 10, 11, 19, 20, 21, 29, 30].map(pkg.lunarDayName),
      ['初一', '初十', '十一', '十九', '二十', '廿一', '廿九', '三十']);
    assert.deepEqual([pkg.lunarMonthName(0), pkg.lunarMonthName(13), pkg.lunarDayName(0), pkg.lunarDayName(31)], ['', '', '', '']);
  });

  test('names the lunar year by its own stem and branch', () => {
    assert.deepEqual([2006, 1900, 2050].map((year) => calendar.lunarYearName(year)), ['丙戌', '庚子', '庚午']);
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
