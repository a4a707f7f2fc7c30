/** A lunar date: the month's number, and leap true inside a leap month, which has the number of the month it follows. */
export interface LunarDate {
  readonly year: number;
  readonly month: number;
  readonly day: number;
  readonly leap: boolean;
}

/** The library's classic report (QuorCalendar) of one Gregorian date, its texts as strings. */
export interface ClassicDay {
  readonly year: number;
  readonly month: number;
  readonly day: number;
  /** 0 (Sunday) .. 6 (Saturday). */
  readonly weekday: number;
  /** 日 一 二 三 四 五 六. */
  readonly weekdayName: string;
  readonly lunar: LunarDate;
  /** Days of the regular (not leap) lunar month numbered lunar.month, as the classic answer gives it. */
  readonly regularMonthDays: number;
  /** The leap month of the lunar year that begins in the Gregorian year `year` (0: none). */
  readonly leapMonthOfGregorianYear: number;
  /** Whether `year` is a Gregorian leap year. */
  readonly isLeapYear: boolean;
  /** Stem-branch (干支) names; the year's changes at the Start of Spring (立春). */
  readonly yearName: string;
  readonly monthName: string;
  readonly dayName: string;
  /** The zodiac animal, changing at the lunar New Year. */
  readonly animal: string;
  /** The lunar festival, such as 中秋节; '' on other days. */
  readonly lunarFestival: string;
  /** The Gregorian festivals of the day; empty on most days. */
  readonly festivals: readonly string[];
  /** The solar term (节气) that falls on the day; null on other days. The classic answer has no instant. */
  readonly solarTerm: { readonly index: number; readonly name: string } | null;
}

/** A solar term (节气) and the instant it falls. */
export interface SolarTerm {
  /** 0 = 小寒 .. 23 = 冬至. */
  readonly index: number;
  /** 立春, 夏至, … */
  readonly name: string;
  /** The instant of the term; the calendar puts it on its day in Beijing time (UTC+8). */
  readonly instant: Date;
}

/** The true calendar's report of one Gregorian date, its texts as strings. */
export interface TrueDay {
  readonly year: number;
  readonly month: number;
  readonly day: number;
  /** 0 (Sunday) .. 6 (Saturday). */
  readonly weekday: number;
  /** 日 一 二 三 四 五 六. */
  readonly weekdayName: string;
  readonly lunar: LunarDate;
  /** 正月 … 冬月 腊月, 闰七月 for a leap month. */
  readonly lunarMonthName: string;
  /** 初一 … 十五 … 三十. */
  readonly lunarDayName: string;
  /** 29 or 30: the days of this lunar month. */
  readonly lunarMonthDays: number;
  /** The leap month of the lunar year lunar.year (0: none). */
  readonly leapMonth: number;
  /** Stem-branch (干支) names: the year's changes on the day of 立春, the month's on the day of each month's first term. */
  readonly yearName: string;
  readonly monthName: string;
  readonly dayName: string;
  /** The 时辰 of the hour asked for, such as 甲子; '' when no hour was given. */
  readonly hourName: string;
  /** The zodiac animal of the lunar year. */
  readonly animal: string;
  /** The lunar festival, such as 中秋节 or 除夕; '' on other days. */
  readonly lunarFestival: string;
  /** The Gregorian festivals of the day; empty on most days. */
  readonly festivals: readonly string[];
  /** A day off for a holiday (a statutory holiday or a rest day moved by a notice), by the calendar's schedule. */
  readonly isHoliday: boolean;
  /** The solar term that falls on the day (in Beijing time); null on other days. */
  readonly solarTerm: SolarTerm | null;
  /** Whether the day is off or worked, by the State Council's notices or the holiday regulation. */
  readonly dayKind: DayKind;
  /** The traditional marks of the day: 三伏, 数九, 社日, 梅雨 and its pentad (候). */
  readonly marks: DayMarks;
  /** Whether the month's beginning or the term of the day may fall on a neighbouring day. */
  readonly uncertainty: Uncertainty;
}

/**
 * A day for work: 'statutoryHoliday' (法定节假日), 'restDay' (调休休息日: moved by a notice, weekends inside the
 * holiday's block included), 'makeUpWorkday' (调休上班日), 'weekend' (周末, of the working week of the time) or
 * 'workingDay' (工作日).
 */
