// The calendar engine for JavaScript: calendar.wasm, instantiated once, and its
// answers as plain objects with JavaScript strings.
//
// One rule for every function: a question about a day outside the calendar
// is answered with null; a question that cannot be asked (a month 13, a
// 2006-02-30, an hour of '12', a year of 2.5) throws a CalendarError whose
// kind says why. Arguments are checked here, before they reach the module,
// which reads its numbers as 32-bit integers.
//
// The module keeps one buffer for each answer (answer_buffers.c, day_answer.cpp)
// and hands out where each field lies, so a call here is one call into the
// module and a read of its memory. The true calendar's texts leave the module
// as UTF-8, the classic exports' as GBK. A true day's answer holds its names as
// codes (a cycle number, a term's index, ...), each decoded once through the
// module's trueDayName and kept by its code; the texts a day has of its own
// (its festivals, its notice's title and address, the note of an uncertain
// day) and the other answers' names are decoded once each and then served
// from a memo keyed by their bytes. So an answer builds no new string.

// The status codes of quor/true_calendar.h: QUOR_TRUE_OK, then the errors by
// their index here, as the kinds of a CalendarError.
const OK = 0;
const ERROR_KINDS = [undefined, 'outOfRange', 'noSuchDate', 'badArgument'];
const OUT_OF_RANGE = ERROR_KINDS.indexOf('outOfRange');

const freezeDate = (year, month, day) => Object.freeze({ year, month, day });

/** The days the true calendar serves (QUOR_TRUE_FIRST_YEAR .. QUOR_TRUE_LAST_YEAR). */
export const RANGE = Object.freeze({ first: freezeDate(1900, 1, 31), last: freezeDate(2300, 12, 31) });
/** The days the classic answers (classicDay, classicHoroscope) serve. */
export const CLASSIC_RANGE = Object.freeze({ first: freezeDate(1900, 1, 31), last: freezeDate(2050, 12, 31) });

const CLASSIC_DAY_FIELDS = ['lunarYear', 'lunarMonth', 'lunarDay', 'leapMonthOfYear', 'lunarMonthLength',
  'yearIsLeap', 'monthIsLeap', 'weekdayText', 'yearName', 'monthName', 'dayName', 'animalName', 'lunarFestivalText',
  'festivalText', 'solarTermText'];
const HOROSCOPE_TEXTS = ['sunSignCn', 'sunSignEn', 'moonSignCn', 'moonSignEn'];
// The fields of a true day's answer, in the order of day_answer.cpp's answerOffsets.
const TRUE_DAY_FIELDS = ['weekday', 'lunarYear', 'lunarMonth', 'lunarDay', 'isLeapMonth', 'lunarMonthDays',
  'leapMonthOfYear', 'lunarMonthName', 'yearCycle', 'monthCycle', 'dayCycle', 'hourCycle', 'animal', 'lunarFestival',
  'solarTerm', 'isDayOff', 'termUtcSeconds', 'kind', 'holiday', 'source', 'noticeYear', 'fuPeriod', 'fuDay', 'nine',
  'nineDay', 'sheDay', 'plumRain', 'pentad', 'pentadDay', 'isUncertain', 'festivalCount', 'festivalNames',
  'noticeTitle', 'noticeUrl', 'sourceNote', 'cellKind', 'cellText', 'cellTerm'];
// The module's tables of names, numbered as day_answer.cpp's NameTable.
const WEEKDAY = 0, LUNAR_MONTH = 1, LUNAR_DAY = 2, CYCLE = 3, ANIMAL = 4, LUNAR_FESTIVAL = 5, SOLAR_TERM = 6,
  DAY_KIND = 7, HOLIDAY = 8, FU = 9, NINE = 10, SHE_DAY = 11, PLUM_RAIN = 12, PENTAD = 13, PENTAD_ORDINAL = 14,
  SOURCE_NOTE = 15, FESTIVAL_KIND = 16;
const NAME_TABLE_COUNT = 17;
// A cell's kinds, in the order of QUOR_TRUE_CELL_LUNAR_FESTIVAL .. QUOR_TRUE_CELL_LUNAR_DAY.
const CELL_KINDS = ['lunarFestival', 'solarTerm', 'lunarMonth', 'festival', 'lunarDay'];
// The cell of each report calendar.day made, as the module gave it.
const CELLS = new WeakMap();
// The kind of each festival's name (the module's FESTIVAL_KIND table), known
// once a calendar has been created.
const FESTIVAL_KINDS = new Map();
const NONE = -1; // a code for no name: no hour, no lunar festival, no term
const NO_TERM = -1; // QUOR_TRUE_NO_TERM
const SOLAR_TERM_FIELDS = ['index', 'utcSeconds', 'name', 'size'];
// The fields of QuorLunarYear, QuorLunarMonth and QuorTrueDayUncertainty, in
// the order of answer_buffers.c's layouts.
const LUNAR_YEAR_FIELDS = ['lunarYear', 'newYearYear', 'newYearMonth', 'newYearDay', 'days', 'leapMonth',
  'monthCount', 'cycle', 'name', 'animal', 'months', 'size'];
const LUNAR_MONTH_FIELDS = ['month', 'isLeapMonth', 'days', 'firstYear', 'firstMonth', 'firstDay', 'name', 'size'];
const UNCERTAINTY_FIELDS = ['isUncertain', 'note'];
// QUOR_DAY_WORKING_DAY .. QUOR_DAY_MAKE_UP_WORKDAY, and QUOR_DAY_SOURCE_NONE .. _REGULATION.
const DAY_KINDS = ['workingDay', 'weekend', 'statutoryHoliday', 'restDay', 'makeUpWorkday'];
const DAY_SOURCES = ['none', 'notice', 'regulation'];
// The fields of QuorHolidayBlock, in the order of working_days.c's layout.
const HOLIDAY_BLOCK_FIELDS = ['first', 'last', 'length', 'holidayCount', 'source', 'noticeYear', 'makeUpCount',
  'makeUpDays', 'holidayNames', 'noticeTitle', 'noticeUrl', 'sourceNoteText', 'size'];
const SOURCE_REGULATION = DAY_SOURCES.indexOf('regulation');
// The anniversary rules by name, in the order of their QUOR_ codes, and the placements.
const ANNIVERSARY_RULES = {
  leapRule: ['regularMonth', 'whenPresent', 'bothMonths'],
  day30Rule: ['on29th', 'nextDay', 'skipped'],
  eveRule: ['kept', 'asDate'],
};
const PLACEMENTS = ['exact', 'on29th', 'nextDay', 'onEve'];
const ANNIVERSARY_WORDS = 8; // a QuorAnniversary's 32-bit words
const CERTAIN = Object.freeze({ isUncertain: false, note: '' });
const NO_FESTIVALS = Object.freeze([]);

/** An answer the calendar cannot give; kind is 'noSuchDate' or 'badArgument'. */
export class CalendarError extends RangeError {
  constructor(kind, message) {
    super(message);
    this.name = 'CalendarError';
    this.kind = kind;
  }
}

// A caller's value as an error message shows it: at most about forty characters.
function shown(value) {
  let text;
  if (typeof value === 'string') text = JSON.stringify(value.length > 30 ? value.slice(0, 30) + '…' : value);
  else if (typeof value === 'number' || typeof value === 'boolean' || typeof value === 'bigint') text = String(value);
  else if (value === null || value === undefined) text = String(value);
  else if (Array.isArray(value)) text = `an array of ${value.length}`;
  else text = `a${typeof value === 'object' ? 'n object' : ` ${typeof value}`}`;
  return text.length > 40 ? text.slice(0, 40) + '…' : text;
}

// An object of options or fields as a caller writes one ({ … }), not an
// array, a Date or another class's object.
function isPlainObject(value) {
  if (typeof value !== 'object' || value === null) return false;
  const prototype = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null;
}

function badArgument(what, value, expected) {
  return new CalendarError('badArgument', `${what} must be ${expected}, not ${shown(value)}`);
}

// A whole number that a double holds exactly; no other value reaches the module.
function integer(value, what) {
  if (!Number.isSafeInteger(value)) throw badArgument(what, value, 'an integer');
  return value;
}

function integerIn(value, low, high, what) {
  if (!Number.isSafeInteger(value) || value < low || value > high) {
    throw badArgument(what, value, `an integer from ${low} to ${high}`);
  }
  return value;
}

