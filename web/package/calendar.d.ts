/** The library's classic report (QuorCalendar) of one Gregorian date, its texts as strings. */
export interface ClassicDay {
  readonly year: number;
  readonly month: number;
  readonly day: number;
  /** 0 (Sunday) .. 6 (Saturday). */
  readonly weekday: number;
  /** 日 一 二 三 四 五 六. */
  readonly weekdayText: string;
  readonly lunarYear: number;
  /** The number of the month; a leap month has the number of the month it follows. */
  readonly lunarMonth: number;
  readonly lunarDay: number;
  readonly monthIsLeap: boolean;
  readonly yearIsLeap: boolean;
  /** The leap month of the lunar year that begins in the Gregorian year `year` (0: none). */
  readonly leapMonthOfYear: number;
  /** Days of the regular lunar month numbered lunarMonth. */
  readonly lunarMonthLength: number;
  /** Stem-branch (干支) names; the year's changes at the Start of Spring (立春). */
  readonly yearName: string;
  readonly monthName: string;
  readonly dayName: string;
  /** The zodiac animal, changing at the lunar New Year. */
  readonly animalName: string;
  /** The lunar festival, such as 中秋节; '' on other days. */
  readonly lunarFestivalText: string;
  /** The Gregorian festivals, each followed by one blank (see festivalsOf); '' when none. */
  readonly festivalText: string;
  /** The solar term (节气) that falls on the day; '' on other days. */
  readonly solarTermText: string;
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
  readonly lunarYear: number;
  /** The number of the month; a leap month has the number of the month it follows. */
  readonly lunarMonth: number;
  readonly lunarDay: number;
  readonly isLeapMonth: boolean;
  /** 正月 … 冬月 腊月, 闰七月 for a leap month. */
  readonly lunarMonthName: string;
  /** 初一 … 十五 … 三十. */
  readonly lunarDayName: string;
  /** 29 or 30: the days of this lunar month. */
  readonly lunarMonthDays: number;
  /** The leap month of the lunar year lunarYear (0: none). */
  readonly leapMonthOfYear: number;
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
  /** A public holiday of the festival tables. */
  readonly isHoliday: boolean;
  /** The solar term that falls on the day (in Beijing time); null on other days. */
  readonly solarTerm: SolarTerm | null;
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
}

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

/** Why the calendar gives no answer. */
export type CalendarErrorKind = 'outOfRange' | 'noSuchDate' | 'badArgument';

/** An answer the calendar cannot give, such as a lunar date that does not exist. */
export class CalendarError extends RangeError {
  readonly kind: CalendarErrorKind;
}

/** Numbers are passed to the module as 32-bit integers. */
export interface Calendar {
  /**
   * The true calendar's report of a date in 1900-01-31 .. 2300-12-31, with the 时辰 of `hour` (0..23) when given;
   * null for any other date or a date that does not exist. A CalendarError ('badArgument') for an hour outside 0..23.
   */
  day(year: number, month: number, day: number, hour?: number): TrueDay | null;
  /** Every day of a Gregorian month on the true calendar, with the cell a month grid shows; a RangeError for a month outside 1..12. */
  month(year: number, month: number): MonthDay[];
  /**
   * The Gregorian date of a lunar date. A CalendarError 'noSuchDate' for a leap month the year lacks or a day past
   * the month's end, 'outOfRange' for a lunar date outside the calendar.
   */
  lunarToGregorian(lunarYear: number, lunarMonth: number, isLeapMonth: boolean, lunarDay: number): GregorianDate;
  /** The 24 solar terms of a Gregorian year of 1900 .. 2300, 小寒 first; null for another year. */
  solarTerms(year: number): SolarTerm[] | null;
  /** The stem-branch name of a lunar year itself, such as 丙戌 for 2006; '' outside the calendar. */
  lunarYearName(lunarYear: number): string;
  /** The library's classic report (QuorCalendar) of a date in 1900-01-31 .. 2050-12-31; null for any other date. */
  classicDay(year: number, month: number, day: number): ClassicDay | null;
  /** The signs of a birth date and time; null when the calendar does not serve the date. */
  horoscope(year: number, month: number, day: number, hour: number, minute: number): Horoscope | null;
}

export interface CalendarOptions {
  /** The bytes of calendar.wasm, when the caller has them. */
  wasmBinary?: ArrayBuffer | ArrayBufferView;
  /** Where calendar.wasm lies (a URL, or a string relative to this module); by default beside it. */
  wasmUrl?: string | { readonly href: string };
}

/**
 * The calendar. Without options the module is instantiated once and shared;
 * with options each call gives an instance of its own.
 */
export function createCalendar(options?: CalendarOptions): Promise<Calendar>;

/** The grid's choice: lunar festival, solar term, lunar month's name on its first day, first Gregorian festival, lunar day. */
export function cellOf(report: TrueDay): Cell;
/** The names in a classic report's festivalText. */
export function festivalsOf(festivalText: string): string[];

/** The number of days in a Gregorian month (1..12) of a year. */
export function daysInMonth(year: number, month: number): number;