export interface DayKind {
  readonly kind: 'statutoryHoliday' | 'restDay' | 'makeUpWorkday' | 'weekend' | 'workingDay';
  /** 法定节假日, 调休休息日, 调休上班日, 周末, 工作日. */
  readonly kindName: string;
  /** The holiday a day off or a make-up day belongs to (元旦, 春节, 清明节 …); '' for none. */
  readonly holiday: string;
  /** 'notice': a notice arranges the year; 'regulation': computed from the regulation (provisional); 'none': before 1949-12-23. */
  readonly source: 'notice' | 'regulation' | 'none';
  /** No notice is known for the year: the days are the regulation's, without moved days. */
  readonly provisional: boolean;
  /** The library's words on what the kind rests on: '按放假办法推算，尚无通知' (2027), '按当时放假办法推算' (1990),
   *  '1949-12-23 之前无放假办法'; '' for a year a notice arranges. */
  readonly sourceNote: string;
  /** The year of the notice that moved or named the day; 0 for none. */
  readonly noticeYear: number;
  /** The notice's title and address; '' for none. */
  readonly noticeTitle: string;
  readonly noticeUrl: string;
}

/** The traditional marks of a day. */
export interface DayMarks {
  /** 三伏: period 1 初伏, 2 中伏, 3 末伏, with the day of it from 1; null outside. */
  readonly fu: { readonly period: number; readonly name: string; readonly day: number } | null;
  /** 数九: 1 一九 .. 9 九九, with the day 1..9; null outside. */
  readonly nine: { readonly nine: number; readonly name: string; readonly day: number } | null;
  /** 春社 or 秋社; '' on other days. */
  readonly sheDay: string;
  /** 入梅 or 出梅; '' on other days. */
  readonly plumRain: string;
  /** The pentad: 0 (小寒's first, 雁北乡) .. 71, 初候/二候/三候, its name and the day of it from 1. */
  readonly pentad: { readonly index: number; readonly ordinal: string; readonly name: string; readonly day: number };
}

/** Whether a day's month beginning or term is certain; note such as 本月初一可能为前一日, '' when certain. */
export interface Uncertainty {
  readonly isUncertain: boolean;
  readonly note: string;
}

/** A day off or a make-up working day of a year's schedule. */
export interface ScheduledDay extends GregorianDate {
  readonly weekday: number;
  readonly kind: 'statutoryHoliday' | 'restDay' | 'makeUpWorkday';
  readonly kindName: string;
  readonly holiday: string;
  readonly provisional: boolean;
}

/** A Gregorian year's days off and make-up working days. */
export interface HolidaySchedule {
  readonly year: number;
  /** Some days are computed from the regulation: no notice is known. */
  readonly provisional: boolean;
  /** What is said of a year no notice arranges ('按放假办法推算，尚无通知', '按当时放假办法推算'); '' for a notice's year. */
  readonly sourceNote: string;
  /** The notice that arranges the year; null for none. */
  readonly notice: { readonly title: string; readonly url: string } | null;
  readonly days: readonly ScheduledDay[];
}

/** The rules for lunar dates that do not come round every year; the first of each is the default. */
export interface AnniversaryOptions {
  /** The first and last lunar years (from: the date's year; to: from). */
  from?: number;
  to?: number;
  /** A leap-month date: in the regular month, in the leap month when there is one, or in both. */
  leapRule?: 'regularMonth' | 'whenPresent' | 'bothMonths';
  /** Day 30 in a 29-day month: the 29th, the 1st of the next month, or no day that year. */
  day30Rule?: 'on29th' | 'nextDay' | 'skipped';
  /** A date that was 除夕: kept on 除夕, or read as its plain month and day. */
  eveRule?: 'kept' | 'asDate';
}

/** An occurrence of a lunar date. */
export interface Anniversary extends GregorianDate {
  readonly lunar: LunarDate;
  /** How it was placed: on the same month and day, day 30 on the 29th or the next day, or on 除夕. */
  readonly placement: 'exact' | 'on29th' | 'nextDay' | 'onEve';
}

