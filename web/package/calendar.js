// The calendar engine for JavaScript: calendar.wasm, instantiated once, and its
// answers as plain objects with JavaScript strings.
//
// The module keeps one buffer for each output of each export (Answerbuffers.c)
// and hands out their offsets, so a call here is one call into the module and
// a read of its memory. Texts leave the module as GBK; the short names (weekday,
// stem-branch names, animal, solar term: at most two characters) are decoded
// once each and then served from a memo, the festival texts are decoded only on
// the days that have one.

const DAY_NUMBERS = ['lunarYear', 'lunarMonth', 'lunarDay', 'leapMonthOfYear', 'lunarMonthLength'];
const DAY_FLAGS = ['yearIsLeap', 'monthIsLeap'];
const DAY_TEXTS = ['weekdayText', 'yearName', 'monthName', 'dayName', 'animalName', 'lunarFestivalText',
  'festivalText', 'solarTermText'];
const HOROSCOPE_TEXTS = ['sunSignCn', 'sunSignEn', 'moonSignCn', 'moonSignEn'];

// Display names of lunar dates: index n is the character for n, 0 standing
// for Sunday (日) in weekday labels.
const NUMERALS = ['日', '一', '二', '三', '四', '五', '六', '七', '八', '九', '十'];
const WEEKDAY_TEXTS = NUMERALS.slice(0, 7).join('');

/** 正月 二月 … 十月 冬月 腊月, with 闰 before a leap month; '' outside 1..12. */
export function lunarMonthName(month, isLeap = false) {
  if (!(month >= 1 && month <= 12)) return '';
  const name = month === 1 ? '正月' : month === 11 ? '冬月' : month === 12 ? '腊月' : NUMERALS[month] + '月';
  return isLeap ? '闰' + name : name;
}

/** 初一 … 初十 十一 … 十九 二十 廿一 … 廿九 三十; '' outside 1..30. */
export function lunarDayName(day) {
  if (!(day >= 1 && day <= 30)) return '';
  if (day <= 10) return '初' + NUMERALS[day];
  if (day < 20) return '十' + NUMERALS[day - 10];
  if (day === 20) return '二十';
  if (day < 30) return '廿' + NUMERALS[day - 20];
  return '三十';
}

/** The Gregorian festivals of a festivalText, which separates (and ends) them by single blanks. */
export function festivalsOf(festivalText) {
  return festivalText.split(' ').filter((name) => name !== '');
}

/**
 * What a month grid shows under the day number, as the terminal grid of
 * quorcal chooses it: the lunar festival, else the solar term, else the lunar
 * month's name on its first day, else the first Gregorian festival, else the
 * lunar day.
 */
export function cellOf(report) {
  if (report.lunarFestivalText) return { kind: 'lunarFestival', text: report.lunarFestivalText };
  if (report.solarTermText) return { kind: 'solarTerm', text: report.solarTermText };
  if (report.lunarDay === 1) return { kind: 'lunarMonth', text: lunarMonthName(report.lunarMonth, report.monthIsLeap) };
  if (report.festivalText) return { kind: 'festival', text: festivalsOf(report.festivalText)[0] };
  return { kind: 'lunarDay', text: lunarDayName(report.lunarDay) };
}

