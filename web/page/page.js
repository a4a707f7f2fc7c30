// The calendar page: a month grid on the true calendar, the report of the
// chosen day, a lunar-to-Gregorian converter and a horoscope form, all
// answered by the package's calendar.wasm.
import {
  CalendarError, RANGE, anniversaryEvents, createCalendar, dayOffEvents, daysInMonth, festivalEvents, festivalKind,
  icsCalendar, termEvents,
} from '../package/calendar.js';

const FIRST = RANGE.first;
const LAST = RANGE.last;
const DAY_MS = 86400000;
const BEIJING_OFFSET_MS = 8 * 3600 * 1000;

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

// The date an address names after its #: 2006-10-06, 2006-10, or their
// percent-encoded forms; null for anything else, a malformed escape included.
function dateOfAddress(hash) {
  let text;
  try {
    text = decodeURIComponent(hash.slice(1));
  } catch {
    return null;
  }
  return parseIsoDate(text);
}

// The date `count` days after a date, as the proleptic Gregorian calendar counts.
function addDays({ year, month, day }, count) {
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day + count);
  return { year: date.getUTCFullYear(), month: date.getUTCMonth() + 1, day: date.getUTCDate() };
}

// 0 for a Sunday .. 6 for a Saturday.
function weekdayOf({ year, month, day }) {
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day);
  return date.getUTCDay();
}

function compare(a, b) {
  return a.year - b.year || a.month - b.month || a.day - b.day;
}

// The same day of another month, moved back to the month's last day when
// shorter and into the served range.
function clampedDate(year, month, day) {
  const date = { year, month, day: Math.min(day, daysInMonth(year, month)) };
  if (compare(date, FIRST) < 0) return { ...FIRST };
  if (compare(date, LAST) > 0) return { ...LAST };
  return date;
}

// An instant as Beijing's clock shows it: 2023-06-21 22:57:50.
function beijingTime(instant) {
  const clock = new Date(instant.getTime() + BEIJING_OFFSET_MS).toISOString();
  return `${clock.slice(0, 10)} ${clock.slice(11, 19)}`;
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
    const dd = element('dd');
    dd.append(value);
    list.append(element('dt', '', label), dd);
  }
}

// The grid's marks of the days off and the make-up working days.
const DAY_BADGES = {
  statutoryHoliday: { text: '休', className: 'off' },
  restDay: { text: '休', className: 'off' },
  makeUpWorkday: { text: '班', className: 'workday' },
};

// The day panel's 假日 line: 春节（法定节假日）, 春节（调休休息日）, 调休上班（春节）,
// and for a year without a notice the regulation's days, so marked.
function dayOffText({ kind, holiday, kindName, provisional, sourceNote }) {
  let text;
  if (kind === 'statutoryHoliday' || kind === 'restDay') text = `${holiday}（${kindName}）`;
  else if (kind === 'makeUpWorkday') text = `调休上班（${holiday}）`;
  else return '';
  return provisional ? `${text}（${sourceNote}）` : text;
}

// The longest file name, in bytes of UTF-8, that file systems take (ext4,
// NTFS, APFS): a browser cancels a download whose name is longer.
const LONGEST_FILE_NAME = 255;
const utf8 = new TextEncoder();

// A file name of `stem` and `extension` within LONGEST_FILE_NAME bytes: the
// stem cut at the end of a character as the reader sees it (a grapheme: 👨‍👩‍👧,
// 🇨🇳 and a letter with its accents stay whole), never inside one.
function fileName(stem, extension) {
  const room = LONGEST_FILE_NAME - utf8.encode(extension).length;
  let name = '', bytes = 0;
  for (const { segment } of new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(stem)) {
    bytes += utf8.encode(segment).length;
    if (bytes > room) break;
    name += segment;
  }
  return name + extension;
}

