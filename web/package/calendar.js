// The calendar engine for JavaScript: calendar.wasm, instantiated once, and its
// answers as plain objects with JavaScript strings.
//
// The module keeps one buffer for each answer (answer_buffers.c) and hands out
// where each field lies, so a call here is one call into the module and a read
// of its memory. The true calendar's texts leave the module as UTF-8, the
// classic exports' as GBK. Short names (at most twelve bytes: weekday, lunar
// month and day, stem-branch names, animal, solar term) are decoded once each
// and then served from a memo; the longer texts are decoded only on the days
// that have one.

// The status codes of Quortruecalendar.h: QUOR_TRUE_OK, then the errors by
// their index here, as the kinds of a CalendarError.
const OK = 0;
const ERROR_KINDS = [undefined, 'outOfRange', 'noSuchDate', 'badArgument'];
const OUT_OF_RANGE = ERROR_KINDS.indexOf('outOfRange');

const CLASSIC_DAY_NUMBERS = ['lunarYear', 'lunarMonth', 'lunarDay', 'leapMonthOfYear', 'lunarMonthLength'];
const CLASSIC_DAY_FLAGS = ['yearIsLeap', 'monthIsLeap'];
const CLASSIC_DAY_TEXTS = ['weekdayText', 'yearName', 'monthName', 'dayName', 'animalName', 'lunarFestivalText',
  'festivalText', 'solarTermText'];
const CLASSIC_WEEKDAY_TEXTS = '日一二三四五六';
const HOROSCOPE_TEXTS = ['sunSignCn', 'sunSignEn', 'moonSignCn', 'moonSignEn'];
// The fields of QuorTrueDay, in the order of answer_buffers.c's trueDayOffsets.
const TRUE_DAY_FIELDS = ['year', 'month', 'day', 'weekday', 'lunarYear', 'lunarMonth', 'lunarDay', 'isLeapMonth',
  'lunarMonthDays', 'leapMonthOfYear', 'isHoliday', 'solarTerm', 'weekdayName', 'lunarMonthName', 'lunarDayName',
  'yearName', 'monthName', 'dayName', 'hourName', 'animal', 'lunarFestival', 'festivals'];
const SOLAR_TERM_FIELDS = ['index', 'utcSeconds', 'name', 'size'];
const NO_TERM = -1;
const NO_FESTIVALS = Object.freeze([]);

/** An answer the calendar cannot give; kind is 'outOfRange', 'noSuchDate' or 'badArgument'. */
export class CalendarError extends RangeError {
  constructor(kind, message) {
    super(message);
    this.name = 'CalendarError';
    this.kind = kind;
  }
}

/** The Gregorian festivals of a festival text, which separates (and ends) them by single blanks. */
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
  if (report.lunarFestival) return { kind: 'lunarFestival', text: report.lunarFestival };
  if (report.solarTerm) return { kind: 'solarTerm', text: report.solarTerm.name };
  if (report.lunarDay === 1) return { kind: 'lunarMonth', text: report.lunarMonthName };
  if (report.festivals.length) return { kind: 'festival', text: report.festivals[0] };
  return { kind: 'lunarDay', text: report.lunarDayName };
}