function daysInMonth(year, month) {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

function weekdayOf(year, month, day) {
  const date = new Date(Date.UTC(year, month - 1, day));
  date.setUTCFullYear(year); // Date.UTC reads the years 0..99 as 1900..1999
  return date.getUTCDay();
}

// GBK texts of the module's memory as strings.
class TextReader {
  constructor(bytes) {
    this.bytes = bytes;
    this.decoder = new TextDecoder('gbk');
    this.names = new Map(); // a name's bytes as one integer -> the name
  }

  // A text of at most four bytes (two characters).
  name(address) {
    const bytes = this.bytes;
    let key = 0;
    for (let i = 0; i < 4 && bytes[address + i] !== 0; i++) key = key * 256 + bytes[address + i];
    if (key === 0) return '';
    let name = this.names.get(key);
    if (name === undefined) {
      name = this.text(address);
      this.names.set(key, name);
    }
    return name;
  }

  text(address) {
    const bytes = this.bytes;
    if (bytes[address] === 0) return '';
    const end = bytes.indexOf(0, address);
    return this.decoder.decode(bytes.subarray(address, end));
  }
}

// Where each output of an export lies: the module's table of offsets, read once.
function addressesOf(exports, layoutFunction, count) {
  return Array.from(new Int32Array(exports.memory.buffer, exports[layoutFunction](), count));
}

class Calendar {
  constructor(exports) {
    this.exports = exports;
    this.words = new Int32Array(exports.memory.buffer);
    this.bytes = new Uint8Array(exports.memory.buffer);
    this.reader = new TextReader(this.bytes);
    this.dayOffsets = addressesOf(exports, 'calendarDayLayout', DAY_NUMBERS.length + DAY_FLAGS.length + DAY_TEXTS.length);
    this.horoscopeOffsets = addressesOf(exports, 'horoscopeLayout', HOROSCOPE_TEXTS.length);
  }

  classicDay(year, month, day) {
    const answer = this.exports.calendarDay(year, month, day);
    const o = this.dayOffsets, words = this.words, bytes = this.bytes, reader = this.reader;
    const lunarYear = words[(answer + o[0]) >> 2];
    if (lunarYear === 0) return null;
    const weekdayText = reader.name(answer + o[7]);
    return {
      year, month, day,
      weekday: WEEKDAY_TEXTS.indexOf(weekdayText),
      weekdayText,
      lunarYear,
      lunarMonth: words[(answer + o[1]) >> 2],
      lunarDay: words[(answer + o[2]) >> 2],
      leapMonthOfYear: words[(answer + o[3]) >> 2],
      lunarMonthLength: words[(answer + o[4]) >> 2],
      yearIsLeap: bytes[answer + o[5]] !== 0,
      monthIsLeap: bytes[answer + o[6]] !== 0,
      yearName: reader.name(answer + o[8]),
      monthName: reader.name(answer + o[9]),
      dayName: reader.name(answer + o[10]),
      animalName: reader.name(answer + o[11]),
      lunarFestivalText: reader.text(answer + o[12]),
      festivalText: reader.text(answer + o[13]),
      solarTermText: reader.name(answer + o[14]),
    };
  }

  lunarYearName(lunarYear) {
    // Midyear, past both the lunar New Year and the Start of Spring, the
    // calendar's year name is the lunar year's own.
    const report = this.classicDay(lunarYear, 6, 1);
    return report ? report.yearName : '';
  }

  month(year, month) {
    if (!Number.isInteger(year) || !Number.isInteger(month) || month < 1 || month > 12) {
      throw new RangeError(`no month ${year}-${month}`);
    }
    const days = [];
    const first = weekdayOf(year, month, 1);
    const length = daysInMonth(year, month);
    for (let day = 1; day <= length; day++) {
      const report = this.classicDay(year, month, day);
      days.push({ year, month, day, weekday: (first + day - 1) % 7, report, cell: report ? cellOf(report) : null });
    }
    return days;
  }

  horoscope(year, month, day, hour, minute) {
    const answer = this.exports.horoscope(year, month, day, hour, minute);
    const o = this.horoscopeOffsets, reader = this.reader;
    const sunSignCn = reader.text(answer + o[0]);
    if (sunSignCn === '') return null;
    return {
      sunSignCn,
      sunSignEn: reader.text(answer + o[1]),
      moonSignCn: reader.text(answer + o[2]),
      moonSignEn: reader.text(answer + o[3]),
    };
  }
}

async function wasmBytes({ wasmBinary, wasmUrl }) {
  if (wasmBinary) return wasmBinary;
  const url = new URL(wasmUrl?.href ?? wasmUrl ?? './calendar.wasm', import.meta.url);
  if (url.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return readFile(url);
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`calendar.wasm: HTTP ${response.status} from ${url}`);
  return response.arrayBuffer();
}

async function instantiate(options) {
  const imports = {
    wasi_snapshot_preview1: {
      proc_exit(code) {
        throw new Error(`calendar.wasm aborted (exit code ${code})`);
      },
    },
  };
  const { instance } = await WebAssembly.instantiate(await wasmBytes(options), imports);
  instance.exports._initialize();
  return new Calendar(instance.exports);
}

let sharedCalendar;

/**
 * The calendar, its module instantiated on the first call and shared by the
 * calls after it. Options name other bytes (wasmBinary) or another address
 * (wasmUrl) of calendar.wasm and give an instance of their own.
 */
export function createCalendar(options = {}) {
  if (options.wasmBinary || options.wasmUrl) return instantiate(options);
  sharedCalendar ??= instantiate(options).catch((error) => {
    sharedCalendar = undefined;
    throw error;
  });
  return sharedCalendar;
}
