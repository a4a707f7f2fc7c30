/** QuorCalendar's report of one Gregorian date, its texts as strings. */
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
  readonly report: ClassicDay | null;
  readonly cell: Cell | null;
}

/** Sun sign and moon sign, in Chinese and in English. */
export interface Horoscope {
  readonly sunSignCn: string;
  readonly sunSignEn: string;
  readonly moonSignCn: string;
  readonly moonSignEn: string;
}

/** Numbers are passed to the module as 32-bit integers. */
export interface Calendar {
  /** The report of a date in 1900-01-31 .. 2050-12-31; null for any other date or a date that does not exist. */
  classicDay(year: number, month: number, day: number): ClassicDay | null;
  /** Every day of a Gregorian month, with the cell a month grid shows; a RangeError for a month outside 1..12. */
  month(year: number, month: number): MonthDay[];
  /** The stem-branch name of a lunar year itself, such as 丙戌 for 2006; '' outside the calendar. */
  lunarYearName(lunarYear: number): string;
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
export function cellOf(report: ClassicDay): Cell;
/** 正月 二月 … 十月 冬月 腊月, with 闰 before a leap month; '' outside 1..12. */
export function lunarMonthName(month: number, isLeap?: boolean): string;
/** 初一 … 初十 十一 … 二十 廿一 … 三十; '' outside 1..30. */
export function lunarDayName(day: number): string;
/** The names in a festivalText. */
export function festivalsOf(festivalText: string): string[];