/** A Gregorian date. */
export interface GregorianDate {
  readonly year: number;
  readonly month: number;
  readonly day: number;
}

/** What a month grid shows under a day's number. */
export interface Cell {
  readonly kind: 'lunarFestival' | 'solarTerm' | 'lunarMonth' | 'festival' | 'lunarDay';
  readonly text: string;
  /** The solar term of the day when the cell shows something else ('' otherwise): a term is never hidden. */
  readonly solarTerm: string;
}

/** A month of a lunar year. */
export interface LunarMonth {
  readonly month: number;
  readonly leap: boolean;
  /** 正月 … 腊月, 闰七月. */
  readonly name: string;
  /** 29 or 30. */
  readonly days: number;
  /** Its first day. */
  readonly first: GregorianDate;
}

/** A lunar year. */
export interface LunarYear {
  readonly year: number;
  /** Its stem-branch name, such as 丙戌 for 2006. */
  readonly name: string;
  readonly animal: string;
  /** The leap month (0: none). */
  readonly leapMonth: number;
  /** Its New Year's day (正月初一) and its length in days. */
  readonly newYear: GregorianDate;
  readonly days: number;
  /** Its months in order, a leap month after the month it follows; all of them (lunar 2300's 腊月 begins on 2301-01-11). */
  readonly months: readonly LunarMonth[];
}

/** A day range's ends. */
export interface Range {
  readonly first: GregorianDate;
  readonly last: GregorianDate;
}
/** The days the true calendar serves: 1900-01-31 .. 2300-12-31. */
export const RANGE: Range;
/** The days classicDay and classicHoroscope serve: 1900-01-31 .. 2050-12-31. */
export const CLASSIC_RANGE: Range;

/** One day of a month. report and cell are null on a day the calendar does not serve. */
export interface MonthDay {
  readonly year: number;
  readonly month: number;
  readonly day: number;
  /** 0 (Sunday) .. 6 (Saturday). */
  readonly weekday: number;
  readonly report: TrueDay | null;
  readonly cell: Cell | null;
}

/** Sun sign and moon sign, in Chinese and in English. */
export interface Horoscope {
  readonly sunSignCn: string;
  readonly sunSignEn: string;
  readonly moonSignCn: string;
  readonly moonSignEn: string;
}

/** The true signs of a birth: the 30° signs of the ecliptic of date the Sun and the Moon stood in. */
export interface TrueHoroscope {
  /** 0 = Aries (白羊座) .. 11 = Pisces (双鱼座). */
  readonly sunSign: number;
  readonly sunSignCn: string;
  readonly sunSignEn: string;
  /** 0 = Aries (白羊座) .. 11 = Pisces (双鱼座). */
  readonly moonSign: number;
  readonly moonSignCn: string;
  readonly moonSignEn: string;
}

/**
 * Why a question cannot be asked: 'badArgument' for a value no question holds (not an integer, a month outside
 * 1..12, an hour outside 0..23, a leap flag that is not a boolean), 'noSuchDate' for a date that does not exist
 * (2006-02-30, a leap month the lunar year lacks, day 30 of a 29-day lunar month).
 */
export type CalendarErrorKind = 'noSuchDate' | 'badArgument';

/** A question the calendar cannot be asked. */
export class CalendarError extends RangeError {
  readonly kind: CalendarErrorKind;
  /** The line of a holiday schedule at fault (useHolidays), from 1; absent for other errors. */
  readonly line?: number;
  /**
   * The offsets of the clocks before and after a change (horoscope: a time they skipped or showed twice), to give
   * as the zone instead, such as ['+08:00', '+09:00']; absent for other errors.
   */
  readonly offsets?: readonly string[];
}

/**
 * Every function answers null for a day outside the range it serves and throws a CalendarError for a question that
 * cannot be asked. Numbers must be integers (Number.isSafeInteger); the arguments are checked before they reach the
 * module.
 */