/** The number of days in a Gregorian month (1..12) of a year, by the platform's calendar. */
export function daysInMonth(year, month) {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

function weekdayOf(year, month, day) {
  const date = new Date(Date.UTC(year, month - 1, day));
  date.setUTCFullYear(year); // Date.UTC reads the years 0..99 as 1900..1999
  return date.getUTCDay();
}

// NUL-terminated texts of the module's memory as strings, in one encoding.
class TextReader {
  constructor(bytes, encoding) {
    this.bytes = bytes;
    this.decoder = new TextDecoder(encoding);
    // A short name's bytes as two integers of six bytes each -> the name.
    this.names = new Map();
  }

  // A text of at most twelve bytes, decoded once.
  name(address) {
    const bytes = this.bytes;
    let head = 0, tail = 0, i = 0;
    for (; i < 6 && bytes[address + i] !== 0; i++) head = head * 256 + bytes[address + i];
    if (i === 0) return '';
    for (; i < 12 && bytes[address + i] !== 0; i++) tail = tail * 256 + bytes[address + i];
    if (i === 12 && bytes[address + i] !== 0) return this.text(address);
    let tails = this.names.get(head);
    if (tails === undefined) this.names.set(head, (tails = new Map()));
    let name = tails.get(tail);
    if (name === undefined) tails.set(tail, (name = this.text(address)));
    return name;
  }

  text(address) {
    const bytes = this.bytes;
    if (bytes[address] === 0) return '';
    return this.decoder.decode(bytes.subarray(address, bytes.indexOf(0, address)));
  }
}

// Where each field of an answer lies: the module's table of offsets, read once.
function offsetsOf(exports, layoutFunction, fields) {
  const offsets = new Int32Array(exports.memory.buffer, exports[layoutFunction](), fields.length);
  return Object.fromEntries(fields.map((field, i) => [field, offsets[i]]));
}

function calendarError(status, what) {
  const kind = ERROR_KINDS[status];
  const reasons = {
    outOfRange: 'outside the calendar (1900-01-31 .. 2300-12-31)',
    noSuchDate: 'a date the lunar calendar does not have',
    badArgument: 'not a valid question',
  };
  return new CalendarError(kind, `${what}: ${reasons[kind]}`);
}

class Calendar {
  constructor(exports) {
    this.exports = exports;
    const buffer = exports.memory.buffer;
    this.words = new Int32Array(buffer);
    this.unsignedWords = new Uint32Array(buffer);
    this.bytes = new Uint8Array(buffer);
    this.gbk = new TextReader(this.bytes, 'gbk');
    this.utf8 = new TextReader(this.bytes, 'utf-8');
    this.classicOffsets = offsetsOf(exports, 'calendarDayLayout',
      [...CLASSIC_DAY_NUMBERS, ...CLASSIC_DAY_FLAGS, ...CLASSIC_DAY_TEXTS]);
    this.horoscopeOffsets = offsetsOf(exports, 'horoscopeLayout', HOROSCOPE_TEXTS);
    this.trueDayOffsets = offsetsOf(exports, 'trueDayLayout', TRUE_DAY_FIELDS);
    this.termOffsets = offsetsOf(exports, 'solarTermLayout', SOLAR_TERM_FIELDS);
    this.trueDayAddress = exports.trueDayBuffer();
    this.termsAddress = exports.solarTermsBuffer();
    this.gregorianAddress = exports.gregorianBuffer();
  }

  // A QuorSolarTerm of the module's memory, or null for no term.
  solarTermAt(address) {
    const o = this.termOffsets;
    const index = this.words[(address + o.index) >> 2];
    if (index === NO_TERM) return null;
    const seconds = (address + o.utcSeconds) >> 2; // int64, little-endian
    const utcSeconds = this.words[seconds + 1] * 4294967296 + this.unsignedWords[seconds];
    return { index, name: this.utf8.name(address + o.name), instant: new Date(utcSeconds * 1000) };
  }

  day(year, month, day, hour = -1) {
    const status = this.exports.trueDay(year, month, day, hour);
    if (status === OUT_OF_RANGE) return null;
    if (status !== OK) throw calendarError(status, `day ${year}-${month}-${day} hour ${hour}`);
    const a = this.trueDayAddress, o = this.trueDayOffsets, words = this.words, names = this.utf8;
    const festivals = this.bytes[a + o.festivals] === 0 ? NO_FESTIVALS : festivalsOf(names.text(a + o.festivals));
    return {
      year, month, day,
      weekday: words[(a + o.weekday) >> 2],
      weekdayName: names.name(a + o.weekdayName),
      lunarYear: words[(a + o.lunarYear) >> 2],
      lunarMonth: words[(a + o.lunarMonth) >> 2],
      lunarDay: words[(a + o.lunarDay) >> 2],
      isLeapMonth: words[(a + o.isLeapMonth) >> 2] !== 0,
      lunarMonthName: names.name(a + o.lunarMonthName),
      lunarDayName: names.name(a + o.lunarDayName),
      lunarMonthDays: words[(a + o.lunarMonthDays) >> 2],
      leapMonthOfYear: words[(a + o.leapMonthOfYear) >> 2],
      yearName: names.name(a + o.yearName),
      monthName: names.name(a + o.monthName),
      dayName: names.name(a + o.dayName),
      hourName: names.name(a + o.hourName),
      animal: names.name(a + o.animal),
      lunarFestival: names.name(a + o.lunarFestival),
      festivals,
      isHoliday: words[(a + o.isHoliday) >> 2] !== 0,
      solarTerm: this.solarTermAt(a + o.solarTerm),
    };
  }

  month(year, month) {
    if (!Number.isInteger(year) || !Number.isInteger(month) || month < 1 || month > 12) {
      throw new RangeError(`no month ${year}-${month}`);
    }
    const days = [];
    const first = weekdayOf(year, month, 1);
    const length = daysInMonth(year, month);
    for (let day = 1; day <= length; day++) {
      const report = this.day(year, month, day);
      days.push({ year, month, day, weekday: (first + day - 1) % 7, report, cell: report ? cellOf(report) : null });
    }
    return days;
  }

  lunarToGregorian(lunarYear, lunarMonth, isLeapMonth, lunarDay) {
    const status = this.exports.lunarToGregorian(lunarYear, lunarMonth, isLeapMonth ? 1 : 0, lunarDay);
    if (status !== OK) {
      throw calendarError(status, `lunar ${lunarYear} ${isLeapMonth ? 'leap ' : ''}month ${lunarMonth} day ${lunarDay}`);
    }
    const at = this.gregorianAddress >> 2;
    return { year: this.words[at], month: this.words[at + 1], day: this.words[at + 2] };
  }

  solarTerms(year) {
    if (this.exports.solarTerms(year) !== OK) return null;
    const size = this.termOffsets.size;
    return Array.from({ length: 24 }, (_, n) => this.solarTermAt(this.termsAddress + n * size));
  }

  lunarYearName(lunarYear) {
    // Midyear, past both the lunar New Year and the Start of Spring, the
    // calendar's year name is the lunar year's own.
    return this.day(lunarYear, 6, 1)?.yearName ?? '';
  }

  classicDay(year, month, day) {
    const a = this.exports.calendarDay(year, month, day);
    const o = this.classicOffsets, words = this.words, bytes = this.bytes, names = this.gbk;
    const lunarYear = words[(a + o.lunarYear) >> 2];
    if (lunarYear === 0) return null;
    const weekdayText = names.name(a + o.weekdayText);
    return {
      year, month, day,
      weekday: CLASSIC_WEEKDAY_TEXTS.indexOf(weekdayText),
      weekdayText,
      lunarYear,
      lunarMonth: words[(a + o.lunarMonth) >> 2],
      lunarDay: words[(a + o.lunarDay) >> 2],
      leapMonthOfYear: words[(a + o.leapMonthOfYear) >> 2],
      lunarMonthLength: words[(a + o.lunarMonthLength) >> 2],
      yearIsLeap: bytes[a + o.yearIsLeap] !== 0,
      monthIsLeap: bytes[a + o.monthIsLeap] !== 0,
      yearName: names.name(a + o.yearName),
      monthName: names.name(a + o.monthName),
      dayName: names.name(a + o.dayName),
      animalName: names.name(a + o.animalName),
      lunarFestivalText: names.text(a + o.lunarFestivalText),
      festivalText: names.text(a + o.festivalText),
      solarTermText: names.name(a + o.solarTermText),
    };
  }

  horoscope(year, month, day, hour, minute) {
    const a = this.exports.horoscope(year, month, day, hour, minute);
    const o = this.horoscopeOffsets, names = this.gbk;
    const sunSignCn = names.text(a + o.sunSignCn);
    if (sunSignCn === '') return null;
    return {
      sunSignCn,
      sunSignEn: names.text(a + o.sunSignEn),
      moonSignCn: names.text(a + o.moonSignCn),
      moonSignEn: names.text(a + o.moonSignEn),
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
