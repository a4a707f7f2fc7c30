// The calendar page: a month grid, the report of the chosen day and a
// horoscope form, all answered by the package's calendar.wasm.
import { createCalendar, festivalsOf, lunarDayName, lunarMonthName } from '../package/calendar.js';

const FIRST = { year: 1900, month: 1, day: 31 };
const LAST = { year: 2050, month: 12, day: 31 };
const WEEKDAY_NAMES = ['星期日', '星期一', '星期二', '星期三', '星期四', '星期五', '星期六'];
const FESTIVAL_KINDS = new Set(['lunarFestival', 'festival']);

const $ = (id) => document.getElementById(id);

function two(number) {
  return String(number).padStart(2, '0');
}

function isoDate({ year, month, day }) {
  return `${String(year).padStart(4, '0')}-${two(month)}-${two(day)}`;
}

function parseIsoDate(text) {
  const match = /^(\d{4})-(\d{2})(?:-(\d{2}))?$/.exec(text);
  if (!match) return null;
  const date = { year: +match[1], month: +match[2], day: match[3] ? +match[3] : 1 };
  return date.month >= 1 && date.month <= 12 && date.day >= 1 ? date : null;
}

function compare(a, b) {
  return a.year - b.year || a.month - b.month || a.day - b.day;
}