const isLeapYear = (year) => (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;

/** The number of days in a month (1..12) of a year of the proleptic Gregorian calendar. */
export function daysInMonth(year, month) {
  integer(year, 'year');
  integerIn(month, 1, 12, 'month');
  return month === 2 ? (isLeapYear(year) ? 29 : 28) : 30 + ((month + (month >> 3)) & 1);
}

// A Gregorian date checked: integers, a month 1..12 and a day of that month.
function checkDate(year, month, day) {
  const length = daysInMonth(year, month);
  integer(day, 'day');
  if (day < 1 || day > length) {
    throw new CalendarError('noSuchDate', `no day ${day} in ${year}-${String(month).padStart(2, '0')} (${length} days)`);
  }
}

const dayNumber = (year, month, day) => (year * 12 + month - 1) * 31 + day - 1;
const inside = (range, year, month, day) =>
  dayNumber(year, month, day) >= dayNumber(range.first.year, range.first.month, range.first.day) &&
  dayNumber(year, month, day) <= dayNumber(range.last.year, range.last.month, range.last.day);

// The keys (dayNumber) of RANGE's days, from its first year's January: the
// working-day calls of working_days.c answer a date as its key, and the
// dates and blocks they name are kept by it, made once each.
const FIRST_KEY = dayNumber(RANGE.first.year, 1, 1), LAST_KEY = dayNumber(RANGE.last.year, 12, 31);
const FIRST_SERVED_KEY = dayNumber(RANGE.first.year, RANGE.first.month, RANGE.first.day);
const served = (year, month, day) => {
  const key = dayNumber(year, month, day);
  return key >= FIRST_SERVED_KEY && key <= LAST_KEY;
};
const dateOfKey = (key) => {
  const year = Math.floor(key / 372), rest = key - year * 372;
  return freezeDate(year, Math.floor(rest / 31) + 1, (rest % 31) + 1);
};
const keyTable = () => new Array(LAST_KEY - FIRST_KEY + 1).fill(null);

// A date object for a working-day answer: an object { year, month, day }.
function checkDateObject(date, what) {
  if (typeof date !== 'object' || date === null) throw badArgument(what, date, 'an object { year, month, day }');
  checkDate(date.year, date.month, date.day);
}

// The weekday (0 = Sunday) of a date of the proleptic Gregorian calendar.
function weekdayOf(year, month, day) {
  const y = month < 3 ? year - 1 : year;
  const t = [0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4][month - 1];
  return ((((y + Math.floor(y / 4) - Math.floor(y / 100) + Math.floor(y / 400) + t + day) % 7) + 7) % 7);
}

/**
 * What a month grid shows under the day number, as the library says it: the
 * lunar festival, else the solar term, else the lunar month's name on its
 * first day, else a major festival, else the lunar day. Festivals show their
 * short names (儿童节), never cut. The solar term is never hidden: when the
 * cell shows something else, `solarTerm` names the term that falls on the day
 * as well. `report` is an answer of calendar.day.
 */
export function cellOf(report) {
  const cell = typeof report === 'object' && report !== null ? CELLS.get(report) : undefined;
  if (cell === undefined) throw badArgument('the report', report, 'a day\'s report (calendar.day)');
  return { ...cell };
}

/**
 * The kind of a festival's name in the true calendar's reports, as the
 * library's festival data gives it: 'festival' for a major one, which a
 * month's grid shows (春节, 元旦节, 国庆节, 国际儿童节), 'memorial' for a
 * day of remembrance (烈士纪念日, 南京大屠杀死难者国家公祭日), 'observance'
 * for the days of a cause (世界水日, 国际家庭日, 消费者权益日), which a grid
 * leaves to the day's full report. The names are known once a calendar has
 * been created (createCalendar).
 */
export function festivalKind(name) {
  if (typeof name !== 'string') throw badArgument('the festival name', name, 'a string');
  const kind = FESTIVAL_KINDS.get(name);
  if (kind === undefined) throw badArgument('the festival name', name, 'a festival of the true calendar\'s reports');
  return kind;
}

// The names of the module's answers, each decoded once: hash tables keyed by
// a text's words (or bytes, for texts at any byte), holding the string. A few hundred
// names fill it (weekdays, lunar months and days, the sixty stem-branch
// names, animals, terms, festivals); past its capacity a text is decoded
// anew each time.
const NAME_SLOTS = 4096; // a power of two, at least twice the names kept
const NAMES_KEPT = NAME_SLOTS / 2;
const NAME_WORDS = 65536; // room for the keys of the names read as words
const NAME_BYTES = 65536; // ... and of those read as bytes

// The clocks of a birth: a time zone of the platform's database (an IANA
// name, read through Intl, with its history of offsets and summer times) or a
// fixed offset from UTC (+08:00, -0530, +9), as quorcal's --zone takes them
// (and +08:05:43, a local mean time).
// A clock answers the instants at which it showed a given wall time: one, or
// none (the clocks went on past it) or two (they went back over it), with the
// offsets of the clocks before and after such a change.
//
// Clocks are kept by their canonical name (asia/shanghai, PRC and
// Asia/Shanghai are one zone), and the spellings callers gave, in lower case,
// by a bounded map, so that no number of spellings grows the memory past
// these bounds.
const ZONES_KEPT = 1024;
const ZONE_SPELLINGS_KEPT = 1024;
const LONGEST_ZONE = 64; // far past the longest name of the database (32 characters)
const WESTMOST_OFFSET = -12 * 3600000, EASTMOST_OFFSET = 14 * 3600000; // the world's zones, in milliseconds
const zoneClocks = new Map(); // canonical name -> clock
const zoneSpellings = new Map(); // a caller's spelling -> clock

// Keeps a value, forgetting the oldest entry of a map that is full.
function remember(map, key, value, capacity) {
  if (map.size >= capacity) map.delete(map.keys().next().value);
  map.set(key, value);
  return value;
}

// An offset of the clock east of UTC, as text: +08:00, -05:30, +08:05:43.
function offsetText(offsetMs) {
  const size = Math.abs(offsetMs) / 1000;
  const parts = [Math.floor(size / 3600), Math.floor(size / 60) % 60].concat(size % 60 ? [size % 60] : []);
  return (offsetMs < 0 ? '-' : '+') + parts.map((n) => String(n).padStart(2, '0')).join(':');
}

// The milliseconds east of UTC of an offset: +HH:MM, +HHMM, +HH or +H, with
// seconds where a clock kept local mean time (+08:05:43); null for other text.
function offsetOf(text) {
  const parts = /^([+-])(\d{1,2})(?:(:?)(\d{2})(?:\3(\d{2}))?)?$/.exec(text);
  if (!parts || +(parts[4] ?? 0) >= 60 || +(parts[5] ?? 0) >= 60) return null;
  return (parts[1] === '-' ? -1 : 1) * ((+parts[2] * 60 + +(parts[4] ?? 0)) * 60 + +(parts[5] ?? 0)) * 1000;
}

function fixedClock(offsetMs) {
  return { name: offsetText(offsetMs), instantsOf: (wall) => ({ instants: [wall - offsetMs], offsets: [offsetMs] }) };
}

// The clock of a zone of the database, through a formatter in that zone.
function zoneOfDatabase(name, format) {
  // The zone's offset from UTC at an instant, in milliseconds.
  const offsetAt = (instant) => {
    const part = {};
    for (const { type, value } of format.formatToParts(new Date(instant))) part[type] = value;
    const year = part.era === 'BC' || part.era === 'B' ? 1 - Number(part.year) : Number(part.year);
    const date = new Date(0);
    date.setUTCFullYear(year, Number(part.month) - 1, Number(part.day));
    date.setUTCHours(Number(part.hour), Number(part.minute), Number(part.second));
    return date.getTime() - instant;
  };
  return {
    name,
    // The offsets in force a day before and a day after the wall time (the
    // clocks change at most once in two days) are the only candidates: each
    // that reads the wall time as an instant at which it was in force gives
    // one showing.
    instantsOf(wall) {
      const before = offsetAt(wall - 86400000), after = offsetAt(wall + 86400000);
      const candidates = before === after ? [before] : [before, after];
      const offsets = candidates.filter((offset) => offsetAt(wall - offset) === offset);
      return { instants: offsets.map((offset) => wall - offset), offsets: offsets.length ? offsets : candidates };
    },
  };
}

function zoneClock(zone) {
  const expected = 'an IANA time zone name or an offset from -12:00 to +14:00';
  if (typeof zone !== 'string' || zone.length > LONGEST_ZONE) throw badArgument('zone', zone, expected);
  // Intl reads a zone's name in any case: one spelling stands for all its cases.
  const spelling = zone.toLowerCase();
  const known = zoneSpellings.get(spelling);
  if (known) return known;
  const offset = offsetOf(zone);
  let clock;
  if (offset !== null) {
    if (offset < WESTMOST_OFFSET || offset > EASTMOST_OFFSET) throw badArgument('zone', zone, expected);
    const fixed = fixedClock(offset);
    clock = zoneClocks.get(fixed.name) ?? remember(zoneClocks, fixed.name, fixed, ZONES_KEPT);
  } else {
    let format;
    try {
      format = new Intl.DateTimeFormat('en-US', {
        timeZone: zone, hourCycle: 'h23', year: 'numeric', month: 'numeric', day: 'numeric', hour: 'numeric',
        minute: 'numeric', second: 'numeric', era: 'short',
      });
    } catch {
      throw badArgument('zone', zone, expected);
    }
    const name = format.resolvedOptions().timeZone;
    clock = zoneClocks.get(name) ?? remember(zoneClocks, name, zoneOfDatabase(name, format), ZONES_KEPT);
  }
  return remember(zoneSpellings, spelling, clock, ZONE_SPELLINGS_KEPT);
}

// China's clocks: the zone of a birth given without one. The database keeps
// their history, the summer times of 1986–1991 (UTC+9) among it.
const CHINA_ZONE = 'Asia/Shanghai';

// The instant of a wall time on a zone's clocks; a CalendarError when the
// clocks showed it never or twice, naming the offsets to choose from.
function birthInstant(year, month, day, hour, minute, zone) {
  const clock = zoneClock(zone);
  const wall = Date.UTC(year, month - 1, day, hour, minute);
  const { instants, offsets } = clock.instantsOf(wall);
  if (instants.length === 1) return instants[0];
  const shown = `${String(year).padStart(4, '0')}-${two(month)}-${two(day)} ${two(hour)}:${two(minute)}`;
  const [first, second] = offsets.map(offsetText);
  const error = instants.length === 0
    ? new CalendarError('noSuchDate', `${shown} did not happen in ${clock.name}: its clocks went on from UTC${first}` +
      ` to UTC${second} then; give the offset of the clock that was read, zone '${first}' or '${second}'`)
    : new CalendarError('badArgument', `${shown} happened twice in ${clock.name}, in UTC${first} and then in ` +
      `UTC${second}: give zone '${first}' or '${second}'`);
  error.offsets = Object.freeze([first, second]);
  throw error;
}

// Names decoded once and found again by their key, the text's words or bytes
// in the module's memory: an open-addressing table of FNV-1a hashes. A table
// keeps keys of one unit only (words or bytes), in its own storage.
class NameTable {
  #slots = new Int32Array(NAME_SLOTS).fill(-1); // -> a name's number
  #keys; // the names' keys, one after another
  #keyStart = []; // a name's number -> where its key begins
  #keyLength = []; // -> how many units it has
  #names = []; // -> the string
  #keysUsed = 0;
  #decode;

  constructor(keys, decode) {
    this.#keys = keys;
    this.#decode = decode;
  }

  // The name whose key is source[at .. at + length), hashed to `hash`; a name
  // not kept yet is decoded from `address` and kept while there is room.
  find(hash, source, at, length, address) {
    const slots = this.#slots, keys = this.#keys;
    for (let slot = (hash ^ (hash >>> 16)) & (NAME_SLOTS - 1); ; slot = (slot + 1) & (NAME_SLOTS - 1)) {
      const number = slots[slot];
      if (number < 0) return this.#keep(slot, source, at, length, address);
      if (this.#keyLength[number] !== length) continue;
      const start = this.#keyStart[number];
      let i = 0;
      while (i < length && keys[start + i] === source[at + i]) i++;
      if (i === length) return this.#names[number];
    }
  }

  #keep(slot, source, at, length, address) {
    const name = this.#decode(address);
    if (this.#names.length >= NAMES_KEPT || this.#keysUsed + length > this.#keys.length) return name;
    this.#keys.set(source.subarray(at, at + length), this.#keysUsed);
    this.#slots[slot] = this.#names.length;
    this.#keyStart.push(this.#keysUsed);
    this.#keyLength.push(length);
    this.#names.push(name);
    this.#keysUsed += length;
    return name;
  }
}

// NUL-terminated texts of the module's memory as strings, in one encoding.
class TextReader {
  #bytes;
  #words;
  #decoder;
  #byWords; // the true answers' names, keyed by their words
  #byBytes; // texts at any byte (classicName), keyed by their bytes

  constructor(buffer, encoding) {
    this.#bytes = new Uint8Array(buffer);
    this.#words = new Uint32Array(buffer);
    this.#decoder = new TextDecoder(encoding);
    const decode = (address) => this.text(address);
    this.#byWords = new NameTable(new Uint32Array(NAME_WORDS), decode);
    this.#byBytes = new NameTable(new Uint8Array(NAME_BYTES), decode);
  }

  // A text of the true calendar's answers, at a 4-byte boundary with zeros
  // after its end (the day report's names and festivals, the texts of the day
  // kind, the marks and the uncertainty): its last word is the first whose
  // high (last, little-endian) byte is zero.
  name(address) {
    const words = this.#words, at = address >> 2;
    let word = words[at];
    if (word === 0) return '';
    let hash = Math.imul(word ^ 0x811c9dc5, 0x01000193), length = 1;
    while (word >>> 24 !== 0) {
      word = words[at + length++];
      hash = Math.imul(hash ^ word, 0x01000193);
    }
    return this.#byWords.find(hash, words, at, length, address);
  }

  // A text anywhere (the classic answers' fields lie at any byte, and their
  // bytes after the end are not cleared), decoded once, keyed by its bytes.
  classicName(address) {
    const bytes = this.#bytes;
    if (bytes[address] === 0) return '';
    let hash = 0x811c9dc5, length = 0;
    for (let byte = bytes[address]; byte !== 0; byte = bytes[address + ++length]) hash = Math.imul(hash ^ byte, 0x01000193);
    return this.#byBytes.find(hash, bytes, address, length, address);
  }

  text(address) {
    const bytes = this.#bytes;
    if (bytes[address] === 0) return '';
    return this.#decoder.decode(bytes.subarray(address, bytes.indexOf(0, address)));
  }
}

// Where each field of an answer lies: the module's table of offsets, read once.
function offsetsOf(exports, layoutFunction, fields) {
  const offsets = new Int32Array(exports.memory.buffer, exports[layoutFunction](), fields.length);
  return Object.fromEntries(fields.map((field, i) => [field, offsets[i]]));
}

function lunarText({ year, month, day, leap }) {
  return `lunar ${year} ${leap ? 'leap ' : ''}month ${month} day ${day}`;
}

const LUNAR_DATE_FIELDS = ['year', 'month', 'day', 'leap'];

// A lunar date as the caller gives it: { year, month, day, leap }, leap false when left out.
function checkLunarDate(date) {
  if (!isPlainObject(date)) throw badArgument('the lunar date', date, 'an object { year, month, day, leap }');
  // A field of another name (lep, Leap) would leave a question unasked.
  for (const name of Object.keys(date)) {
    if (!LUNAR_DATE_FIELDS.includes(name)) throw badArgument('a field of the lunar date', name, LUNAR_DATE_FIELDS.join(', '));
  }
  const { year, month, day, leap = false } = date;
  integer(year, 'lunar year');
  integerIn(month, 1, 12, 'lunar month');
  integer(day, 'lunar day');
  if (typeof leap !== 'boolean') throw badArgument('leap', leap, 'true or false');
  const checked = { year, month, day, leap };
  if (day < 1 || day > 30) throw new CalendarError('noSuchDate', `${lunarText(checked)}: a lunar month has days 1 to 30`);
  return checked;
}

// The options of an anniversary's days: the lunar years from .. to (by
// default the date's year) and the rules by their codes. Every field is
// checked, and a name that is none of them refused, never passed over.
function checkAnniversaryOptions(options, year) {
  const fields = ['from', 'to', ...Object.keys(ANNIVERSARY_RULES)];
  if (!isPlainObject(options)) {
    throw badArgument('the options', options, `an object { ${fields.join(', ')} }`);
  }
  for (const name of Object.keys(options)) {
    if (!fields.includes(name)) throw badArgument('an option', name, `one of ${fields.join(', ')}`);
  }
  const from = options.from === undefined ? year : integer(options.from, 'from');
  const to = options.to === undefined ? from : integer(options.to, 'to');
  if (from > to) throw badArgument('to', to, `a lunar year from ${from} on`);
  const rules = Object.entries(ANNIVERSARY_RULES).map(([rule, names]) => {
    const value = options[rule] === undefined ? names[0] : options[rule];
    const code = names.indexOf(value);
    if (code < 0) throw badArgument(rule, value, names.map((name) => `'${name}'`).join(', '));
    return code;
  });
  return { from, to, rules };
}

// What every calendar over one instance of the module shares: the module,
// where its answers' fields lie, the names decoded once, the answers' frozen
// parts, and which calendar's schedule the module's schedule buffer holds.
// A calendar's own state is its schedule alone.
function moduleState(exports) {
  const buffer = exports.memory.buffer;
  const bytes = new Uint8Array(buffer);
  const day = exports.trueDayAnswerBuffer();
  const nameAddress = exports.trueDayNameBuffer(), decoder = new TextDecoder();
  const nameOf = (table, code) => decoder.decode(bytes.subarray(nameAddress, nameAddress + exports.trueDayName(table, code)));
  const utf8 = new TextReader(buffer, 'utf-8');
  const names = Array.from({ length: NAME_TABLE_COUNT }, (_, table) =>
    Array.from({ length: exports.trueDayNameCount(table) }, (_, code) => nameOf(table, code)));
  names[LUNAR_FESTIVAL].forEach((name, code) => FESTIVAL_KINDS.set(name, names[FESTIVAL_KIND][code]));
  return {
    exports,
    words: new Int32Array(buffer),
    unsignedWords: new Uint32Array(buffer),
    bytes,
    doubles: new Float64Array(buffer),
    gbk: new TextReader(buffer, 'gbk'),
    utf8,
    classic: offsetsOf(exports, 'calendarDayLayout', CLASSIC_DAY_FIELDS),
    horoscopeOffsets: offsetsOf(exports, 'horoscopeLayout', HOROSCOPE_TEXTS),
    day: Object.fromEntries(Object.entries(offsetsOf(exports, 'trueDayAnswerLayout', TRUE_DAY_FIELDS))
      .map(([field, offset]) => [field, field === 'termUtcSeconds' ? (day + offset) >> 3
        : ['noticeTitle', 'noticeUrl'].includes(field) ? day + offset : (day + offset) >> 2])),
    term: offsetsOf(exports, 'solarTermLayout', SOLAR_TERM_FIELDS),
    termsAddress: exports.solarTermsBuffer(),
    gregorianAddress: exports.gregorianBuffer(),
    yearOffsets: offsetsOf(exports, 'lunarYearLayout', LUNAR_YEAR_FIELDS),
    monthOffsets: offsetsOf(exports, 'lunarMonthLayout', LUNAR_MONTH_FIELDS),
    uncertaintyOffsets: offsetsOf(exports, 'uncertaintyLayout', UNCERTAINTY_FIELDS),
    uncertaintyAddress: exports.uncertaintyBuffer(),
    blockOffsets: offsetsOf(exports, 'holidayBlockLayout', HOLIDAY_BLOCK_FIELDS),
    names,
    signs: Array.from({ length: 12 }, (_, sign) =>
      [utf8.text(exports.trueSignName(sign, 0)), utf8.text(exports.trueSignName(sign, 1))]),
    plainKinds: [],
    pentadDays: [],
    fuDays: [],
    nineDays: [],
    festivalLists: new Map(),
    entryNames: new Map(),
    cellTexts: new Map(),
    entrySets: new Map(),
    scheduleOwner: null, // the calendar whose schedule the module's schedule buffer holds, or null
    dates: null, // the working-day answers' frozen dates by key (keyTable), made when first asked for
    blocks: null, // the built-in schedule's frozen blocks by their first day's key, likewise
  };
}

class Calendar {
  #state; // the module's, shared (moduleState)
  #exports;
  #words;
  #unsignedWords;
  #bytes;
  #gbk;
  #utf8;
  #classic;
  #horoscopeOffsets;
  #day; // where each field of a true day's answer lies: its word (a double's for termUtcSeconds) or byte
  #doubles;
  #term;
  #termsAddress;
  #gregorianAddress;
  #yearOffsets;
  #monthOffsets;
  #uncertaintyOffsets;
  #uncertaintyAddress;
  #schedule = null; // this calendar's schedule text, or null for the built-in notices
  #ownBlocks = new Map(); // the blocks of this calendar's schedule by their first day's key, frozen
  #blockOffsets; // where each field of a holiday block lies (working_days.c)
  #names; // each name table's strings by their codes, decoded once
  // The parts of an answer that many days share, made once each and frozen:
  // a day kind that no notice names, a pentad's day, a day of 三伏 or 数九.
  #plainKinds;
  #pentadDays;
  #fuDays;
  #nineDays;
  #festivalLists; // a classic festival text -> its names
  #entryNames; // the address of a true festival entry's name -> its names
  #entrySets; // the addresses of a day's entries, joined -> their names
  #termIndex = null; // a classic term's name -> its index, from the true calendar's names
  #signs; // the true signs' [Chinese, English] names, Aries first, from the module's table

  constructor(state) {
    this.#state = state;
    this.#exports = state.exports;
    this.#words = state.words;
    this.#unsignedWords = state.unsignedWords;
    this.#bytes = state.bytes;
    this.#doubles = state.doubles;
    this.#gbk = state.gbk;
    this.#utf8 = state.utf8;
    this.#classic = state.classic;
    this.#horoscopeOffsets = state.horoscopeOffsets;
    this.#day = state.day;
    this.#term = state.term;
    this.#termsAddress = state.termsAddress;
    this.#gregorianAddress = state.gregorianAddress;
    this.#yearOffsets = state.yearOffsets;
    this.#monthOffsets = state.monthOffsets;
    this.#uncertaintyOffsets = state.uncertaintyOffsets;
    this.#uncertaintyAddress = state.uncertaintyAddress;
    this.#names = state.names;
    this.#plainKinds = state.plainKinds;
    this.#pentadDays = state.pentadDays;
    this.#fuDays = state.fuDays;
    this.#nineDays = state.nineDays;
    this.#festivalLists = state.festivalLists;
    this.#entryNames = state.entryNames;
    this.#entrySets = state.entrySets;
    this.#signs = state.signs;
    this.#blockOffsets = state.blockOffsets;
  }

  // A served day's whole answer into the module's buffer: the report, the
  // kind (by the caller's schedule where one is in use), the marks and
  // whether the day is uncertain. hour is -1 for none.
  #ask(year, month, day, hour) {
    // The module holds one parsed schedule: this calendar's goes back in
    // when another calendar's was parsed since.
    const status = this.#exports.trueDayAnswer(year, month, day, hour, this.#withSchedule());
    if (status !== OK) throw new Error(`calendar.wasm: status ${status} for ${year}-${month}-${day}`);
  }

  // The kind of the day in the answer buffer, frozen. Only the days a notice
  // names or moves carry its title and address (a year may have several
  // notices: 2015, 2019, 2020); the others share one answer for each kind,
  // holiday and source.
  #kindRead() {
    const at = this.#day, words = this.#words;
    const kind = words[at.kind], holiday = words[at.holiday], source = words[at.source];
    const noticeYear = words[at.noticeYear], note = words[at.sourceNote];
    if (noticeYear === 0) {
      const key = (note << 10) | (source << 8) | (holiday << 3) | kind; // kind < 8, holiday < 32, source < 4
      return this.#plainKinds[key] ??= Object.freeze(this.#kindAnswer(kind, holiday, source, note, 0, '', ''));
    }
    return Object.freeze(this.#kindAnswer(kind, holiday, source, note, noticeYear, this.#utf8.name(at.noticeTitle),
      this.#utf8.name(at.noticeUrl)));
  }

  #kindAnswer(kind, holiday, source, note, noticeYear, noticeTitle, noticeUrl) {
    const names = this.#names;
    return {
      kind: DAY_KINDS[kind],
      kindName: names[DAY_KIND][kind],
      holiday: names[HOLIDAY][holiday],
      source: DAY_SOURCES[source],
      provisional: source === SOURCE_REGULATION,
      sourceNote: names[SOURCE_NOTE][note],
      noticeYear,
      noticeTitle,
      noticeUrl,
    };
  }

  // The marks of the day in the answer buffer: 三伏, 数九, 社日, 梅雨 and the 候.
  #marksRead() {
    const at = this.#day, words = this.#words, names = this.#names;
    const fu = words[at.fuPeriod], nine = words[at.nine], pentad = words[at.pentad];
    const fuDay = words[at.fuDay], nineDay = words[at.nineDay], pentadDay = words[at.pentadDay];
    return {
      fu: fu === 0 ? null : this.#fuDays[fu * 32 + fuDay] ??=
        Object.freeze({ period: fu, name: names[FU][fu], day: fuDay }),
      nine: nine === 0 ? null : this.#nineDays[nine * 10 + nineDay] ??=
        Object.freeze({ nine, name: names[NINE][nine], day: nineDay }),
      sheDay: names[SHE_DAY][words[at.sheDay]],
      plumRain: names[PLUM_RAIN][words[at.plumRain]],
      pentad: this.#pentadDays[pentad * 16 + pentadDay] ??= Object.freeze(
        { index: pentad, ordinal: names[PENTAD_ORDINAL][pentad], name: names[PENTAD][pentad], day: pentadDay }),
    };
  }

  // Whether the day in the answer buffer may have its month's beginning or
  // its term on a neighbouring day, and why (the uncertainty buffer's note).
  #uncertaintyRead() {
    if (this.#words[this.#day.isUncertain] === 0) return CERTAIN;
    const note = this.#utf8.name(this.#uncertaintyAddress + this.#uncertaintyOffsets.note);
    return Object.freeze({ isUncertain: true, note });
  }

  dayKind(year, month, day) {
    checkDate(year, month, day);
    if (!inside(RANGE, year, month, day)) return null;
    this.#ask(year, month, day, NONE);
    return this.#kindRead();
  }

  holidays(year) {
    integer(year, 'year');
    if (year < RANGE.first.year || year > RANGE.last.year) return null;
    const days = [];
    let notice = null, provisional = false, sourceNote = '';
    for (let month = 1; month <= 12; month++) {
      const length = daysInMonth(year, month);
      for (let day = 1; day <= length; day++) {
        if (!inside(RANGE, year, month, day)) continue;
        this.#ask(year, month, day, NONE);
        const kind = this.#kindRead();
        if (kind.provisional) provisional = true;
        if (kind.sourceNote) sourceNote = kind.sourceNote;
        if (kind.kind === 'workingDay' || kind.kind === 'weekend') continue;
        if (kind.noticeTitle && notice === null) notice = { title: kind.noticeTitle, url: kind.noticeUrl };
        days.push({ year, month, day, weekday: weekdayOf(year, month, day), kind: kind.kind, kindName: kind.kindName,
          holiday: kind.holiday, provisional: kind.provisional });
      }
    }
    return { year, provisional, sourceNote, notice, days };
  }

  // ---- working days and holiday blocks (web/working_days.c) -----------------

  // The calendar an options object asks for: 0, the offices' working days, or
  // 1, the stock exchanges' trading days ({ exchanges: true }).
  #workCalendar(options) {
    if (options === undefined) return 0;
    if (!isPlainObject(options)) throw badArgument('the options', options, 'an object { exchanges }');
    for (const name of Object.keys(options)) {
      if (name !== 'exchanges') throw badArgument('an option', name, 'exchanges');
    }
    const { exchanges = false } = options;
    if (typeof exchanges !== 'boolean') throw badArgument('exchanges', exchanges, 'true or false');
    return exchanges ? 1 : 0;
  }

  // 1 when this calendar answers by its own schedule, which goes back into
  // the module first when another calendar's was parsed since; else 0.
  #withSchedule() {
    if (this.#schedule === null) return 0;
    if (this.#state.scheduleOwner !== this) this.#loadSchedule(this.#schedule);
    return 1;
  }

  #civilDateAt(address) {
    const w = address >> 2, words = this.#words;
    return this.#dateOfKey(dayNumber(words[w], words[w + 1], words[w + 2]));
  }

  // The frozen date of a key, one object for each date however often asked.
  #dateOfKey(key) {
    const dates = this.#state.dates ??= keyTable();
    return dates[key - FIRST_KEY] ??= dateOfKey(key);
  }

  // The block whose first day has the key, at an address of the module's
  // memory: made once for the schedule in use, frozen, and shared after.
  #blockOfKey(key, address) {
    if (this.#schedule !== null) {
      let block = this.#ownBlocks.get(key);
      if (block === undefined) this.#ownBlocks.set(key, block = this.#blockAt(address));
      return block;
    }
    const blocks = this.#state.blocks ??= keyTable();
    return blocks[key - FIRST_KEY] ??= this.#blockAt(address);
  }

  // The block at an address, shared as #blockOfKey keeps it; undefined for none.
  #sharedBlockAt(address) {
    const o = this.#blockOffsets, words = this.#words;
    if (words[(address + o.length) >> 2] === 0) return undefined;
    const w = (address + o.first) >> 2;
    return this.#blockOfKey(dayNumber(words[w], words[w + 1], words[w + 2]), address);
  }

  #countsRead() {
    const w = this.#exports.workCountsBuffer() >> 2, words = this.#words;
    // The caller's own answer, shared with no other: not frozen (freezing
    // would cost as much as the count itself).
    return { days: words[w], workingDays: words[w + 1], daysOff: words[w + 2], restDays: words[w + 3] };
  }

  // The block at an address of the module's memory, or undefined for none (length 0).
  #blockAt(address) {
    const o = this.#blockOffsets, words = this.#words;
    const length = words[(address + o.length) >> 2];
    if (length === 0) return undefined;
    const makeUpDays = Array.from({ length: words[(address + o.makeUpCount) >> 2] },
      (_, i) => this.#civilDateAt(address + o.makeUpDays + 12 * i));
    const noticeYear = words[(address + o.noticeYear) >> 2];
    return Object.freeze({
      holidays: Object.freeze(this.#utf8.text(address + o.holidayNames).split('、')),
      first: this.#civilDateAt(address + o.first),
      last: this.#civilDateAt(address + o.last),
      length,
      makeUpDays: Object.freeze(makeUpDays),
      provisional: words[(address + o.source) >> 2] === SOURCE_REGULATION,
      sourceNote: this.#utf8.text(address + o.sourceNoteText),
      notice: noticeYear === 0 ? null : Object.freeze({
        year: noticeYear, title: this.#utf8.text(address + o.noticeTitle), url: this.#utf8.text(address + o.noticeUrl),
      }),
    });
  }

  /** Whether a date is worked ({ exchanges: true }: traded); null outside RANGE. */
  isWorkingDay(year, month, day, options) {
    checkDate(year, month, day);
    const calendar = this.#workCalendar(options);
    if (!inside(RANGE, year, month, day)) return null;
    return this.#exports.isWorkingDay(year, month, day, calendar, this.#withSchedule()) === 1;
  }

  /**
   * The working day `count` working days after a date (before it for a
   * negative count), the date not counted; 0 gives the date when it is
   * worked, else the next working day. null when the date or the answer lies
   * outside RANGE.
   */
  addWorkingDays(year, month, day, count, options) {
    checkDate(year, month, day);
    integerIn(count, -2147483648, 2147483647, 'count');
    const calendar = this.#workCalendar(options);
    if (!served(year, month, day)) return null;
    const key = this.#exports.addWorkingDays(year, month, day, count, calendar, this.#withSchedule());
    if (key > 0) return this.#dateOfKey(key);
    if (key === -OUT_OF_RANGE) return null;
    throw new Error(`calendar.wasm: status ${-key} for ${year}-${month}-${day} ${count}`);
  }

  /** The counts from `first` to `last` ({ year, month, day }), both included; null outside RANGE. */
  countDays(first, last, options) {
    checkDateObject(first, 'first');
    checkDateObject(last, 'last');
    if (dayNumber(last.year, last.month, last.day) < dayNumber(first.year, first.month, first.day)) {
      throw badArgument('last', last, `a date from ${first.year}-${first.month}-${first.day} on`);
    }
    const calendar = this.#workCalendar(options);
    if (!served(first.year, first.month, first.day) || !served(last.year, last.month, last.day)) return null;
    const status = this.#exports.countDays(first.year, first.month, first.day, last.year, last.month, last.day, calendar,
      this.#withSchedule());
    if (status !== OK) throw new Error(`calendar.wasm: status ${status} for the counts`);
    return this.#countsRead();
  }

  /** The counts of a month (1 .. 12), or of the whole year for month 0; null outside RANGE. */
  countDaysOfMonth(year, month = 0, options) {
    integer(year, 'year');
    integerIn(month, 0, 12, 'month');
    const calendar = this.#workCalendar(options);
    if (year < RANGE.first.year || year > RANGE.last.year) return null;
    const status = this.#exports.countDaysOfMonth(year, month, calendar, this.#withSchedule());
    if (status === OUT_OF_RANGE) return null; // 1900-01, before the first served day
    if (status !== OK) throw new Error(`calendar.wasm: status ${status} for ${year}-${month}`);
    return this.#countsRead();
  }

  /** The block of days off a date lies in: undefined for a day in none, null outside RANGE. */
  holidayBlock(year, month, day) {
    checkDate(year, month, day);
    if (!served(year, month, day)) return null;
    const key = this.#exports.holidayBlockOf(year, month, day, this.#withSchedule());
    if (key > 0) return this.#blockOfKey(key, this.#exports.holidayBlocksBuffer());
    if (key === 0) return undefined;
    throw new Error(`calendar.wasm: status ${-key} for ${year}-${month}-${day}`);
  }

  /** The block under way on a date, or else the next to begin: undefined for none, null outside RANGE. */
  nextHolidayBlock(year, month, day) {
    checkDate(year, month, day);
    if (!inside(RANGE, year, month, day)) return null;
    const status = this.#exports.nextHolidayBlock(year, month, day, this.#withSchedule());
    if (status !== OK) throw new Error(`calendar.wasm: status ${status} for ${year}-${month}-${day}`);
    return this.#sharedBlockAt(this.#exports.holidayBlocksBuffer());
  }

  /** The blocks of days off that end in a year (a 元旦 block may begin in the December before); null outside RANGE. */
  holidayBlocks(year) {
    integer(year, 'year');
    if (year < RANGE.first.year || year > RANGE.last.year) return null;
    const exports = this.#exports, status = exports.holidayBlocksOfYear(year, this.#withSchedule());
    if (status !== OK) throw new Error(`calendar.wasm: status ${status} for the blocks of ${year}`);
    const at = exports.holidayBlocksBuffer(), size = this.#blockOffsets.size;
    return Array.from({ length: exports.holidayBlockCount() }, (_, i) => this.#sharedBlockAt(at + i * size));
  }

  /**
   * Uses a schedule of days off in the format of the library's notices.txt
   * for the years it arranges, or the built-in notices again for null. A
   * schedule with an error is refused as a whole with its line number, and
   * the schedule in use before stays in use.
   */
  useHolidays(text) {
    if (text === null) {
      this.#schedule = null;
      this.#ownBlocks = new Map();
      return;
    }
    if (typeof text !== 'string') throw badArgument('the holiday schedule', text, 'a string or null');
    const failure = this.#loadSchedule(text);
    if (failure === null) {
      this.#schedule = text;
      this.#ownBlocks = new Map();
      return;
    }
    // The module's schedule buffer holds nothing after a failure; the
    // schedule used before is parsed again when next asked for.
    const error = new CalendarError('badArgument', failure.message);
    error.line = failure.line;
    throw error;
  }

  // Parses a schedule into the module's schedule buffer, which then holds
  // this calendar's schedule (or none); null, or why not.
  #loadSchedule(text) {
    const failure = this.#parseSchedule(text);
    this.#state.scheduleOwner = failure === null ? this : null;
    return failure;
  }

  // Parses a schedule into the module's schedule buffer; null, or why not.
  #parseSchedule(text) {
    const exports = this.#exports, capacity = exports.scheduleTextCapacity();
    const bytes = new TextEncoder().encode(text);
    if (bytes.length > capacity) {
      return { line: 0, message: `the holiday schedule must be at most ${capacity} bytes of UTF-8, not ${bytes.length}` };
    }
    this.#bytes.set(bytes, exports.scheduleTextBuffer());
    if (exports.parseSchedule(bytes.length) === OK) return null;
    const line = exports.scheduleErrorLine();
    const why = this.#utf8.text(exports.scheduleErrorMessage());
    return { line, message: line > 0 ? `the holiday schedule, line ${line}: ${why}` : `the holiday schedule: ${why}` };
  }

  anniversaries(lunarDate, options = {}) {
    const date = checkLunarDate(lunarDate);
    const { from, to, rules } = checkAnniversaryOptions(options, date.year);
    if (date.year < RANGE.first.year || date.year > RANGE.last.year) return null;
    if (from < RANGE.first.year || to > RANGE.last.year) return null;
    const exports = this.#exports;
    const status = exports.lunarAnniversaries(date.year, date.month, date.leap ? 1 : 0, date.day, ...rules, from, to);
    if (status === OUT_OF_RANGE) return null;
    if (status !== OK) {
      const why = date.leap ? 'no such leap month, or no such day in it' : 'no such day in the month';
      throw new CalendarError(ERROR_KINDS[status] ?? 'badArgument', `${lunarText(date)}: ${why}`);
    }
    const words = this.#words, count = exports.anniversaryCount();
    const at = exports.anniversariesBuffer() >> 2;
    return Array.from({ length: count }, (_, n) => {
      const w = at + n * ANNIVERSARY_WORDS;
      return {
        year: words[w], month: words[w + 1], day: words[w + 2],
        lunar: { year: words[w + 3], month: words[w + 4], day: words[w + 5], leap: words[w + 6] !== 0 },
        placement: PLACEMENTS[words[w + 7]],
      };
    });
  }

  // A QuorSolarTerm of the module's memory, or null for no term.
  #solarTermAt(address) {
    const o = this.#term;
    const index = this.#words[(address + o.index) >> 2];
    if (index === NO_TERM) return null;
    const seconds = (address + o.utcSeconds) >> 2; // int64, little-endian
    const utcSeconds = this.#words[seconds + 1] * 4294967296 + this.#unsignedWords[seconds];
    return { index, name: this.#utf8.name(address + o.name), instant: new Date(utcSeconds * 1000) };
  }

  day(year, month, day, hour = undefined) {
    checkDate(year, month, day);
    if (hour !== undefined) integerIn(hour, 0, 23, 'hour');
    if (!inside(RANGE, year, month, day)) return null;
    this.#ask(year, month, day, hour ?? NONE);
    const at = this.#day, words = this.#words, names = this.#names, cycles = names[CYCLE];
    const lunarFestival = words[at.lunarFestival], hourCycle = words[at.hourCycle], term = words[at.solarTerm];
    const cellTerm = words[at.cellTerm];
    const cell = Object.freeze({ kind: CELL_KINDS[words[at.cellKind]], text: this.#cellText(this.#unsignedWords[at.cellText]),
      solarTerm: cellTerm === NONE ? '' : names[SOLAR_TERM][cellTerm] });
    const report = {
      year, month, day,
      weekday: words[at.weekday],
      weekdayName: names[WEEKDAY][words[at.weekday]],
      lunar: {
        year: words[at.lunarYear],
        month: words[at.lunarMonth],
        day: words[at.lunarDay],
        leap: words[at.isLeapMonth] !== 0,
      },
      lunarMonthName: names[LUNAR_MONTH][words[at.lunarMonthName]],
      lunarDayName: names[LUNAR_DAY][words[at.lunarDay]],
      lunarMonthDays: words[at.lunarMonthDays],
      leapMonth: words[at.leapMonthOfYear],
      yearName: cycles[words[at.yearCycle]],
      monthName: cycles[words[at.monthCycle]],
      dayName: cycles[words[at.dayCycle]],
      hourName: hourCycle === NONE ? '' : cycles[hourCycle],
      animal: names[ANIMAL][words[at.animal]],
      lunarFestival: lunarFestival === NONE ? '' : names[LUNAR_FESTIVAL][lunarFestival],
      festivals: this.#festivalsRead(),
      isHoliday: words[at.isDayOff] !== 0,
      solarTerm: term === NONE ? null
        : { index: term, name: names[SOLAR_TERM][term], instant: new Date(this.#doubles[at.termUtcSeconds] * 1000) },
      dayKind: this.#kindRead(),
      marks: this.#marksRead(),
      uncertainty: this.#uncertaintyRead(),
    };
    CELLS.set(report, cell);
    return report;
  }

  // The festivals of the day in the answer buffer. Each entry's names are
  // read once from the module's memory at the address of its text; a day of
  // one entry shares the entry's list, a day of several the list of them all.
  #festivalsRead() {
    const at = this.#day.festivalNames, words = this.#unsignedWords, count = words[this.#day.festivalCount];
    if (count === 0) return NO_FESTIVALS;
    if (count === 1) return this.#namesAt(words[at]);
    const addresses = Array.from(words.subarray(at, at + count));
    const key = addresses.join(' ');
    let list = this.#entrySets.get(key);
    if (list === undefined) {
      list = Object.freeze(addresses.flatMap((address) => this.#namesAt(address)));
      this.#entrySets.set(key, list);
    }
    return list;
  }

  // A cell's text, read once from the module's memory at its address (a
  // constant of the module: a festival's short name, a term's, a month's or a day's).
  #cellText(address) {
    let text = this.#state.cellTexts.get(address);
    if (text === undefined) {
      text = this.#utf8.text(address);
      this.#state.cellTexts.set(address, text);
    }
    return text;
  }

  #namesAt(address) {
    let names = this.#entryNames.get(address);
    if (names === undefined) {
      names = Object.freeze(this.#utf8.text(address).split(' '));
      this.#entryNames.set(address, names);
    }
    return names;
  }

  // The festival names of a text that separates (and ends) them by single blanks.
  // Each distinct text is split once; its list is shared, frozen.
  #festivals(text) {
    if (text === '') return NO_FESTIVALS;
    let list = this.#festivalLists.get(text);
    if (list === undefined) {
      list = Object.freeze(text.split(' ').filter((name) => name !== ''));
      this.#festivalLists.set(text, list);
    }
    return list;
  }

  month(year, month) {
    const length = daysInMonth(year, month);
    if (!inside(RANGE, year, month, length) && !inside(RANGE, year, month, 1)) return null;
    const days = [];
    const first = weekdayOf(year, month, 1);
    for (let day = 1; day <= length; day++) {
      const report = this.day(year, month, day);
      days.push({ year, month, day, weekday: (first + day - 1) % 7, report, cell: report ? cellOf(report) : null });
    }
    return days;
  }

  lunarToGregorian(lunarDate) {
    const date = checkLunarDate(lunarDate);
    if (date.year < RANGE.first.year || date.year > RANGE.last.year) return null;
    const status = this.#exports.lunarToGregorian(date.year, date.month, date.leap ? 1 : 0, date.day);
    if (status === OUT_OF_RANGE) return null;
    if (status !== OK) {
      const why = date.leap ? 'no such leap month, or no such day in it' : 'no such day in the month';
      throw new CalendarError(ERROR_KINDS[status], `${lunarText(date)}: ${why}`);
    }
    const at = this.#gregorianAddress >> 2;
    return { year: this.#words[at], month: this.#words[at + 1], day: this.#words[at + 2] };
  }

  lunarYear(lunarYear) {
    integer(lunarYear, 'lunar year');
    if (lunarYear < RANGE.first.year || lunarYear > RANGE.last.year) return null;
    const status = this.#exports.lunarYear(lunarYear);
    if (status !== OK) throw new Error(`calendar.wasm: status ${status} for lunar year ${lunarYear}`);
    const a = this.#exports.lunarYearBuffer(), o = this.#yearOffsets, m = this.#monthOffsets;
    const words = this.#words, names = this.#utf8;
    const word = (address) => words[address >> 2];
    const months = [];
    for (let n = 0; n < word(a + o.monthCount); n++) {
      const b = a + o.months + n * m.size;
      const first = { year: word(b + m.firstYear), month: word(b + m.firstMonth), day: word(b + m.firstDay) };
      months.push({ month: word(b + m.month), leap: word(b + m.isLeapMonth) !== 0, name: names.classicName(b + m.name),
        days: word(b + m.days), first });
    }
    return {
      year: lunarYear,
      name: names.classicName(a + o.name),
      animal: names.classicName(a + o.animal),
      leapMonth: word(a + o.leapMonth),
      newYear: { year: word(a + o.newYearYear), month: word(a + o.newYearMonth), day: word(a + o.newYearDay) },
      days: word(a + o.days),
      months,
    };
  }

  solarTerms(year) {
    integer(year, 'year');
    if (year < RANGE.first.year || year > RANGE.last.year) return null;
    if (this.#exports.solarTerms(year) !== OK) throw new Error(`calendar.wasm: no solar terms for ${year}`);
    const size = this.#term.size;
    return Array.from({ length: 24 }, (_, n) => this.#solarTermAt(this.#termsAddress + n * size));
  }

  classicDay(year, month, day) {
    checkDate(year, month, day);
    if (!inside(CLASSIC_RANGE, year, month, day)) return null;
    const a = this.#exports.calendarDay(year, month, day);
    const o = this.#classic, words = this.#words, bytes = this.#bytes, names = this.#gbk;
    const weekdayName = names.classicName(a + o.weekdayText);
    const term = names.classicName(a + o.solarTermText);
    return {
      year, month, day,
      weekday: weekdayOf(year, month, day),
      weekdayName,
      lunar: {
        year: words[(a + o.lunarYear) >> 2],
        month: words[(a + o.lunarMonth) >> 2],
        day: words[(a + o.lunarDay) >> 2],
        leap: bytes[a + o.monthIsLeap] !== 0,
      },
      regularMonthDays: words[(a + o.lunarMonthLength) >> 2],
      leapMonthOfGregorianYear: words[(a + o.leapMonthOfYear) >> 2],
      isLeapYear: bytes[a + o.yearIsLeap] !== 0,
      yearName: names.classicName(a + o.yearName),
      monthName: names.classicName(a + o.monthName),
      dayName: names.classicName(a + o.dayName),
      animal: names.classicName(a + o.animalName),
      lunarFestival: names.classicName(a + o.lunarFestivalText),
      festivals: this.#festivals(names.classicName(a + o.festivalText)),
      solarTerm: term ? { index: this.#termIndexOf(term), name: term } : null,
    };
  }

  #termIndexOf(name) {
    this.#termIndex ??= new Map(this.solarTerms(2000).map((term) => [term.name, term.index]));
    return this.#termIndex.get(name);
  }

  horoscope(year, month, day, hour, minute, zone = undefined) {
    checkDate(year, month, day);
    integerIn(hour, 0, 23, 'hour');
    integerIn(minute, 0, 59, 'minute');
    if (zone !== undefined) zoneClock(zone);
    if (!inside(RANGE, year, month, day)) return null;
    // The birth instant, by China's clocks of that day or the zone's, and
    // the signs the Sun and the Moon stood in then, by the module's astronomy.
    const instant = birthInstant(year, month, day, hour, minute, zone ?? CHINA_ZONE);
    const signs = this.#exports.trueSigns(instant / 1000);
    const sun = signs >> 4, moon = signs & 15, names = this.#signs;
    return {
      sunSign: sun, sunSignCn: names[sun][0], sunSignEn: names[sun][1],
      moonSign: moon, moonSignCn: names[moon][0], moonSignEn: names[moon][1],
    };
  }

  classicHoroscope(year, month, day, hour, minute) {
    checkDate(year, month, day);
    integerIn(hour, 0, 23, 'hour');
    integerIn(minute, 0, 59, 'minute');
    if (!inside(CLASSIC_RANGE, year, month, day)) return null;
    const a = this.#exports.horoscope(year, month, day, hour, minute);
    const o = this.#horoscopeOffsets, names = this.#gbk;
    return {
      sunSignCn: names.text(a + o.sunSignCn),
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
  return moduleState(instance.exports);
}

let sharedModule; // the module's state, instantiated on the first call that asks for no module of its own

const CALENDAR_OPTIONS = ['wasmBinary', 'wasmUrl', 'holidays'];

function checkCalendarOptions(options) {
  if (!isPlainObject(options)) {
    throw badArgument('the options', options, `an object { ${CALENDAR_OPTIONS.join(', ')} }`);
  }
  for (const name of Object.keys(options)) {
    if (!CALENDAR_OPTIONS.includes(name)) throw badArgument('an option', name, `one of ${CALENDAR_OPTIONS.join(', ')}`);
  }
  const { wasmBinary, wasmUrl, holidays } = options;
  if (wasmBinary !== undefined && !(wasmBinary instanceof ArrayBuffer || ArrayBuffer.isView(wasmBinary))) {
    throw badArgument('wasmBinary', wasmBinary, 'an ArrayBuffer or a view of one');
  }
  if (wasmUrl !== undefined && typeof wasmUrl !== 'string' && typeof wasmUrl?.href !== 'string') {
    throw badArgument('wasmUrl', wasmUrl, 'a string or a URL');
  }
  if (holidays !== undefined && holidays !== null && typeof holidays !== 'string') {
    throw badArgument('holidays', holidays, 'a string or null');
  }
}

/**
 * A calendar of its own: its schedule of days off (useHolidays) is its own,
 * whoever else asks. The module is instantiated on the first call and shared
 * by the calendars of the calls after it; options name other bytes
 * (wasmBinary) or another address (wasmUrl) of calendar.wasm, instantiated
 * for this calendar alone, and a schedule of days off to use (holidays: text
 * in the format of notices.txt).
 */
export async function createCalendar(options = {}) {
  checkCalendarOptions(options);
  let state;
  if (options.wasmBinary !== undefined || options.wasmUrl !== undefined) {
    state = await instantiate(options);
  } else {
    sharedModule ??= instantiate(options).catch((error) => {
      sharedModule = undefined;
      throw error;
    });
    state = await sharedModule;
  }
  const calendar = new Calendar(state);
  if (options.holidays !== undefined) calendar.useHolidays(options.holidays);
  return calendar;
}

// Calendar files (RFC 5545) of the calendar's days: anniversaries, solar
// terms, festivals and days off, in the shapes quorcal ics writes (docs/ics.md).

const utf8Encoder = new TextEncoder();
// Control characters (C0, DEL, C1): no text of a calendar file holds one,
// but for the line breaks a description may have.
const CONTROL = /\p{Cc}/u;
const LONGEST_TITLE = 200; // characters of a name or a summary
const LONGEST_UID = 255;

// A stable digest of a text: 64-bit FNV-1a of its UTF-8 bytes, 16 hex digits.
function digestHex(text) {
  let hash = 0xcbf29ce484222325n;
  for (const byte of utf8Encoder.encode(text)) hash = ((hash ^ BigInt(byte)) * 0x100000001b3n) & 0xffffffffffffffffn;
  return hash.toString(16).padStart(16, '0');
}

// A TEXT value (RFC 5545, 3.3.11): backslash, semicolon, comma and line breaks escaped.
const escapeText = (text) => text.replace(/[\\;,]/g, '\\$&').replace(/\r\n|\n/g, '\\n');

// The octets of a character of UTF-8, by its code point.
const utf8Octets = (code) => (code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4);

// A content line folded at 75 octets (RFC 5545, 3.1): each further line
// begins with a blank, which counts, and a fold never falls inside a UTF-8
// character. One pass over the line's characters, counting their octets.
function fold(line) {
  if (line.length <= 25) return line; // at most 3 octets a UTF-16 unit
  const parts = [];
  let start = 0, octets = 0, limit = 75;
  for (let at = 0; at < line.length;) {
    const code = line.codePointAt(at), size = utf8Octets(code);
    if (octets + size > limit) {
      parts.push(line.slice(start, at));
      start = at;
      octets = 0;
      limit = 74;
    }
    octets += size;
    at += code > 0xffff ? 2 : 1;
  }
  parts.push(line.slice(start));
  return parts.join('\r\n ');
}

const two = (n) => String(n).padStart(2, '0');
const dateValue = ({ year, month, day }) => `${String(year).padStart(4, '0')}${two(month)}${two(day)}`;
const nextDay = ({ year, month, day }) => {
  const next = new Date(0);
  next.setUTCFullYear(year, month - 1, day + 1);
  return { year: next.getUTCFullYear(), month: next.getUTCMonth() + 1, day: next.getUTCDate() };
};
const utcValue = (date) =>
  `${dateValue({ year: date.getUTCFullYear(), month: date.getUTCMonth() + 1, day: date.getUTCDate() })}T` +
  `${two(date.getUTCHours())}${two(date.getUTCMinutes())}${two(date.getUTCSeconds())}Z`;

// A text of a calendar file: a string of UTF-16 that UTF-8 can hold (no lone
// surrogate), without control characters (line breaks only where
// `lineBreaks`), of at most `longest` characters.
function checkText(text, what, { longest = LONGEST_TITLE, empty = false, lineBreaks = false } = {}) {
  const expected = `a text of ${empty ? 0 : 1} to ${longest} characters without control characters`
    .replace(' of 0 to Infinity characters', '');
  if (typeof text !== 'string' || (!empty && text === '') || text.length > longest || !text.isWellFormed() ||
    CONTROL.test(lineBreaks ? text.replace(/\r\n|\n/g, '') : text)) {
    throw badArgument(what, text, expected);
  }
  return text;
}

const checkTitle = (text, what) => checkText(text, what);

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

// An array whose every element, holes included, `check` accepts.
function checkEach(value, what, check) {
  if (!Array.isArray(value)) throw badArgument(what, value, 'an array');
  for (let n = 0; n < value.length; n++) check(value[n], n);
}

// The years a DATE value writes (four digits), and a next day for DTEND.
const FIRST_DATE = freezeDate(1, 1, 1), LAST_DATE = freezeDate(9999, 12, 30);

// A Gregorian date { year, month, day } that exists, in years 1 .. 9999.
function checkGregorianDate(date, what) {
  if (!isObject(date)) throw badArgument(what, date, 'a date { year, month, day }');
  const { year, month, day } = date;
  try {
    checkDate(year, month, day);
  } catch (error) {
    error.message = `${what}: ${error.message}`;
    throw error;
  }
  if (dayNumber(year, month, day) < dayNumber(1, 1, 1) || dayNumber(year, month, day) > dayNumber(9999, 12, 30)) {
    throw badArgument(what, `${year}-${month}-${day}`, `a date of ${dateValue(FIRST_DATE)} .. ${dateValue(LAST_DATE)}`);
  }
  return { year, month, day };
}

const FIRST_INSTANT = Date.parse('0001-01-01T00:00:00Z'), LAST_INSTANT = Date.parse('9999-12-31T23:59:59Z');

function checkInstant(instant, what) {
  if (!(instant instanceof Date) || !(instant.getTime() >= FIRST_INSTANT && instant.getTime() <= LAST_INSTANT)) {
    throw badArgument(what, instant, 'a Date of the years 1 to 9999');
  }
  return instant;
}

// An event as icsCalendar writes it: a UID, a summary, and either a date
// (all day) or an instant, with an optional description.
function checkEvent(event, n) {
  const what = (field) => `event ${n}'s ${field}`;
  if (!isObject(event)) throw badArgument(`event ${n}`, event, 'an object { uid, summary, date or instant, description? }');
  checkText(event.uid, what('uid'), { longest: LONGEST_UID });
  checkTitle(event.summary, what('summary'));
  if ((event.date === undefined) === (event.instant === undefined)) {
    throw badArgument(`event ${n}`, event, 'an event with a date or an instant, not both');
  }
  if (event.date !== undefined) checkGregorianDate(event.date, what('date'));
  else checkInstant(event.instant, what('instant'));
  if (event.description !== undefined) {
    checkText(event.description, what('description'), { longest: Infinity, empty: true, lineBreaks: true });
  }
}

/**
 * A calendar file: `events` are all-day ({ uid, summary, date, description })
 * with an exclusive end on the next day, or moments ({ uid, summary, instant })
 * in UTC. `stamp` (a Date) is every event's DTSTAMP, by default now. Every
 * event is checked before a line is written.
 */
export function icsCalendar(calendar) {
  if (!isObject(calendar)) throw badArgument('the calendar', calendar, 'an object { name, events, stamp? }');
  const { name, events, stamp = new Date() } = calendar;
  checkTitle(name, 'the calendar name');
  checkEach(events, 'events', checkEvent);
  checkInstant(stamp, 'stamp');
  const lines = ['BEGIN:VCALENDAR', 'VERSION:2.0', 'PRODID:-//quor//quor-calendar//ZH', 'CALSCALE:GREGORIAN',
    'METHOD:PUBLISH', `X-WR-CALNAME:${escapeText(name)}`];
  const stampValue = utcValue(new Date(Math.floor(stamp.getTime() / 1000) * 1000));
  for (const event of events) {
    lines.push('BEGIN:VEVENT', `UID:${escapeText(event.uid)}`, `DTSTAMP:${stampValue}`);
    if (event.instant !== undefined) {
      lines.push(`DTSTART:${utcValue(event.instant)}`);
    } else {
      lines.push(`DTSTART;VALUE=DATE:${dateValue(event.date)}`, `DTEND;VALUE=DATE:${dateValue(nextDay(event.date))}`);
    }
    lines.push(`SUMMARY:${escapeText(event.summary)}`);
    if (event.description) lines.push(`DESCRIPTION:${escapeText(event.description)}`);
    lines.push('TRANSP:TRANSPARENT', 'END:VEVENT');
  }
  lines.push('END:VCALENDAR');
  return lines.map(fold).join('\r\n') + '\r\n';
}

const RULE_WORDS = { leapRule: ['regular', 'leap', 'both'], day30Rule: ['29th', 'next', 'skip'], eveRule: ['eve', 'date'] };

// A lunar anniversary's day as calendar.anniversaries gives it.
function checkAnniversary(day, n) {
  const what = `day ${n}`;
  if (!isObject(day)) throw badArgument(what, day, 'an anniversary { year, month, day, lunar }');
  checkGregorianDate(day, what);
  if (!isObject(day.lunar)) throw badArgument(`${what}'s lunar date`, day.lunar, 'an object { year, month, day, leap }');
  checkLunarDate(day.lunar);
}

/**
 * The events of a lunar anniversary's days (calendar.anniversaries' answer):
 * one all-day event a day, its UID made of the lunar date, the rules, the
 * title's digest and the day, so that a file for more years keeps the events
 * of the years it shares.
 */
export function anniversaryEvents(title, lunarDate, options, days) {
  checkTitle(title, 'the title');
  const { year, month, day, leap } = checkLunarDate(lunarDate);
  const { rules: codes } = checkAnniversaryOptions(options === undefined ? {} : options, year);
  checkEach(days, 'the days', checkAnniversary);
  const rules = Object.values(RULE_WORDS).map((words, n) => words[codes[n]]).join('-');
  const series = `lunar-${year}-${two(month)}-${two(day)}${leap ? '-leap' : ''}-${rules}-${digestHex(title)}`;
  return days.map((d) => ({
    uid: `${series}-${dateValue(d)}@quorcal`,
    summary: title,
    date: { year: d.year, month: d.month, day: d.day },
    description: `${d.lunar.year}年${d.lunar.leap ? '闰' : ''}${LUNAR_MONTH_NAMES[d.lunar.month - 1]}${LUNAR_DAY_NAMES[d.lunar.day - 1]}`,
  }));
}

const LUNAR_MONTH_NAMES = ['正月', '二月', '三月', '四月', '五月', '六月', '七月', '八月', '九月', '十月', '冬月', '腊月'];
const LUNAR_DAY_NAMES = ['初一', '初二', '初三', '初四', '初五', '初六', '初七', '初八', '初九', '初十', '十一', '十二',
  '十三', '十四', '十五', '十六', '十七', '十八', '十九', '二十', '廿一', '廿二', '廿三', '廿四', '廿五', '廿六', '廿七',
  '廿八', '廿九', '三十'];

/** The solar terms of a year (calendar.solarTerms' answer) as moments in UTC. */
export function termEvents(year, terms) {
  integerIn(year, 1, 9999, 'year');
  checkEach(terms, 'the terms', (term, n) => {
    if (!isObject(term)) throw badArgument(`term ${n}`, term, 'a solar term { index, name, instant }');
    integerIn(term.index, 0, 23, `term ${n}'s index`);
    checkTitle(term.name, `term ${n}'s name`);
    checkInstant(term.instant, `term ${n}'s instant`);
  });
  return terms.map((term) => ({ uid: `terms-${year}-${two(term.index)}@quorcal`, summary: term.name, instant: term.instant }));
}

/** Festivals as all-day events: [{ year, month, day, name }]. */
export function festivalEvents(festivals) {
  checkEach(festivals, 'the festivals', (f, n) => {
    checkGregorianDate(f, `festival ${n}`);
    checkTitle(f.name, `festival ${n}'s name`);
  });
  return festivals.map((f) => ({
    uid: `festivals-${dateValue(f)}-${digestHex(f.name)}@quorcal`,
    summary: f.name,
    date: { year: f.year, month: f.month, day: f.day },
  }));
}

const OFF_OR_MADE_UP = ['statutoryHoliday', 'restDay', 'makeUpWorkday'];

/** A year's days off and make-up working days (calendar.holidays' days) as all-day events: 春节 休, 春节 班. */
export function dayOffEvents(days) {
  checkEach(days, 'the days', (d, n) => {
    checkGregorianDate(d, `day ${n}`);
    if (!OFF_OR_MADE_UP.includes(d.kind)) throw badArgument(`day ${n}'s kind`, d.kind, OFF_OR_MADE_UP.join(', '));
    checkTitle(d.holiday, `day ${n}'s holiday`);
    checkTitle(d.kindName, `day ${n}'s kind name`);
    if (typeof d.provisional !== 'boolean') throw badArgument(`day ${n}'s provisional`, d.provisional, 'true or false');
  });
  return days.map((d) => ({
    uid: `days-off-${dateValue(d)}@quorcal`,
    summary: `${d.holiday} ${d.kind === 'makeUpWorkday' ? '班' : '休'}`,
    date: { year: d.year, month: d.month, day: d.day },
    description: `${d.kindName}${d.provisional ? '（按放假办法推算，尚无通知）' : ''}`,
  }));
}
