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
  /** Its months in order, a leap month after the month it follows; only those beginning by 2300-12-31. */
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
   * The true signs of a birth at hour:minute on Beijing's clock (UTC+8), or on the clocks of `zone`, an IANA time
   * zone name ('America/New_York', read through Intl, daylight saving time included); a date of RANGE.
   */
  horoscope(year: number, month: number, day: number, hour: number, minute: number, zone?: string): TrueHoroscope | null;
  /** The library's old table signs (QuorHoroscope) of a birth, a date of CLASSIC_RANGE. */
  classicHoroscope(year: number, month: number, day: number, hour: number, minute: number): Horoscope | null;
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

/** The grid's choice: lunar festival, solar term, lunar month's name on its first day, first festival (a 节), lunar day. */
export function cellOf(report: TrueDay): Cell;
/** 'memorial' (纪念日, 南京大屠杀…), 'festival' (a 节: 国庆节, 国际儿童节) or 'observance' (世界水日, 国际家庭日). */
export function festivalKind(name: string): 'memorial' | 'festival' | 'observance';

/** The number of days in a month (1..12) of a year of the proleptic Gregorian calendar. */
export function daysInMonth(year: number, month: number): number;