function daysInMonth(year, month) {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

// The same day of another month, moved back to the month's last day when
// shorter and into the served range.
function clampedDate(year, month, day) {
  const date = { year, month, day: Math.min(day, daysInMonth(year, month)) };
  if (compare(date, FIRST) < 0) return { ...FIRST };
  if (compare(date, LAST) > 0) return { ...LAST };
  return date;
}

function localToday() {
  const now = new Date();
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

function element(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

function factsList(list, rows) {
  list.replaceChildren();
  for (const [label, value] of rows) {
    if (!value) continue;
    list.append(element('dt', '', label), element('dd', '', value));
  }
}

class CalendarPage {
  constructor(calendar) {
    this.calendar = calendar;
    this.today = localToday();
    this.selected = clampedDate(this.today.year, this.today.month, this.today.day);
  }

  start() {
    const fromAddress = parseIsoDate(decodeURIComponent(location.hash.slice(1)));
    if (fromAddress) this.selected = clampedDate(fromAddress.year, fromAddress.month, fromAddress.day);
    $('previous-year').addEventListener('click', () => this.moveMonths(-12));
    $('previous-month').addEventListener('click', () => this.moveMonths(-1));
    $('next-month').addEventListener('click', () => this.moveMonths(1));
    $('next-year').addEventListener('click', () => this.moveMonths(12));
    $('today').addEventListener('click', () => this.select(clampedDate(this.today.year, this.today.month, this.today.day)));
    $('date-picker').addEventListener('change', (event) => {
      const date = parseIsoDate(event.target.value);
      if (date) this.select(clampedDate(date.year, date.month, date.day));
    });
    $('grid').addEventListener('click', (event) => {
      const cell = event.target.closest('[data-date]');
      if (cell && !cell.disabled) this.select(parseIsoDate(cell.dataset.date));
    });
    $('horoscope-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.showHoroscope();
    });
    this.render();
    this.showHoroscope();
  }

  moveMonths(count) {
    const index = this.selected.year * 12 + this.selected.month - 1 + count;
    this.select(clampedDate(Math.floor(index / 12), (index % 12) + 1, this.selected.day));
  }

  select(date) {
    this.selected = date;
    this.render();
  }

  render() {
    const { year, month } = this.selected;
    const days = this.calendar.month(year, month);
    this.renderTitle(days);
    this.renderGrid(days);
    this.renderDay(days[this.selected.day - 1]);
    this.renderNavigation();
    history.replaceState(null, '', '#' + isoDate(this.selected));
  }

  renderTitle(days) {
    const { year, month } = this.selected;
    $('month-title').textContent = `${year}年${month}月`;
    // 农历丙戌狗年, or 农历乙酉鸡年/丙戌狗年 in a month in which a lunar year begins.
    const lunarYears = [];
    for (const { report } of days) {
      if (!report || lunarYears.some((shown) => shown.lunarYear === report.lunarYear)) continue;
      lunarYears.push(report);
    }
    $('month-subtitle').textContent = lunarYears.length
      ? '农历' + lunarYears.map((report) => this.lunarYearText(report)).join(' / ')
      : '';
  }

  lunarYearText(report) {
    return `${this.calendar.lunarYearName(report.lunarYear)}${report.animalName}年`;
  }

  renderGrid(days) {
    const grid = $('grid');
    const cells = [];
    for (let blank = 0; blank < days[0].weekday; blank++) cells.push(element('span', 'day blank'));
    for (const day of days) cells.push(this.dayCell(day));
    grid.replaceChildren(...cells);
  }

  dayCell({ year, month, day, weekday, report, cell }) {
    const date = { year, month, day };
    const button = element('button', 'day');
    button.type = 'button';
    button.dataset.date = isoDate(date);
    if (weekday === 0 || weekday === 6) button.classList.add('weekend');
    if (compare(date, this.today) === 0) {
      button.classList.add('today');
      button.setAttribute('aria-current', 'date');
    }
    if (compare(date, this.selected) === 0) {
      button.classList.add('selected');
      button.setAttribute('aria-pressed', 'true');
    }
    button.append(element('span', 'number', String(day)));
    if (cell) {
      button.classList.add('kind-' + cell.kind);
      if (FESTIVAL_KINDS.has(cell.kind)) button.classList.add('holiday');
      button.append(element('span', 'cell-text', cell.text));
      button.title = `${isoDate(date)} ${lunarMonthName(report.lunarMonth, report.monthIsLeap)}${lunarDayName(report.lunarDay)}`;
    } else {
      button.disabled = true;
      button.classList.add('unserved');
    }
    return button;
  }

  renderDay(day) {
    const panel = $('day-panel');
    const report = day.report;
    panel.replaceChildren();
    if (!report) {
      panel.append(element('p', 'note', '此日在历表（1900-01-31 至 2050-12-31）之外。'));
      return;
    }
    const big = element('div', 'day-heading');
    big.append(
      element('span', 'day-number', String(report.day)),
      element('span', 'day-lunar', lunarMonthName(report.lunarMonth, report.monthIsLeap) + lunarDayName(report.lunarDay)),
    );
    const list = element('dl', 'facts');
    // leapMonthOfYear belongs to the lunar year that begins in this Gregorian year.
    const leapMonth = report.leapMonthOfYear ? '农历' + lunarMonthName(report.leapMonthOfYear, true) : '农历无闰月';
    factsList(list, [
      ['公历', `${report.year}年${report.month}月${report.day}日 ${WEEKDAY_NAMES[report.weekday]}`],
      ['农历', `${this.lunarYearText(report)} ${lunarMonthName(report.lunarMonth, report.monthIsLeap)}${lunarDayName(report.lunarDay)}`],
      ['干支', `${report.yearName}年 ${report.monthName}月 ${report.dayName}日`],
      ['生肖', report.animalName],
      ['节气', report.solarTermText],
      ['农历节日', report.lunarFestivalText],
      ['公历节日', festivalsOf(report.festivalText).join('、')],
      ['农历月', `${lunarMonthName(report.lunarMonth)}${report.lunarMonthLength}天${report.monthIsLeap ? '（闰月）' : ''}`],
      [`${report.year}年`, `${report.yearIsLeap ? '公历闰年' : '公历平年'}，${leapMonth}`],
    ]);
    panel.append(big, list);
  }

  renderNavigation() {
    const { year, month } = this.selected;
    const index = year * 12 + month;
    $('previous-month').disabled = index <= FIRST.year * 12 + FIRST.month;
    $('previous-year').disabled = year <= FIRST.year;
    $('next-month').disabled = index >= LAST.year * 12 + LAST.month;
    $('next-year').disabled = year >= LAST.year;
    $('date-picker').value = isoDate(this.selected);
  }

  showHoroscope() {
    const date = parseIsoDate($('birth-date').value);
    const time = /^(\d{2}):(\d{2})/.exec($('birth-time').value);
    const answer = date && time ? this.calendar.horoscope(date.year, date.month, date.day, +time[1], +time[2]) : null;
    const list = $('horoscope-answer');
    if (!answer) {
      list.replaceChildren(element('dd', 'note', '请输入 1900-01-31 至 2050-12-31 之间的出生日期和时间。'));
      return;
    }
    factsList(list, [
      ['太阳星座', `${answer.sunSignCn} ${answer.sunSignEn}`],
      ['月亮星座', `${answer.moonSignCn} ${answer.moonSignEn}`],
    ]);
  }
}

const calendar = await createCalendar();
new CalendarPage(calendar).start();
performance.mark('first-month-rendered');
document.documentElement.dataset.ready = 'true';