export interface Calendar {
  /** The true calendar's report of a date of RANGE, with the 时辰 of `hour` (0..23) when given. */
  day(year: number, month: number, day: number, hour?: number): TrueDay | null;
  /** Every day of a Gregorian month on the true calendar, with the cell a month grid shows; null for a month wholly outside RANGE. */
  month(year: number, month: number): MonthDay[] | null;
  /** The Gregorian date of a lunar date (leap false when left out); null outside RANGE. */
  lunarToGregorian(lunarDate: { year: number; month: number; day: number; leap?: boolean }): GregorianDate | null;
  /** A lunar year of 1900 .. 2300: its name, animal, leap month and months. */
  lunarYear(lunarYear: number): LunarYear | null;
  /** The 24 solar terms of a Gregorian year of 1900 .. 2300, 小寒 first. */
  solarTerms(year: number): SolarTerm[] | null;
  /** The library's classic report (QuorCalendar) of a date of CLASSIC_RANGE. */
  classicDay(year: number, month: number, day: number): ClassicDay | null;
  /**
   * The true signs of a birth at hour:minute on China's clocks of that day (Asia/Shanghai: UTC+8, and UTC+9 in the
   * summers of 1986–1991), or on the clocks of `zone`: an IANA time zone name read through Intl, in any case
   * ('America/New_York', daylight saving time included), or a fixed offset from -12:00 to +14:00 ('+08:00', '-0530',
   * '+9', '+08:05:43'); a date of RANGE. A time the clocks skipped (CalendarError 'noSuchDate') or showed twice ('badArgument')
   * is refused, its message naming the offsets to give instead.
   */
  horoscope(year: number, month: number, day: number, hour: number, minute: number, zone?: string): TrueHoroscope | null;
  /** The library's old table signs (QuorHoroscope) of a birth, a date of CLASSIC_RANGE. */
  classicHoroscope(year: number, month: number, day: number, hour: number, minute: number): Horoscope | null;
  /** Whether a date of RANGE is off or worked (as day().dayKind). */
  dayKind(year: number, month: number, day: number): DayKind | null;
  /** The days off and make-up working days of a Gregorian year of 1900 .. 2300. */
  holidays(year: number): HolidaySchedule | null;
  /** Whether a date of RANGE is worked (with { exchanges: true }: a trading day of the stock exchanges). */
  isWorkingDay(year: number, month: number, day: number, options?: WorkOptions): boolean | null;
  /**
   * The working day `count` working days after a date (before it for a negative count), the date not counted; 0
   * gives the date when it is worked, else the next working day. null when the date or the answer is outside RANGE.
   */
  addWorkingDays(year: number, month: number, day: number, count: number, options?: WorkOptions): GregorianDate | null;
  /** The counts from `first` to `last`, both included. */
  countDays(first: GregorianDate, last: GregorianDate, options?: WorkOptions): DayCounts | null;
  /** The counts of a month (1 .. 12), or of the whole year for month 0 (the default). */
  countDaysOfMonth(year: number, month?: number, options?: WorkOptions): DayCounts | null;
  /** The block of days off a date lies in: undefined for a day in none, null outside RANGE. */
  holidayBlock(year: number, month: number, day: number): HolidayBlock | undefined | null;
  /** The block under way on a date, or else the next to begin: undefined for none, null outside RANGE. */
  nextHolidayBlock(year: number, month: number, day: number): HolidayBlock | undefined | null;
  /** The blocks of days off that end in a year (a 元旦 block may begin in the December before). */
  holidayBlocks(year: number): HolidayBlock[] | null;
  /**
   * Uses a schedule of days off in the format of the library's notices.txt for the years it arranges (null: the
   * built-in notices again). A schedule with an error throws a CalendarError with its `line` and changes nothing.
   */
  useHolidays(text: string | null): void;
  /** The occurrences of a lunar date in the lunar years from .. to; null when they reach outside RANGE. */
  anniversaries(lunarDate: { year: number; month: number; day: number; leap?: boolean }, options?: AnniversaryOptions): Anniversary[] | null;
}

/** Whose working days: the offices' (the default), or the trading days of the Shanghai and Shenzhen exchanges. */
export interface WorkOptions {
  exchanges?: boolean;
}

/** The days from a first to a last day, both included. */
export interface DayCounts {
  readonly days: number;
  /** Worked (traded) in the calendar. */
  readonly workingDays: number;
  /** Off for a holiday: 法定节假日 and 调休休息日. */
  readonly daysOff: number;
  /** Not worked: days off and weekends. */
  readonly restDays: number;
}