function download(name, text) {
  const url = URL.createObjectURL(new Blob([text], { type: 'text/calendar;charset=utf-8' }));
  const link = element('a');
  link.href = url;
  link.download = fileName(name, '.ics');
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

const WEEKDAY_NAMES = ['日', '一', '二', '三', '四', '五', '六'];

// Words for a screen reader alone, not shown.
function hidden(text) {
  return element('span', 'for-the-ear', text);
}

// A cell of the month grid: empty before the 1st, else a day's button; the
// chosen day's cell is marked selected.
function gridCell(button = null, selected = false) {
  const cell = element('div', 'grid-cell');
  cell.setAttribute('role', 'gridcell');
  if (button) cell.append(button);
  if (selected) cell.setAttribute('aria-selected', 'true');
  return cell;
}

class CalendarPage {
  constructor(calendar) {
    this.calendar = calendar;
    this.today = localToday();
    this.selected = clampedDate(this.today.year, this.today.month, this.today.day);
    this.hour = new Date().getHours(); // the 时辰 the day panel names
    this.lunarYears = new Map(); // lunar year -> its answer, asked once
    this.view = 'month'; // or 'year': the twelve months of the selected day's year
  }

  lunarYear(lunarYear) {
    let answer = this.lunarYears.get(lunarYear);
    if (answer === undefined) this.lunarYears.set(lunarYear, (answer = this.calendar.lunarYear(lunarYear)));
    return answer;
  }

  start() {
    const fromAddress = dateOfAddress(location.hash);
    if (fromAddress) this.selected = clampedDate(fromAddress.year, fromAddress.month, fromAddress.day);
    // An address that names no date, or a date the calendar moves (2006-02-30,
    // 1850-05-05), is corrected to the day shown.
    window.addEventListener('hashchange', () => {
      const date = dateOfAddress(location.hash);
      if (date) this.select(clampedDate(date.year, date.month, date.day));
      else this.render();
    });
    document.addEventListener('keydown', (event) => this.onKey(event));
    $('previous-year').addEventListener('click', () => this.moveMonths(-12));
    $('previous-month').addEventListener('click', () => this.moveMonths(-1));
    $('next-month').addEventListener('click', () => this.moveMonths(1));
    $('next-year').addEventListener('click', () => this.moveMonths(12));
    $('show-year').addEventListener('click', () => this.showView('year'));
    $('show-month').addEventListener('click', () => this.showView('month'));
    $('year-previous').addEventListener('click', () => this.moveMonths(-12));
    $('year-next').addEventListener('click', () => this.moveMonths(12));
    $('year-months').addEventListener('click', (event) => {
      const link = event.target.closest('[data-month]');
      if (!link) return;
      const date = parseIsoDate(link.dataset.month);
      this.selected = clampedDate(date.year, date.month, this.selected.day);
      this.showView('month');
    });
    $('today').addEventListener('click', () => this.select(clampedDate(this.today.year, this.today.month, this.today.day)));
    $('date-picker').addEventListener('change', (event) => {
      const date = parseIsoDate(event.target.value);
      if (date) this.select(clampedDate(date.year, date.month, date.day));
      else this.renderNavigation(); // a cleared or impossible date: the day shown again
    });
    $('grid').addEventListener('click', (event) => {
      const cell = event.target.closest('[data-date]');
      if (cell && !cell.disabled) this.select(parseIsoDate(cell.dataset.date));
    });
    this.fillZones($('birth-zone'));
    $('horoscope-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.showHoroscope();
    });
    $('converter-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.showConversion();
    });
    $('converter-answer').addEventListener('click', (event) => {
      const link = event.target.closest('[data-date]');
      if (link) this.select(parseIsoDate(link.dataset.date));
    });
    $('day-panel').addEventListener('change', (event) => {
      if (event.target.id !== 'hour') return;
      // An hour of the day, or the one shown before (the picker shown again).
      const text = event.target.value, hour = Number(text);
      if (text.trim() !== '' && Number.isInteger(hour) && hour >= 0 && hour <= 23) this.hour = hour;
      this.render();
    });
    $('anniversary-from').value = String(this.today.year);
    $('anniversary-to').value = String(Math.min(this.today.year + 10, LAST.year - 1));
    $('feeds-year').value = String(this.selected.year);
    $('anniversary-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.showAnniversaries();
    });
    $('anniversary-ics').addEventListener('click', () => {
      const answer = this.showAnniversaries();
      if (answer) download(answer.title, answer.file);
    });
    $('feeds-terms').addEventListener('click', () => this.downloadFeed('terms'));
    $('feeds-festivals').addEventListener('click', () => this.downloadFeed('festivals'));
    $('feeds-days-off').addEventListener('click', () => this.downloadFeed('daysOff'));
    this.render();
    this.showConversion();
    this.showHoroscope();
    this.showAnniversaries();
  }

  // The anniversary form's days, listed, with their events; null (and the
  // reason shown) for a question the form cannot answer.
  showAnniversaries() {
    const answer = $('anniversary-answer'), list = $('anniversary-days');
    const fail = (text) => {
      answer.replaceChildren(element('span', '', text));
      answer.classList.add('error');
      list.replaceChildren();
      return null;
    };
    const title = $('anniversary-name').value.trim(), longest = Number($('anniversary-name').maxLength);
    if (!title || /\p{Cc}/u.test(title) || !title.isWellFormed() || title.length > longest) {
      return fail(`请填写名称：1至${longest}个字符，不含控制字符。`);
    }
    const fields = [['anniversary-year', '农历年'], ['anniversary-month', '月'], ['anniversary-day', '日'],
      ['anniversary-from', '起始年'], ['anniversary-to', '结束年']];
    const values = [];
    for (const [id, label] of fields) {
      const input = $(id), value = Number(input.value), low = Number(input.min), high = Number(input.max);
      if (input.value.trim() === '' || !Number.isInteger(value) || value < low || value > high) {
        return fail(`${label}须是 ${low} 至 ${high} 之间的整数。`);
      }
      values.push(value);
    }
    const [year, month, day, from, to] = values;
    if (from > to) return fail('起始年不能晚于结束年。');
    const date = { year, month, day, leap: $('anniversary-leap').checked };
    const rules = { leapRule: $('anniversary-leap-rule').value, day30Rule: $('anniversary-day30-rule').value,
      eveRule: $('anniversary-eve-rule').value };
    let days;
    try {
      days = this.calendar.anniversaries(date, { from, to, ...rules });
    } catch (error) {
      if (!(error instanceof CalendarError)) throw error;
      return fail(`农历${year}年没有${date.leap ? '闰' : ''}${month}月${day}日这一天。`);
    }
    if (!days) return fail('超出历表范围：纪念日须在公历2300-12-31之前。');
    const placements = { on29th: '（三十→廿九）', nextDay: '（三十→次月初一）', onEve: '（除夕）' };
    list.replaceChildren(...days.map((d) => {
      const report = this.calendar.day(d.year, d.month, d.day);
      const item = element('li');
      item.dataset.date = isoDate(d);
      item.append(element('span', '', `${isoDate(d)} 星期${report.weekdayName}`),
        element('span', 'note', `${report.lunarMonthName}${report.lunarDayName}${placements[d.placement] ?? ''}`));
      return item;
    }));
    let file;
    try {
      file = icsCalendar({ name: title, events: anniversaryEvents(title, date, rules, days) });
    } catch (error) {
      if (!(error instanceof CalendarError)) throw error;
      return fail(`无法写成日历文件：${error.message}`);
    }
    answer.replaceChildren(element('span', '', `${title}：农历${from}至${to}年共${days.length}天`));
    answer.classList.remove('error');
    return { title, file };
  }

  // A year's solar terms, festivals or days off as a calendar file.
  downloadFeed(feed) {
    const input = $('feeds-year'), year = Number(input.value), answer = $('feeds-answer');
    if (!Number.isInteger(year) || year < FIRST.year || year > LAST.year) {
      answer.textContent = `公历年须是 ${FIRST.year} 至 ${LAST.year} 之间的整数。`;
      answer.classList.add('error');
      return;
    }
    let name, events;
    if (feed === 'terms') {
      name = `节气${year}`;
      events = termEvents(year, this.calendar.solarTerms(year));
    } else if (feed === 'festivals') {
      name = `节日${year}`;
      events = festivalEvents(this.festivalsOf(year));
    } else {
      const schedule = this.calendar.holidays(year);
      name = `放假调休${year}`;
      events = dayOffEvents(schedule.days);
    }
    download(name, icsCalendar({ name, events }));
    answer.textContent = `${name}.ics：${events.length}个事件`;
    answer.classList.remove('error');
  }

  // The lunar festivals and the Gregorian festivals (a 节, not observances) of a year.
  festivalsOf(year) {
    const festivals = [];
    for (let month = 1; month <= 12; month++) {
      for (const { report } of this.calendar.month(year, month)) {
        if (!report) continue;
        const date = { year, month, day: report.day };
        if (report.lunarFestival) festivals.push({ ...date, name: report.lunarFestival });
        for (const name of report.festivals) if (festivalKind(name) === 'festival') festivals.push({ ...date, name });
      }
    }
    return festivals;
  }

  // Arrow keys move the selected day (a week up and down), Home and End to
  // the week's Sunday and Saturday (in the grid only: elsewhere they scroll), PageUp and PageDown the month, with Shift
  // the year; not while typing into a field.
  onKey(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.target.closest?.('input, select, textarea') || this.view !== 'month') return;
    const weekday = weekdayOf(this.selected), inGrid = Boolean(event.target.closest?.('#grid'));
    const days = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7,
      ...(inGrid && { Home: -weekday, End: 6 - weekday }) }[event.key];
    const months = { PageUp: -1, PageDown: 1 }[event.key];
    if (days !== undefined) {
      const date = addDays(this.selected, days);
      this.select(clampedDate(date.year, date.month, date.day));
    } else if (months !== undefined) {
      this.moveMonths(event.shiftKey ? months * 12 : months);
    } else {
      return;
    }
    event.preventDefault();
    document.querySelector('#grid .selected')?.focus();
  }

  moveMonths(count) {
    const index = this.selected.year * 12 + this.selected.month - 1 + count;
    this.select(clampedDate(Math.floor(index / 12), (index % 12) + 1, this.selected.day));
  }

  select(date) {
    this.selected = date;
    this.render();
  }

  // The month view (the grid, the day, the forms) or the year view; the
  // focus goes to the view's switch back, so that a keyboard stays in place.
  showView(view) {
    this.view = view;
    this.render();
    $(view === 'year' ? 'show-month' : 'show-year').focus();
  }

  render() {
    const { year, month } = this.selected;
    const inYear = this.view === 'year';
    document.body.classList.toggle('year-view', inYear);
    $('year').hidden = !inYear;
    for (const part of document.querySelectorAll('.month, .side, .tools')) part.hidden = inYear;
    if (inYear) {
      this.renderYear(year);
    } else {
      const days = this.calendar.month(year, month);
      this.renderTitle(days);
      this.renderGrid(days);
      this.renderDay(this.calendar.day(year, month, this.selected.day, this.hour));
    }
    this.renderHolidayBlocks(year);
    this.renderNavigation();
    history.replaceState(null, '', '#' + isoDate(this.selected));
  }

  // The twelve months of a year, each a table of weeks: the day, its cell's
  // text, 休 or 班; a month's name opens it in the month view.
  renderYear(year) {
    $('year-title').textContent = `${year}年`;
    const months = [];
    for (let month = 1; month <= 12; month++) months.push(this.monthTable(year, month));
    $('year-months').replaceChildren(...months);
  }

  monthTable(year, month) {
    const table = element('table', 'month-table');
    const caption = element('caption');
    const open = element('button', 'month-link');
    open.type = 'button';
    open.dataset.month = `${year}-${two(month)}`;
    open.title = '看这个月的月历';
    open.append(hidden(`${year}年`), `${month}月`);
    caption.append(open);
    const head = element('tr');
    WEEKDAY_NAMES.forEach((name, weekday) => {
      const cell = element('th', weekday === 0 || weekday === 6 ? 'weekend' : '', name);
      cell.scope = 'col';
      cell.abbr = '星期' + name;
      head.append(cell);
    });
    const thead = element('thead');
    thead.append(head);
    const cells = [];
    const days = this.calendar.month(year, month);
    for (let blank = 0; blank < days[0].weekday; blank++) cells.push(element('td'));
    for (const { day, weekday, report, cell } of days) {
      const td = element('td', weekday === 0 || weekday === 6 ? 'weekend' : '');
      td.append(element('span', 'number', String(day)));
      if (cell) {
        td.classList.add('kind-' + cell.kind);
        const badge = DAY_BADGES[report.dayKind.kind];
        if (badge) {
          td.classList.add(badge.className);
          td.append(element('span', `badge ${badge.className}`, badge.text));
        }
        td.append(element('span', 'cell-text', cell.text));
        if (cell.solarTerm) td.append(element('span', 'cell-term', cell.solarTerm));
      } else {
        td.classList.add('unserved');
      }
      cells.push(td);
    }
    const tbody = element('tbody');
    for (let start = 0; start < cells.length; start += 7) {
      const row = element('tr');
      row.append(...cells.slice(start, start + 7));
      tbody.append(row);
    }
    table.append(caption, thead, tbody);
    return table;
  }

  // The year's blocks of days off, as the library gives them, a line a block:
  // 春节 2月15日—23日 休，2月14日、28日 班, with the notice they come from; and
  // how far off the next block is from today.
  renderHolidayBlocks(year) {
    if (this.holidayYear === year) return;
    this.holidayYear = year;
    const blocks = this.calendar.holidayBlocks(year);
    $('holiday-blocks-title').textContent = `${year}年放假安排`;
    $('holiday-blocks').hidden = !blocks || blocks.length === 0;
    if (!blocks) return;
    const notice = (blocks.find((block) => block.notice?.year === year) ?? blocks.find((block) => block.notice))?.notice;
    $('holiday-notice').textContent = notice ? `据《${notice.title}》` : blocks[0]?.sourceNote ?? '';
    const dayText = (d, after) => (after && after.month === d.month ? `${d.day}日` : `${d.month}月${d.day}日`);
    const items = blocks.map(({ holidays, first, last, length, makeUpDays }) => {
      const item = element('li');
      const off = length === 1 ? dayText(first) : `${dayText(first)}—${dayText(last, first)}`;
      const works = makeUpDays.map((d, i) => dayText(d, makeUpDays[i - 1])).join('、');
      item.append(element('strong', '', holidays.join('、')), ` ${off} 休${works ? `，${works} 班` : ''}`);
      return item;
    });
    $('holiday-list').replaceChildren(...items);
    $('next-holiday').textContent = this.nextHolidayText();
  }

  // 距春节（2月15日起，9天）还有 5 天, or 今天在春节假期中 inside a block; the
  // block is the library's.
  nextHolidayText() {
    const { year, month, day } = this.today;
    const block = this.calendar.nextHolidayBlock(year, month, day);
    if (!block) return '';
    const name = block.holidays.join('、');
    const days = Math.round((Date.UTC(block.first.year, block.first.month - 1, block.first.day) -
      Date.UTC(year, month - 1, day)) / 86400000);
    if (days <= 0) return `今天在${name}假期中（${block.last.month}月${block.last.day}日止，共${block.length}天）`;
    return `距${name}（${block.first.month}月${block.first.day}日起，${block.length}天）还有 ${days} 天`;
  }

  renderTitle(days) {
    const { year, month } = this.selected;
    $('month-title').textContent = `${year}年${month}月`;
    // 农历丙戌狗年, or 农历乙酉鸡年/丙戌狗年 in a month in which a lunar year begins.
    const lunarYears = [];
    for (const { report } of days) {
      if (!report || lunarYears.some((shown) => shown.lunar.year === report.lunar.year)) continue;
      lunarYears.push(report);
    }
    $('month-subtitle').textContent = lunarYears.length
      ? '农历' + lunarYears.map((report) => this.lunarYearText(report)).join(' / ')
      : '';
  }

  lunarYearText(report) {
    return `${this.lunarYear(report.lunar.year).name}${report.animal}年`;
  }

  // The month as a grid of weeks: a row of the weekdays' names, then a row a
  // week, each day a cell holding the day's button. Only the chosen day's
  // button is in the tab order; the arrow keys move it (onKey).
  renderGrid(days) {
    const header = element('div', 'weekdays');
    header.setAttribute('role', 'row');
    WEEKDAY_NAMES.forEach((name, weekday) => {
      const cell = element('span', weekday === 0 || weekday === 6 ? 'weekend' : '', name);
      cell.setAttribute('role', 'columnheader');
      cell.setAttribute('aria-label', '星期' + name);
      header.append(cell);
    });
    const cells = [];
    for (let blank = 0; blank < days[0].weekday; blank++) cells.push(gridCell());
    for (const day of days) cells.push(gridCell(this.dayCell(day), compare(day, this.selected) === 0));
    const rows = [header];
    for (let start = 0; start < cells.length; start += 7) {
      const row = element('div', 'week');
      row.setAttribute('role', 'row');
      row.append(...cells.slice(start, start + 7));
      rows.push(row);
    }
    $('grid').replaceChildren(...rows);
  }

  dayCell({ year, month, day, weekday, report, cell }) {
    const date = { year, month, day };
    const button = element('button', 'day');
    button.type = 'button';
    button.dataset.date = isoDate(date);
    button.tabIndex = compare(date, this.selected) === 0 ? 0 : -1;
    const isToday = compare(date, this.today) === 0;
    if (weekday === 0 || weekday === 6) button.classList.add('weekend');
    if (isToday) {
      button.classList.add('today');
      button.setAttribute('aria-current', 'date');
    }
    if (compare(date, this.selected) === 0) button.classList.add('selected');
    if (!cell) {
      button.append(hidden(`${year}年${month}月`), element('span', 'number', String(day)),
        hidden(`日 星期${WEEKDAY_NAMES[weekday]}，在历表之外`));
      button.disabled = true;
      button.classList.add('unserved');
      return button;
    }
    // What a reader hears is the button's text, the visible part of it among
    // words for the ear alone: 2026年2月17日 星期二，农历正月初一，春节，休：春节法定节假日.
    const lunar = report.lunarMonthName + report.lunarDayName;
    button.append(hidden(`${year}年${month}月`), element('span', 'number', String(day)),
      hidden(`日 星期${WEEKDAY_NAMES[weekday]}，`));
    const text = element('span', 'cell-text', cell.text);
    if (cell.text === report.lunarDayName) button.append(hidden('农历' + report.lunarMonthName), text);
    else if (cell.text === report.lunarMonthName) button.append(hidden('农历'), text, hidden(report.lunarDayName));
    else button.append(hidden(`农历${lunar}，`), text);
    if (cell.solarTerm) button.append(hidden('，'), element('span', 'cell-term', cell.solarTerm));
    button.classList.add('kind-' + cell.kind);
    const { kind, holiday, provisional } = report.dayKind;
    const badge = DAY_BADGES[kind];
    if (badge) {
      // 休 on a day off, 班 on a make-up working day, as wall calendars print them.
      button.classList.add(badge.className);
      const dayOff = `${holiday}${report.dayKind.kindName}${provisional ? `（${report.dayKind.sourceNote}）` : ''}`;
      const mark = element('span', `badge ${badge.className}${provisional ? ' provisional' : ''}`, badge.text);
      mark.title = dayOff;
      button.append(hidden('，'), mark, hidden('：' + dayOff));
    }
    if (isToday) button.append(hidden('，今天'));
    button.title = `${isoDate(date)} ${lunar}`;
    return button;
  }

  renderDay(report) {
    const panel = $('day-panel');
    panel.replaceChildren();
    if (!report) {
      panel.append(element('p', 'note', '此日在历表（1900-01-31 至 2300-12-31）之外。'));
      return;
    }
    const big = element('div', 'day-heading');
    big.append(
      element('span', 'day-number', String(report.day)),
      element('span', 'day-lunar', report.lunarMonthName + report.lunarDayName),
    );
    const list = element('dl', 'facts');
    const term = report.solarTerm;
    factsList(list, [
      ['公历', `${report.year}年${report.month}月${report.day}日 星期${report.weekdayName}`],
      ['农历', `${this.lunarYearText(report)} ${report.lunarMonthName}${report.lunarDayName}`],
      ['干支', `${report.yearName}年 ${report.monthName}月 ${report.dayName}日`],
      ['生肖', report.animal],
      ['节气', term && `${term.name} ${beijingTime(term.instant)}（北京时间）`],
      ['农历节日', report.lunarFestival],
      ['公历节日', report.festivals.length ? this.festivalList(report.festivals) : ''],
      ['假日', dayOffText(report.dayKind)],
      ['时令', this.marksText(report.marks)],
      ['提示', report.uncertainty.isUncertain ? `${report.uncertainty.note}（推算临界，未必准确）` : ''],
      ['农历月', `${report.lunarMonthName} ${report.lunarMonthDays === 30 ? '大' : '小'}月${report.lunarMonthDays}天`],
      ['闰月', this.leapMonthText(report)],
    ]);
    const hour = element('dd');
    hour.append(this.hourPicker(report));
    list.append(element('dt', '', '时辰'), hour);
    panel.append(big, list);
  }

  // 三伏, 数九, 社日, 入梅 and 出梅, and the pentad: 初伏第3天 二九第5天 夏至初候 鹿角解.
  marksText(marks) {
    const parts = [];
    if (marks.fu) parts.push(`${marks.fu.name}第${marks.fu.day}天`);
    if (marks.nine) parts.push(`${marks.nine.name}第${marks.nine.day}天`);
    if (marks.sheDay) parts.push(marks.sheDay);
    if (marks.plumRain) parts.push(marks.plumRain);
    const term = this.termName(Math.floor(marks.pentad.index / 3));
    parts.push(`${term}${marks.pentad.ordinal} ${marks.pentad.name}`);
    return parts.join('　');
  }

  // A solar term's name by its index (0 = 小寒), from the calendar's own names.
  termName(index) {
    this.termNames ??= this.calendar.solarTerms(2000).map((term) => term.name);
    return this.termNames[index];
  }

  // The day's Gregorian festivals, each marked with its kind: memorial days
  // and observances in the plain colour, festivals in red.
  festivalList(festivals) {
    const list = element('span', 'festival-list');
    festivals.forEach((name, i) => {
      if (i > 0) list.append('、');
      list.append(element('span', 'festival-' + festivalKind(name), name));
    });
    return list;
  }

  // 农历丙戌年闰七月, or 农历…年无闰月, for the lunar year of a report.
  leapMonthText(report) {
    const year = this.lunarYear(report.lunar.year);
    const yearName = `农历${year.name}年`;
    if (!year.leapMonth) return `${yearName}无闰月`;
    return yearName + year.months.find(({ leap }) => leap).name;
  }

  // The hour the 时辰 is asked for, and the 时辰's stem-branch name.
  hourPicker(report) {
    const wrapper = element('span', 'hour-picker');
    const picker = element('select');
    picker.id = 'hour';
    picker.setAttribute('aria-label', '时刻');
    for (let hour = 0; hour < 24; hour++) {
      const option = element('option', '', `${two(hour)}:00`);
      option.value = String(hour);
      option.selected = hour === this.hour;
      picker.append(option);
    }
    wrapper.append(picker, element('span', 'hour-name', `${report.hourName}时`));
    return wrapper;
  }

  renderNavigation() {
    const { year, month } = this.selected;
    $('year-previous').disabled = year <= FIRST.year;
    $('year-next').disabled = year >= LAST.year;
    const index = year * 12 + month;
    $('previous-month').disabled = index <= FIRST.year * 12 + FIRST.month;
    $('previous-year').disabled = year <= FIRST.year;
    $('next-month').disabled = index >= LAST.year * 12 + LAST.month;
    $('next-year').disabled = year >= LAST.year;
    $('date-picker').value = isoDate(this.selected);
  }

  showConversion() {
    const answer = $('converter-answer');
    const fields = [['lunar-year', '农历年', LAST.year], ['lunar-month', '月', 12], ['lunar-day', '日', 30]];
    const values = [];
    for (const [id, label] of fields) {
      const input = $(id);
      const value = Number(input.value);
      const low = Number(input.min), high = Number(input.max);
      if (input.value.trim() === '' || !Number.isInteger(value) || value < low || value > high) {
        answer.replaceChildren(element('span', '', `${label}须是 ${low} 至 ${high} 之间的整数。`));
        answer.classList.add('error');
        return;
      }
      values.push(value);
    }
    const [year, month, day] = values, leap = $('lunar-leap').checked;
    try {
      const date = this.calendar.lunarToGregorian({ year, month, day, leap });
      if (!date) throw new RangeError('outside');
      const report = this.calendar.day(date.year, date.month, date.day);
      const link = element('button', 'date-link', `${date.year}年${date.month}月${date.day}日 星期${report.weekdayName}`);
      link.type = 'button';
      link.dataset.date = isoDate(date);
      link.title = '在月历中查看';
      answer.replaceChildren(link, element('span', 'note', `农历${this.lunarYearText(report)}${report.lunarMonthName}${report.lunarDayName}`));
      answer.classList.remove('error');
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      const text = error instanceof CalendarError ? this.conversionProblem(year, month, leap)
        : '超出历表范围：可换算的是公历1900-01-31至2300-12-31之间的农历日期。';
      answer.replaceChildren(element('span', '', text));
      answer.classList.add('error');
    }
  }

  // Why a lunar date of a lunar year of the calendar has no Gregorian date, in words.
  conversionProblem(lunarYear, lunarMonth, leap) {
    const year = this.lunarYear(lunarYear);
    const month = year.months.find((m) => m.month === lunarMonth && m.leap === leap);
    if (month) return `农历${lunarYear}年${month.name}只有${month.days}天，没有这一天。`;
    if (!leap) return `农历${lunarYear}年没有这个月。`;
    if (!year.leapMonth) return `农历${lunarYear}年没有闰月。`;
    const leapMonth = year.months.find((m) => m.leap);
    return `农历${lunarYear}年的闰月是${leapMonth.name}，没有闰${lunarMonth}月。`;
  }

  // China's clocks first (the package's zone of a birth), then this device's
  // zone, the fixed offsets, and every zone the browser knows.
  fillZones(select) {
    const here = Intl.DateTimeFormat().resolvedOptions().timeZone;
    const zones = typeof Intl.supportedValuesOf === 'function' ? Intl.supportedValuesOf('timeZone') : [];
    const option = (value, text) => {
      const node = element('option', '', text);
      node.value = value;
      return node;
    };
    // China's clocks: Asia/Shanghai of the time zone database, its summer times of 1986–1991 included.
    select.replaceChildren(option('', '中国时间'));
    select.firstChild.title = 'Asia/Shanghai，含1986–1991年夏令时';
    if (here) select.append(option(here, `本机 ${here}`));
    // Fixed offsets, for a clock read without its summer time.
    for (let hours = -12; hours <= 14; hours++) {
      const offset = `${hours < 0 ? '-' : '+'}${two(Math.abs(hours))}:00`;
      select.append(option(offset, `UTC${offset}${hours === 8 ? ' 不计夏令时' : ''}`));
    }
    for (const zone of zones) if (zone !== here) select.append(option(zone, zone));
  }

  // Why a birth time cannot be read on the clocks chosen: they skipped it or
  // showed it twice (a change of summer time), with the offsets to choose.
  clockProblem(error, zone) {
    const where = zone ?? '中国';
    if (!error.offsets) return `${where}的时钟读不出这个时间。`;
    const [first, second] = error.offsets;
    return error.kind === 'noSuchDate'
      ? `${where}的时钟跳过了这个时间（由 UTC${first} 拨快到 UTC${second}）：请改选时区 UTC${first} 或 UTC${second}。`
      : `${where}的时钟两次走过这个时间（先 UTC${first}，后 UTC${second}）：请改选时区 UTC${first} 或 UTC${second}。`;
  }

  showHoroscope() {
    const date = parseIsoDate($('birth-date').value);
    const time = /^(\d{2}):(\d{2})/.exec($('birth-time').value);
    const shown = $('horoscope-answer');
    let answer = null;
    if (date && time && +time[1] <= 23 && +time[2] <= 59 && date.day <= daysInMonth(date.year, date.month)) {
      const zone = $('birth-zone').value || undefined;
      try {
        answer = this.calendar.horoscope(date.year, date.month, date.day, +time[1], +time[2], zone);
      } catch (error) {
        if (!(error instanceof CalendarError)) throw error;
        shown.replaceChildren(element('p', 'note', this.clockProblem(error, zone)));
        return;
      }
    }
    if (!answer) {
      shown.replaceChildren(element('p', 'note', '请输入 1900-01-31 至 2300-12-31 之间的出生日期和时间。'));
      return;
    }
    const list = element('dl', 'facts');
    factsList(list, [
      ['太阳星座', `${answer.sunSignCn} ${answer.sunSignEn}`],
      ['月亮星座', `${answer.moonSignCn} ${answer.moonSignEn}`],
    ]);
    shown.replaceChildren(list);
  }
}

const calendar = await createCalendar();
new CalendarPage(calendar).start();
performance.mark('first-month-rendered');
document.documentElement.dataset.ready = 'true';
// Installed as an app and offline: the service worker keeps the page's files
// (browsers give one only to a secure context: https or 127.0.0.1).
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