/** A run of days not worked holding a day off for a holiday, the weekends inside it or joined to it included. */
export interface HolidayBlock {
  /** ['春节']; ['中秋节', '国庆节'] for both in one block. */
  readonly holidays: readonly string[];
  readonly first: GregorianDate;
  readonly last: GregorianDate;
  readonly length: number;
  /** 调休上班日. */
  readonly makeUpDays: readonly GregorianDate[];
  /** From the regulation: no notice arranges the year. */
  readonly provisional: boolean;
  /** The library's words on it, of the first day (as dayKind.sourceNote); '' for a notice's. */
  readonly sourceNote: string;
  readonly notice: { readonly year: number; readonly title: string; readonly url: string } | null;
}

export interface CalendarOptions {
  /** The bytes of calendar.wasm, when the caller has them. */
  wasmBinary?: ArrayBuffer | ArrayBufferView;
  /** Where calendar.wasm lies (a URL, or a string relative to this module); by default beside it. */
  wasmUrl?: string | { readonly href: string };
  /** A schedule of days off (the format of notices.txt) for the calendar to use; see Calendar.useHolidays. */
  holidays?: string | null;
}

/**
 * A calendar of its own: its schedule of days off is its own, whoever else calls. The module is instantiated once and
 * shared by the calendars; wasmBinary or wasmUrl instantiate one for this calendar alone. Options that are not
 * these, or of the wrong type, reject with a CalendarError.
 */
export function createCalendar(options?: CalendarOptions): Promise<Calendar>;

/**
 * The grid's choice, as the library makes it: lunar festival, solar term, lunar month's name on its first day, a major
 * festival by its short name (儿童节), lunar day. A report that calendar.day did not make throws a CalendarError.
 */
export function cellOf(report: TrueDay): Cell;
/**
 * A festival's kind by the library's festival data: 'festival' (major: 国庆节, 国际儿童节), 'memorial' (烈士纪念日) or
 * 'observance' (世界水日, 国际家庭日). A name the true calendar's reports never give throws a CalendarError.
 */
export function festivalKind(name: string): 'memorial' | 'festival' | 'observance';

/** The number of days in a month (1..12) of a year of the proleptic Gregorian calendar. */
export function daysInMonth(year: number, month: number): number;

/** An event of a calendar file: all day on `date` (DTEND the next day, exclusive), or a moment (`instant`, in UTC). */
export type IcsEvent =
  | { readonly uid: string; readonly summary: string; readonly date: GregorianDate; readonly description?: string }
  | { readonly uid: string; readonly summary: string; readonly instant: Date; readonly description?: string };

/**
 * A calendar file (RFC 5545): CRLF lines folded at 75 octets between UTF-8 characters, X-WR-CALNAME `name`,
 * DTSTAMP `stamp` (by default now), TEXT values escaped. Every event is checked before a line is written, and a
 * CalendarError names the first at fault: names and summaries of 1 to 200 characters, UIDs of 1 to 255, without
 * control characters or lone surrogates (a description may break lines with \n); dates that exist, of the years
 * 1 .. 9999 (to 9999-12-30: DTEND is the next day); instants that are valid Dates of those years.
 */
export function icsCalendar(calendar: { name: string; events: readonly IcsEvent[]; stamp?: Date }): string;
/** A lunar anniversary's days (Calendar.anniversaries) as all-day events with stable UIDs. */
export function anniversaryEvents(title: string, lunarDate: { year: number; month: number; day: number; leap?: boolean },
  rules: AnniversaryOptions, days: readonly Anniversary[]): IcsEvent[];
/** A year's solar terms (Calendar.solarTerms) as moments in UTC. */
export function termEvents(year: number, terms: readonly SolarTerm[]): IcsEvent[];
/** Festivals as all-day events. */
export function festivalEvents(festivals: readonly { year: number; month: number; day: number; name: string }[]): IcsEvent[];
/** A year's days off and make-up working days (Calendar.holidays(year).days) as all-day events: 春节 休, 春节 班. */
export function dayOffEvents(days: readonly ScheduledDay[]): IcsEvent[];
