// The page in Debian's chromium, headless, driven by playwright-core against
// the page's own server on 127.0.0.1. Writes screenshots of the month view at
// a desktop and a phone width to web/screenshots/, and reports (does not
// assert) the time from navigation to the first month rendered.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const SCREENSHOTS = new URL('../screenshots/', import.meta.url);
const CHROMIUM_FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const DESKTOP = { width: 1280, height: 900 };
const PHONE = { width: 390, height: 844 };
const WIDE = { width: 1440, height: 900 };
const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let server;
let browser;
const problems = []; // console errors, page errors and requests that left 127.0.0.1, of every page

// A page of its own, with its problems collected into `problems`; its clock
// stopped at `clock` when given.
async function openPage(address, viewport = DESKTOP, clock = undefined, colorScheme = 'light') {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 1, locale: 'zh-CN', colorScheme });
  if (clock) await context.clock.setFixedTime(clock);
  const page = await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(`console ${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('request', (request) => {
    if (!request.url().startsWith('http://127.0.0.1:') && !request.url().startsWith('data:')) {
      problems.push(`request outside the local server: ${request.url()}`);
    }
  });
  page.on('requestfailed', (request) => problems.push(`failed request: ${request.url()}`));
  await page.goto(address);
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

const cellText = (page, date) => page.locator(`[data-date="${date}"] .cell-text`).textContent();
const monthTitle = (page) => page.locator('#month-title').textContent();

function localIsoToday() {
  const now = new Date();
  return [now.getFullYear(), now.getMonth() + 1, now.getDate()].map((n, i) => String(n).padStart(i ? 2 : 4, '0')).join('-');
}

before(async () => {
  server = await serve(0);
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_FLAGS });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

describe('the page', () => {
  test('opens on the current month with today highlighted and selected', async () => {
    const page = await openPage(server.url);
    const today = localIsoToday();
    const [year, month] = today.split('-').map(Number);
    assert.equal(await monthTitle(page), `${year}年${month}月`);
    assert.equal(await page.locator('.day.today').getAttribute('data-date'), today);
    assert.equal(await page.locator('.day.selected').getAttribute('data-date'), today);
    assert.match(await page.locator('#month-subtitle').textContent(), /^农历/);
    await page.context().close();
  });

  test('the date picker moves the grid: 2006-10 has 国庆节 on the 1st and 中秋节 on the 6th', async () => {
    const page = await openPage(server.url);
    await page.fill('#date-picker', '2006-10-06');
    assert.equal(await monthTitle(page), '2006年10月');
    assert.equal(await page.locator('#month-subtitle').textContent(), '农历丙戌狗年');
    assert.equal(await cellText(page, '2006-10-01'), '国庆节');
    assert.equal(await cellText(page, '2006-10-06'), '中秋节');
    // 2006-10-01 is a Sunday: the first cell of the grid, marked as weekend and day off.
    assert.equal(await page.locator('#grid [role="gridcell"]').first().locator('.day').getAttribute('data-date'), '2006-10-01');
    assert.match(await page.locator('[data-date="2006-10-01"]').getAttribute('class'), /\bweekend\b.*\boff\b/);
    assert.equal(await page.locator('#grid .day:not(.blank)').count(), 31);
    const panel = await page.locator('#day-panel').innerText();
    for (const line of ['2006年10月6日 星期五', '丙戌狗年 八月十五', '丙戌年 丁酉月 戊辰日', '中秋节']) {
      assert.ok(panel.includes(line), `day panel lacks ${line}:\n${panel}`);
    }
    await page.context().close();
  });

  test('previous and next month and year move the grid and keep the day', async () => {
    const page = await openPage(`${server.url}#2006-10-06`);
    const steps = [['#next-month', '2006年11月'], ['#previous-year', '2005年11月'], ['#next-year', '2006年11月'],
      ['#previous-month', '2006年10月'], ['#previous-month', '2006年9月']];
    for (const [button, title] of steps) {
      await page.click(button);
      assert.equal(await monthTitle(page), title, `after ${button}`);
    }
    assert.equal(await page.locator('.day.selected').getAttribute('data-date'), '2006-09-06');
    assert.equal(await page.inputValue('#date-picker'), '2006-09-06');
    await page.click('[data-date="2006-09-30"]');
    assert.ok((await page.locator('#day-panel').innerText()).includes('2006年9月30日'));
    await page.context().close();
  });

  test('reads the date from the address, and a date that does not exist as the nearest one', async () => {
    for (const [hash, selected] of [['#2006-10', '2006-10-01'], ['#2006-02-30', '2006-02-28'], ['#1850-05-05', '1900-01-31'],
      ['#2006-13-01', localIsoToday()], ['#2006%2D10%2D06', '2006-10-06'],
      // Addresses that are no date, malformed escapes among them: the page opens on today.
      ['#%', localIsoToday()], ['#%ZZ', localIsoToday()], ['#%E0%A4%A', localIsoToday()], ['#2006-10-06%', localIsoToday()],
      ['#<script>', localIsoToday()], ['#' + '9'.repeat(400), localIsoToday()]]) {
      const page = await openPage(`${server.url}${hash}`);
      assert.equal(await page.locator('.day.selected').getAttribute('data-date'), selected, hash);
      await page.context().close();
    }
  });

  test('stops at the ends of the calendar', async () => {
    const page = await openPage(`${server.url}#1900-02-15`);
    await page.click('#previous-month');
    assert.equal(await monthTitle(page), '1900年1月');
    assert.equal(await page.locator('#previous-month').isDisabled(), true);
    assert.equal(await page.locator('#previous-year').isDisabled(), true);
    assert.equal(await page.locator('.day.unserved').count(), 30); // served from 1900-01-31
    assert.equal(await cellText(page, '1900-01-31'), '春节');
    await page.fill('#date-picker', '2300-12-31');
    assert.equal(await monthTitle(page), '2300年12月');
    assert.equal(await page.locator('.day.unserved').count(), 0); // the true calendar serves to 2300-12-31
    assert.equal(await page.locator('#next-month').isDisabled(), true);
    assert.equal(await page.locator('#next-year').isDisabled(), true);
    await page.context().close();
  });

  test('the day panel gives the solar term with its time in Beijing and the 时辰 of the hour chosen', async () => {
    const page = await openPage(`${server.url}#2023-06-21`);
    assert.equal(await cellText(page, '2023-06-21'), '夏至');
    const panel = await page.locator('#day-panel').innerText();
    assert.ok(panel.includes('夏至 2023-06-21 22:57:50（北京时间）'), panel);
    await page.fill('#date-picker', '2006-10-06');
    await page.selectOption('#hour', '0');
    assert.equal(await page.locator('#day-panel .hour-name').textContent(), '壬子时');
    // From 23:00 the 子 hour of the next day, 己巳.
    await page.selectOption('#hour', '23');
    assert.equal(await page.locator('#day-panel .hour-name').textContent(), '甲子时');
    await page.selectOption('#hour', '12');
    assert.equal(await page.locator('#day-panel .hour-name').textContent(), '戊午时');
    assert.equal(await page.inputValue('#hour'), '12');
    await page.context().close();
  });

  test('the converter gives the Gregorian date of a lunar date, and says why an impossible one has none', async () => {
    const page = await openPage(server.url);
    const answer = page.locator('#converter-answer');
    assert.equal(await answer.innerText(), '2030年9月12日 星期四\n农历庚戌狗年八月十五');
    const cases = [
      // year, month, leap, day, message
      ['2030', '8', true, '15', '农历2030年没有闰月。'],
      ['2006', '8', true, '15', '农历2006年的闰月是闰七月，没有闰8月。'],
      ['2030', '8', false, '30', '农历2030年八月只有29天，没有这一天。'],
      ['2006', '7', true, '30', '农历2006年闰七月只有29天，没有这一天。'],
      ['2300', '12', false, '15', '超出历表范围：可换算的是公历1900-01-31至2300-12-31之间的农历日期。'],
      // Each field has its range, checked before the calendar is asked.
      ['1899', '8', false, '15', '农历年须是 1900 至 2300 之间的整数。'],
      ['4294969326', '8', false, '15', '农历年须是 1900 至 2300 之间的整数。'],
      ['2030.5', '8', false, '15', '农历年须是 1900 至 2300 之间的整数。'],
      ['', '8', false, '15', '农历年须是 1900 至 2300 之间的整数。'],
      ['2030', '13', false, '15', '月须是 1 至 12 之间的整数。'],
      ['2030', '8', false, '31', '日须是 1 至 30 之间的整数。'],
      ['2030', '8', false, '0', '日须是 1 至 30 之间的整数。'],
      ['2006', '7', true, '1', '2006年8月24日 星期四\n农历丙戌狗年闰七月初一'],
    ];
    for (const [year, month, leap, day, message] of cases) {
      await page.fill('#lunar-year', year);
      await page.fill('#lunar-month', month);
      await page.setChecked('#lunar-leap', leap);
      await page.fill('#lunar-day', day);
      await page.click('#converter-form button');
      assert.equal(await answer.innerText(), message, `${year} ${leap ? 'leap ' : ''}${month} ${day}`);
    }
    assert.equal(await answer.getAttribute('class'), 'answer');
    await page.click('#converter-answer .date-link');
    assert.equal(await monthTitle(page), '2006年8月');
    assert.equal(await page.locator('.day.selected').getAttribute('data-date'), '2006-08-24');
    await page.context().close();
  });

  test('the horoscope form answers the true signs, to 2300, and is visible without scrolling at 1280×900', async () => {
    const page = await openPage(server.url);
    const answer = page.locator('#horoscope-answer');
    assert.equal(await answer.innerText(), '太阳星座\n双子座 Gemini\n月亮星座\n双鱼座 Pisces');
    const box = await answer.boundingBox();
    assert.ok(box.y + box.height <= DESKTOP.height, `the answer ends at ${box.y + box.height} px`);
    // 春分 2000 fell at 15:35 Beijing time: the sun had entered Aries by 18:00 (the old tables say Pisces, and
    // the moon Virgo). The answers of tests/fixtures/true_signs.txt's native builds.
    for (const [date, time, signs] of [['2000-03-20', '18:00', '白羊座 Aries\n月亮星座\n天秤座 Libra'],
      ['2000-03-20', '15:00', '双鱼座 Pisces\n月亮星座\n天秤座 Libra'], ['2006-10-06', '08:00', '天秤座 Libra\n月亮星座\n双鱼座 Pisces'],
      ['2300-12-31', '23:59', '摩羯座 Capricorn\n月亮星座\n处女座 Virgo']]) {
      await page.fill('#birth-date', date);
      await page.fill('#birth-time', time);
      await page.click('#horoscope-form button');
      assert.equal(await answer.innerText(), '太阳星座\n' + signs, `${date} ${time}`);
    }
    // 夏至 2026 at 08:24:xx UTC: 04:24 on New York's clocks (EDT) is still Gemini, 04:25 Cancer.
    await page.selectOption('#birth-zone', 'America/New_York');
    await page.fill('#birth-date', '2026-06-21');
    for (const [time, sun] of [['04:24', 'Gemini'], ['04:25', 'Cancer']]) {
      await page.fill('#birth-time', time);
      await page.click('#horoscope-form button');
      assert.match(await answer.innerText(), new RegExp(`^太阳星座\\n\\S+ ${sun}\\n`), time);
    }
    await page.context().close();
  });

  test('arrow keys move the day, PageUp and PageDown the month, with Shift the year; not while typing', async () => {
    const page = await openPage(`${server.url}#2006-10-31`);
    const selected = () => page.locator('.day.selected').getAttribute('data-date');
    await page.locator('[data-date="2006-10-31"]').focus();
    const steps = [['ArrowRight', '2006-11-01'], ['ArrowLeft', '2006-10-31'], ['ArrowDown', '2006-11-07'], ['ArrowUp', '2006-10-31'],
      ['PageDown', '2006-11-30'], ['PageUp', '2006-10-30'], ['Shift+PageDown', '2007-10-30'], ['Shift+PageUp', '2006-10-30']];
    for (const [key, date] of steps) {
      await page.keyboard.press(key);
      assert.equal(await selected(), date, `after ${key}`);
    }
    assert.equal(await page.evaluate(() => document.activeElement.dataset.date), '2006-10-30');
    await page.focus('#lunar-year');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('PageDown');
    assert.equal(await selected(), '2006-10-30');
    // At the calendar's first day the keys stop there.
    await page.goto(`${server.url}#1900-01-31`);
    await page.locator('body').press('ArrowLeft');
    await page.locator('body').press('PageUp');
    assert.equal(await selected(), '1900-01-31');
    await page.context().close();
  });

  test('opened from file:// it says how to serve it', async () => {
    const context = await browser.newContext({ viewport: DESKTOP });
    const page = await context.newPage();
    await page.goto(new URL('../page/index.html', import.meta.url).href);
    const hint = page.locator('#serve-hint');
    assert.equal(await hint.isVisible(), true);
    assert.match(await hint.innerText(), /tools\/web\.sh/);
    await context.close();
    const served = await openPage(server.url);
    assert.equal(await served.locator('#serve-hint').isVisible(), false);
    await served.context().close();
  });

  test('cells: solar terms never hidden, observances and memorial days only in the day panel, not in festive red', async () => {
    const page = await openPage(`${server.url}#2026-03-20`);
    assert.equal(await cellText(page, '2026-03-20'), '龙抬头');
    assert.equal(await page.locator('[data-date="2026-03-20"] .cell-term').textContent(), '春分');
    await page.fill('#date-picker', '2026-12-13');
    // December 2026: only 圣诞节 of its festivals is a cell's text.
    const texts = await page.locator('#grid .cell-text').allTextContents();
    assert.deepEqual(texts.filter((text) => /世界|国际|纪念|大屠杀/.test(text)), []);
    assert.equal(await cellText(page, '2026-12-25'), '圣诞节');
    const memorial = page.locator('#day-panel .festival-memorial');
    assert.match(await memorial.textContent(), /^南京大屠杀/);
    const colours = await page.evaluate(() => {
      const festive = document.querySelector('[data-date="2026-12-25"] .cell-text');
      return [getComputedStyle(document.querySelector('#day-panel .festival-memorial')).color, getComputedStyle(festive).color];
    });
    assert.notEqual(colours[0], colours[1]);
    await page.context().close();
  });

  test('休 and 班 badges, legible at phone and desktop widths; days off unlike weekends, make-up days unlike both', async () => {
    for (const viewport of [PHONE, DESKTOP]) {
      const page = await openPage(`${server.url}#2026-02-25`, viewport);
      // 02-14 a Saturday worked (春节), 02-16 a Monday off, 02-07 an ordinary Saturday, 02-10 an ordinary Tuesday.
      const looks = await page.evaluate(() => ['2026-02-14', '2026-02-16', '2026-02-07', '2026-02-10'].map((date) => {
        const cell = document.querySelector(`[data-date="${date}"]`), badge = cell.querySelector('.badge');
        const number = getComputedStyle(cell.querySelector('.number')).color;
        if (!badge) return { background: getComputedStyle(cell).backgroundColor, number, badge: null };
        const box = badge.getBoundingClientRect(), style = getComputedStyle(badge);
        return { background: getComputedStyle(cell).backgroundColor, number, badge: badge.textContent,
          fontSize: parseFloat(style.fontSize), badgeBackground: style.backgroundColor, width: box.width,
          overlapsNumber: (() => {
            const n = cell.querySelector('.number').getBoundingClientRect();
            return box.right > n.left && box.left < n.right && box.bottom > n.top && box.top < n.bottom;
          })() };
      }));
      const [made, off, weekend, working] = looks;
      const where = `at ${viewport.width}px: ${JSON.stringify(looks)}`;
      assert.deepEqual([made.badge, off.badge, weekend.badge, working.badge], ['班', '休', null, null], where);
      for (const badge of [made, off]) {
        assert.ok(badge.fontSize >= 11, `badge of ${badge.fontSize}px ${where}`);
        assert.ok(!badge.overlapsNumber, `a badge covers the day's number ${where}`);
      }
      assert.equal(new Set([made.background, off.background, weekend.background]).size, 3, where);
      assert.notEqual(made.badgeBackground, off.badgeBackground, where);
      assert.notEqual(made.number, weekend.number, 'a make-up Saturday is not red ' + where);
      assert.equal(weekend.background, working.background, where);
      await page.context().close();
    }
  });

  test('the day panel: 假日 as the notice or the regulation has it, the traditional marks, the uncertainty', async () => {
    const page = await openPage(`${server.url}#2026-02-14`);
    const panelAt = async (date) => {
      await page.fill('#date-picker', date);
      return page.locator('#day-panel').innerText();
    };
    const lines = [
      ['2026-02-14', '调休上班（春节）'], ['2026-02-17', '春节（法定节假日）'], ['2026-02-21', '春节（调休休息日）'],
      ['2100-10-01', '国庆节（法定节假日）（按放假办法推算，尚无通知）'], ['2026-07-20', '初伏第6天'],
      ['2026-01-05', '小寒初候 雁北乡'], ['2057-10-01', '本月初一可能为前一日'],
    ];
    for (const [date, line] of lines) {
      const panel = await panelAt(date);
      assert.ok(panel.includes(line), `${date}: the day panel lacks ${line}:\n${panel}`);
      assert.ok(!panel.includes('公众假日'), panel);
    }
    assert.ok(!(await panelAt('2026-08-06')).includes('假日'), '火把节 is no day off');
    await page.context().close();
  });

  test('the anniversary form lists the coming days and downloads them as a calendar file', async () => {
    const page = await openPage(`${server.url}#2026-02-14`);
    await page.fill('#anniversary-name', '外婆忌日');
    await page.fill('#anniversary-year', '2020');
    await page.fill('#anniversary-month', '4');
    await page.check('#anniversary-leap');
    await page.fill('#anniversary-day', '8');
    await page.fill('#anniversary-from', '2020');
    await page.fill('#anniversary-to', '2021');
    await page.selectOption('#anniversary-leap-rule', 'bothMonths');
    await page.click('#anniversary-form button[type="submit"]');
    assert.deepEqual(await page.locator('#anniversary-days li').evaluateAll((items) => items.map((li) => li.dataset.date)),
      ['2020-04-30', '2020-05-30', '2021-05-19']);
    const [file] = await Promise.all([page.waitForEvent('download'), page.click('#anniversary-ics')]);
    assert.equal(file.suggestedFilename(), '外婆忌日.ics');
    const text = await (await import('node:fs/promises')).readFile(await file.path(), 'utf8');
    assert.ok(text.startsWith('BEGIN:VCALENDAR\r\n') && text.includes('X-WR-CALNAME:外婆忌日\r\n'), text);
    assert.equal(text.match(/BEGIN:VEVENT/g).length, 3);
    assert.ok(text.includes('DTSTART;VALUE=DATE:20200530\r\nDTEND;VALUE=DATE:20200531'), text);
    // A date that does not exist: the reason, and no days.
    await page.fill('#anniversary-year', '2021');
    await page.click('#anniversary-form button[type="submit"]');
    assert.match(await page.locator('#anniversary-answer').textContent(), /没有闰4月8日/);
    assert.equal(await page.locator('#anniversary-days li').count(), 0);
    await page.context().close();
  });

  test('downloads a year\'s solar terms, festivals and days off as calendar files', async () => {
    const page = await openPage(`${server.url}#2026-02-14`);
    assert.equal(await page.inputValue('#feeds-year'), '2026');
    const fs = await import('node:fs/promises');
    const files = {};
    for (const [button, name] of [['#feeds-terms', '节气2026.ics'], ['#feeds-festivals', '节日2026.ics'],
      ['#feeds-days-off', '放假调休2026.ics']]) {
      const [file] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
      assert.equal(file.suggestedFilename(), name);
      files[name] = await fs.readFile(await file.path(), 'utf8');
    }
    assert.equal(files['节气2026.ics'].match(/BEGIN:VEVENT/g).length, 24);
    assert.ok(files['节日2026.ics'].includes('SUMMARY:中秋节'));
    assert.ok(files['放假调休2026.ics'].includes('DTSTART;VALUE=DATE:20260214\r\nDTEND;VALUE=DATE:20260215\r\nSUMMARY:春节 班'));
    await page.fill('#feeds-year', '2301');
    await page.click('#feeds-terms');
    assert.match(await page.locator('#feeds-answer').textContent(), /1900 至 2300/);
    await page.context().close();
  });

  test('month view screenshots at desktop and phone width', async () => {
    mkdirSync(SCREENSHOTS, { recursive: true });
    for (const [name, viewport, date, scheme] of [['month-desktop', DESKTOP, '2006-10-06'], ['month-phone', PHONE, '2006-10-06'],
      ['holidays-phone', PHONE, '2026-10-01'], ['observances-desktop', DESKTOP, '2026-12-13'],
      ['days-off-desktop', DESKTOP, '2026-02-14'], ['days-off-phone', PHONE, '2026-02-14'],
      ['whole-wide', WIDE, '2026-02-17'], ['whole-dark-wide', WIDE, '2026-02-17', 'dark'], ['month-dark-phone', PHONE, '2026-02-17', 'dark']]) {
      // At noon, so that the day panel always names the same 时辰.
      const page = await openPage(`${server.url}#${date}`, viewport, new Date(2006, 9, 6, 12), scheme);
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(width <= viewport.width, `${name}: the page is ${width} px wide`);
      await page.screenshot({ path: new URL(`${name}.png`, SCREENSHOTS).pathname, fullPage: name.endsWith('-phone') || name.startsWith('whole-') });
      await page.context().close();
    }
  });

  test('a download\'s file name stays within 255 bytes of UTF-8, cut between the characters a reader sees', async () => {
    const page = await openPage(`${server.url}#2026-02-14`);
    await page.fill('#anniversary-from', '2026');
    await page.fill('#anniversary-to', '2027');
    const cases = [
      // title, the file name expected
      ['中'.repeat(90), '中'.repeat(83) + '.ics'], // 270 bytes: cut to 249, and 4 for .ics
      ['中'.repeat(83) + 'e\u0301' + '中'.repeat(10), '中'.repeat(83) + '.ics'], // é whole or not at all
      ['中'.repeat(82) + 'ab' + '中'.repeat(10), '中'.repeat(82) + 'ab中.ics'], // 255 bytes exactly
      ['外婆忌日', '外婆忌日.ics'],
    ];
    for (const [title, expected] of cases) {
      await page.fill('#anniversary-name', title);
      const [file] = await Promise.all([page.waitForEvent('download'), page.click('#anniversary-ics')]);
      assert.equal(file.suggestedFilename(), expected, `${title.length} characters`);
      assert.ok(Buffer.byteLength(file.suggestedFilename()) <= 255);
      const text = await (await import('node:fs/promises')).readFile(await file.path(), 'utf8');
      assert.ok(text.replace(/\r\n /g, '').includes(`X-WR-CALNAME:${title}\r\n`), 'the calendar keeps the whole title');
    }
    await page.context().close();
  });

  test('an address that is no date, or a date the calendar moves, is corrected to the day shown', async () => {
    const page = await openPage(`${server.url}#2006-10-06`);
    const cases = [
      // address set, the day shown and the address after
      ['#nonsense', '2006-10-06'], ['#2006-13-01', '2006-10-06'], ['#%', '2006-10-06'], ['#2006-02-30', '2006-02-28'],
      ['#2006-10', '2006-10-01'], ['#1850-05-05', '1900-01-31'], ['#', '1900-01-31'], ['#2400-01-01', '2300-12-31'],
      ['#2006-10-06', '2006-10-06'],
    ];
    for (const [hash, shown] of cases) {
      await page.evaluate((address) => { location.hash = address; }, hash);
      await page.waitForFunction((date) => location.hash === `#${date}`, shown, { timeout: 2000 }).catch(() => {});
      assert.equal(await page.evaluate(() => location.hash), `#${shown}`, `after ${hash}`);
      assert.equal(await page.locator('.day.selected').getAttribute('data-date'), shown, `after ${hash}`);
    }
    for (const [hash, shown] of [['#2006-13-01', localIsoToday()], ['#2006-10', '2006-10-01'], ['#%E0%A4%A', localIsoToday()]]) {
      const opened = await openPage(`${server.url}${hash}`);
      assert.equal(await opened.evaluate(() => location.hash), `#${shown}`, `opened at ${hash}`);
      await opened.context().close();
    }
    // A date picker cleared shows the day shown again.
    await page.evaluate(() => {
      const picker = document.getElementById('date-picker');
      picker.value = '';
      picker.dispatchEvent(new Event('change', { bubbles: true }));
    });
    assert.equal(await page.inputValue('#date-picker'), '2006-10-06');
    await page.context().close();
  });

  test('a birth is read on China\'s clocks of that day, and a time they skipped or showed twice is said in words', async () => {
    const page = await openPage(server.url);
    const answer = page.locator('#horoscope-answer');
    const ask = async (date, time, zone) => {
      await page.selectOption('#birth-zone', zone);
      await page.fill('#birth-date', date);
      await page.fill('#birth-time', time);
      await page.click('#horoscope-form button');
      return answer.innerText();
    };
    // China's summer time of 1990: 12:30 was 03:30 UTC, the Moon still in Cancer; on UTC+8 it was in Leo.
    assert.equal(await ask('1990-07-22', '12:30', ''), '太阳星座\n巨蟹座 Cancer\n月亮星座\n巨蟹座 Cancer');
    assert.equal(await ask('1990-07-22', '12:30', '+08:00'), '太阳星座\n巨蟹座 Cancer\n月亮星座\n狮子座 Leo');
    assert.equal(await ask('1990-04-15', '02:30', ''),
      '中国的时钟跳过了这个时间（由 UTC+08:00 拨快到 UTC+09:00）：请改选时区 UTC+08:00 或 UTC+09:00。');
    assert.equal(await ask('1990-09-16', '01:30', ''),
      '中国的时钟两次走过这个时间（先 UTC+09:00，后 UTC+08:00）：请改选时区 UTC+09:00 或 UTC+08:00。');
    assert.match(await ask('1990-09-16', '01:30', '+09:00'), /^太阳星座\n/);
    await page.context().close();
  });

  test('no input of any form ends in an uncaught error: each field given each hostile value, each button pressed', async () => {
    const page = await openPage(`${server.url}#2026-02-14`);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const hostile = ['', ' ', '0', '-1', '1.5', '1e3', '2030', '9'.repeat(400), 'NaN', 'abc', '<b>x</b>', '\u0007', 'a\u0085b',
      '\ud800', 'x'.repeat(300), '中'.repeat(150), '2300-12-31', '1900-01-30', '0001-01-01', '275760-09-13', '1990-04-15',
      '02:30', '24:00', '+08:00', 'Mars/Base', 'regularMonth', 'skipped'];
    const forms = {
      '#anniversary-form button[type="submit"]': ['anniversary-name', 'anniversary-year', 'anniversary-month', 'anniversary-day',
        'anniversary-from', 'anniversary-to', 'anniversary-leap-rule', 'anniversary-day30-rule', 'anniversary-eve-rule'],
      '#anniversary-ics': ['anniversary-name', 'anniversary-from', 'anniversary-to'],
      '#converter-form button': ['lunar-year', 'lunar-month', 'lunar-day'],
      '#horoscope-form button': ['birth-date', 'birth-time', 'birth-zone'],
      '#feeds-terms': ['feeds-year'],
      '#feeds-days-off': ['feeds-year'],
      // Fields that answer on their own change.
      '': ['date-picker', 'hour'],
    };
    page.on('download', (download) => download.cancel().catch(() => {}));
    for (const [button, fields] of Object.entries(forms)) {
      for (const id of fields) {
        const before = await page.evaluate((field) => document.getElementById(field).value, id);
        for (const value of hostile) {
          // As a script or an old browser may set it: past maxlength, min and max, and the input's type.
          await page.evaluate(([field, text]) => {
            const input = document.getElementById(field);
            if (input.tagName === 'SELECT') input.append(new Option(text, text));
            input.value = text;
            input.dispatchEvent(new Event('change', { bubbles: true }));
          }, [id, value]);
          if (button) await page.click(button);
        }
        await page.evaluate(([field, text]) => {
          const input = document.getElementById(field);
          input.value = text;
          input.dispatchEvent(new Event('change', { bubbles: true }));
        }, [id, before]);
      }
    }
    await page.evaluate(() => new Promise(requestAnimationFrame));
    assert.deepEqual(errors, []);
    await page.context().close();
    // The browser's warnings on the values set here that an input of the type cannot hold are this test's, not the page's.
    const own = (problem) => /^console warning: The specified value .* (cannot be parsed|does not conform)/s.test(problem);
    problems.splice(0, problems.length, ...problems.filter((problem) => !own(problem)));
  });

  test('loads nothing from outside and logs no error', () => {
    assert.deepEqual(problems, []);
  });
});

// axe-core's findings on the page as it stands, one line a rule and element.
async function axeFindings(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: AXE });
  const { violations } = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return violations.flatMap((rule) => rule.nodes.map((node) => `${rule.id} (${rule.impact}): ${node.target.join(' ')}`));
}

// Each form given a value it refuses, so that its error shows.
async function showFormErrors(page) {
  await page.fill('#lunar-month', '13');
  await page.click('#converter-form button');
  await page.fill('#anniversary-from', '2030');
  await page.fill('#anniversary-to', '2020');
  await page.click('#anniversary-form button[type="submit"]');
  await page.fill('#feeds-year', '2301');
  await page.click('#feeds-terms');
  await page.fill('#birth-date', '');
  await page.click('#horoscope-form button');
}

describe('accessibility', () => {
  test('axe-core finds no violation at phone and desktop widths, light and dark: the month, the forms in error, the year', async (t) => {
    const found = [];
    for (const viewport of [PHONE, WIDE]) {
      for (const scheme of ['light', 'dark']) {
        const page = await openPage(`${server.url}#2026-02-17`, viewport, undefined, scheme);
        const where = `${viewport.width}×${viewport.height} ${scheme}`;
        found.push(...(await axeFindings(page)).map((finding) => `${where}: ${finding}`));
        await showFormErrors(page);
        assert.equal(await page.locator('.answer.error').count(), 3, where);
        found.push(...(await axeFindings(page)).map((finding) => `${where}, forms in error: ${finding}`));
        await page.click('#show-year');
        found.push(...(await axeFindings(page)).map((finding) => `${where}, year: ${finding}`));
        await page.context().close();
      }
    }
    t.diagnostic(`axe-core violations: ${found.length}`);
    assert.deepEqual(found, []);
  });

  test('the next block of days off is counted down from today, by the library\'s blocks', async () => {
    for (const [now, said] of [
      ['2026-02-10T10:00:00+08:00', '距春节（2月15日起，9天）还有 5 天'],
      ['2026-02-17T10:00:00+08:00', '今天在春节假期中（2月23日止，共9天）'],
      ['2026-02-24T10:00:00+08:00', '距清明节（4月4日起，3天）还有 39 天'],
    ]) {
      const page = await openPage(server.url, DESKTOP, new Date(now));
      assert.equal(await page.locator('#next-holiday').textContent(), said, now);
      await page.context().close();
    }
  });

  test('the month is a grid of weeks; each day\'s name says its date, lunar date, festival or term, and 休 or 班', async () => {
    const page = await openPage(`${server.url}#2026-02-17`);
    const grid = page.getByRole('grid', { name: '2026年2月' });
    assert.equal(await grid.getByRole('row').count(), 1 + 4); // the weekdays' names, then 2026-02-01 .. 28 from a Sunday
    assert.deepEqual(await grid.getByRole('columnheader').evaluateAll((cells) => cells.map((cell) => cell.getAttribute('aria-label'))),
      ['星期日', '星期一', '星期二', '星期三', '星期四', '星期五', '星期六']);
    assert.equal(await grid.getByRole('gridcell').count(), 28);
    // The name as heard; the browser puts spaces between the cell's blocks, which a reader does not say.
    const spaced = (name) => new RegExp(`^${[...name.replace(/ /g, '')].join('\\s*')}$`);
    const names = [
      ['2026-02-17', '2026年2月17日 星期二，农历正月初一，春节，休：春节法定节假日'],
      ['2026-02-18', '2026年2月18日 星期三，农历正月初二，雨水，休：春节法定节假日'],
      ['2026-02-14', '2026年2月14日 星期六，农历腊月廿七，情人节，班：春节调休上班日'],
      ['2026-02-15', '2026年2月15日 星期日，农历腊月廿八，休：春节调休休息日'],
      ['2026-02-04', '2026年2月4日 星期三，农历腊月十七，立春'],
      ['2026-02-10', '2026年2月10日 星期二，农历腊月廿三，小年'],
      ['2026-02-11', '2026年2月11日 星期三，农历腊月廿四'],
    ];
    for (const [date, name] of names) {
      assert.equal(await grid.getByRole('gridcell').getByRole('button', { name: spaced(name) }).getAttribute('data-date'), date, name);
    }
    assert.equal(await page.locator('[role="gridcell"][aria-selected="true"] .day').getAttribute('data-date'), '2026-02-17');
    await page.context().close();
  });

  test('keyboard: Tab reaches the chosen day alone of the grid, with a visible focus; arrows, Home and End move it', async () => {
    const page = await openPage(`${server.url}#2026-02-18`);
    const focused = () => page.evaluate(() => document.activeElement.dataset.date ?? document.activeElement.id);
    let presses = 0;
    while (!(await page.evaluate(() => document.activeElement.classList.contains('day'))) && presses++ < 12) {
      await page.keyboard.press('Tab');
    }
    assert.equal(await focused(), '2026-02-18');
    assert.equal(await page.locator('#grid [tabindex="0"]').count(), 1);
    const outline = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return [style.outlineStyle, parseFloat(style.outlineWidth)];
    });
    assert.equal(outline[0], 'solid');
    assert.ok(outline[1] >= 2, `an outline of ${outline[1]} px`);
    for (const [key, date] of [['Home', '2026-02-15'], ['End', '2026-02-21'], ['ArrowRight', '2026-02-22'], ['Home', '2026-02-22'],
      ['ArrowUp', '2026-02-15'], ['End', '2026-02-21']]) {
      await page.keyboard.press(key);
      assert.equal(await focused(), date, `after ${key}`);
      assert.equal(await page.locator('#grid [tabindex="0"]').getAttribute('data-date'), date, `after ${key}`);
    }
    // Out of the grid, Tab goes on to the next control; every button and field is reachable.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => Boolean(document.activeElement.closest('#grid'))), false);
    const reachable = new Set();
    for (let press = 0; press < 60; press++) {
      await page.keyboard.press('Tab');
      reachable.add(await page.evaluate(() => document.activeElement.id || document.activeElement.className));
    }
    for (const id of ['hour', 'birth-date', 'birth-zone', 'lunar-leap', 'anniversary-name', 'anniversary-eve-rule', 'anniversary-ics',
      'feeds-days-off', 'previous-year', 'date-picker']) {
      assert.ok(reachable.has(id), `Tab never reaches #${id}: ${[...reachable].join(' ')}`);
    }
    await page.context().close();
  });
  test('text at twice its size: no day\'s text cut or hidden, no page wider than the screen', async () => {
    for (const viewport of [PHONE, WIDE]) {
      const page = await openPage(`${server.url}#2026-10-01`, viewport);
      // As the browser's text size setting does: every size in rem doubled.
      await page.addStyleTag({ content: 'html { font-size: 200%; }' });
      const looks = await page.evaluate(() => ({
        width: document.documentElement.scrollWidth,
        cut: [...document.querySelectorAll('#grid .day :is(.number, .cell-text, .cell-term, .badge)')]
          .filter((text) => text.scrollWidth > text.clientWidth + 1).map((text) => text.textContent),
        clipped: [...document.querySelectorAll('#grid .day')].filter((day) => day.scrollHeight > day.clientHeight + 1).map((day) => day.dataset.date),
      }));
      assert.deepEqual(looks, { width: viewport.width, cut: [], clipped: [] }, `at ${viewport.width} px`);
      await page.context().close();
    }
  });
});

describe('layout', () => {
  test('wide: the month beside the day, the tools under the month, no list that scrolls on its own; phones: lunar text of 12 px', async () => {
    const page = await openPage(`${server.url}#2026-02-17`, WIDE);
    const box = (selector) => page.locator(selector).boundingBox();
    const [month, side, tools] = [await box('.month'), await box('.side'), await box('.tools')];
    assert.ok(side.x >= month.x + month.width && Math.abs(side.y - month.y) < 2, `the day's column beside the month: ${JSON.stringify([month, side])}`);
    assert.ok(tools.y < month.y + month.height + 40 && tools.y < side.y + side.height, 'the tools start under the month, not under the longer column');
    assert.ok(month.width >= WIDE.width * 0.55, `the month is ${month.width} px wide`);
    assert.equal(await page.locator('#anniversary-days').evaluate((list) => getComputedStyle(list).overflowY), 'visible');
    await page.context().close();
    const phone = await openPage(`${server.url}#2026-02-17`, PHONE);
    const sizes = await phone.locator('#grid .cell-text').evaluateAll((texts) => texts.map((text) => parseFloat(getComputedStyle(text).fontSize)));
    assert.ok(Math.min(...sizes) >= 12, `lunar text of ${Math.min(...sizes)} px on a phone`);
    await phone.context().close();
  });

  test('year view screenshots at desktop and phone width', async () => {
    mkdirSync(SCREENSHOTS, { recursive: true });
    for (const [name, viewport] of [['year-wide', WIDE], ['year-phone', PHONE]]) {
      const page = await openPage(`${server.url}#2026-02-17`, viewport, new Date(2006, 9, 6, 12));
      await page.click('#show-year');
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(width <= viewport.width, `${name}: the page is ${width} px wide`);
      await page.screenshot({ path: new URL(`${name}.png`, SCREENSHOTS).pathname, fullPage: true });
      await page.context().close();
    }
  });
});

describe('the year and print', () => {
  test('the year view: twelve months with 休 and 班, the year\'s days off by holiday, a month\'s name opens it', async () => {
    const page = await openPage(`${server.url}#2026-02-17`);
    await page.click('#show-year');
    assert.equal(await page.locator('#year-title').textContent(), '2026年');
    assert.equal(await page.locator('#grid').isVisible(), false);
    const tables = page.locator('#year-months table');
    assert.equal(await tables.count(), 12);
    const february = page.getByRole('table', { name: /^2026年\s*2月$/ });
    assert.equal(await february.locator('td.off').count(), 9); // 02-15 .. 23
    assert.deepEqual(await february.locator('td.workday .number').allTextContents(), ['14', '28']);
    assert.deepEqual(await page.locator('#holiday-list li').allInnerTexts(), [
      '元旦 1月1日—3日 休，1月4日 班', '春节 2月15日—23日 休，2月14日、28日 班', '清明节 4月4日—6日 休',
      '劳动节 5月1日—5日 休，5月9日 班', '端午节 6月19日—21日 休', '中秋节 9月25日—27日 休',
      '国庆节 10月1日—7日 休，9月20日、10月10日 班']);
    assert.match(await page.locator('#holiday-notice').textContent(), /^据《国务院办公厅关于2026年部分节假日安排的通知》$/);
    await page.click('#year-next');
    assert.equal(await page.locator('#year-title').textContent(), '2027年');
    await page.getByRole('button', { name: /^2027年\s*10月$/ }).click();
    assert.equal(await monthTitle(page), '2027年10月');
    assert.equal(await page.locator('.day.selected').getAttribute('data-date'), '2027-10-17');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'show-year');
    await page.context().close();
  });

  // A PDF of the page as Chromium prints it on A4, with its pages' count, its
  // text and each page drawn as web/screenshots/NAME-N.png.
  async function printed(page, name, landscape) {
    const folder = mkdtempSync(join(tmpdir(), 'calendar-print-'));
    try {
      const pdf = join(folder, 'page.pdf');
      writeFileSync(pdf, await page.pdf({ format: 'A4', landscape, printBackground: true }));
      const pages = Number(/^Pages:\s+(\d+)$/m.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))[1]);
      const text = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, '');
      // Each page's text laid out as printed, so that a month's name stands on a line of its own.
      const layouts = Array.from({ length: pages }, (_, i) => execFileSync('pdftotext',
        ['-layout', '-f', String(i + 1), '-l', String(i + 1), pdf, '-'], { encoding: 'utf8' }));
      execFileSync('pdftoppm', ['-r', '110', '-png', pdf, new URL(name, SCREENSHOTS).pathname]);
      return { pages, text, layouts };
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  }

  test('a month prints on one A4 page, portrait or landscape: lunar text, terms, festivals, 休 and 班, the year\'s days off', async () => {
    mkdirSync(SCREENSHOTS, { recursive: true });
    const page = await openPage(`${server.url}#2026-02-17`, DESKTOP, undefined, 'dark');
    for (const landscape of [false, true]) {
      const { pages, text } = await printed(page, `print-month-${landscape ? 'landscape' : 'portrait'}`, landscape);
      assert.equal(pages, 1, `landscape ${landscape}`);
      for (const words of ['2026年2月', '农历乙巳蛇年/丙午马年', '春节', '雨水', '立春', '除夕', '小年', '情人节', '廿四', '初五',
        '2026年放假安排', '春节2月15日—23日休，2月14日、28日班']) {
        assert.ok(text.includes(words), `landscape ${landscape}: the page lacks ${words}: ${text}`);
      }
      // The legend's 休 放假 班 调休上班 has two of each.
      assert.equal(text.match(/休/g).length, 9 + 2 + 7, 'a 休 a day off, in the legend and in each line of the days off');
      assert.equal(text.match(/班/g).length, 2 + 2 + 4, 'a 班 a make-up day, in the legend and in the lines of 元旦, 春节, 劳动节, 国庆节');
      assert.ok(!text.includes('星座') && !text.includes('农历转公历'), 'the forms stay off paper');
    }
    await page.context().close();
  });

  test('a year prints on two A4 pages or fewer, portrait or landscape, each month whole', async () => {
    const page = await openPage(`${server.url}#2026-02-17`);
    await page.click('#show-year');
    for (const landscape of [false, true]) {
      const { pages, text, layouts } = await printed(page, `print-year-${landscape ? 'landscape' : 'portrait'}`, landscape);
      assert.ok(pages <= 2, `${pages} pages, landscape ${landscape}`);
      for (const words of ['2026年', '春节', '立春', '中秋节', '国庆节', '冬至', '2026年放假安排', '国庆节10月1日—7日休']) {
        assert.ok(text.includes(words), `landscape ${landscape}: the year lacks ${words}`);
      }
      // Six months a page, none cut between two.
      const months = layouts.map((layout) => [...layout.matchAll(/(?<=^|\s)(\d+)月(?=\s)/gm)].map((match) => Number(match[1])).sort((a, b) => a - b));
      assert.deepEqual(months, [[1, 2, 3, 4, 5, 6], [7, 8, 9, 10, 11, 12]], `landscape ${landscape}`);
    }
    await page.context().close();
  });
});

describe('installed and offline', () => {
  test('a manifest names the app, its start and its icon, all served here', async () => {
    const page = await openPage(server.url);
    const address = await page.locator('link[rel="manifest"]').evaluate((link) => link.href);
    const response = await page.request.get(address);
    assert.equal(response.headers()['content-type'], 'application/manifest+json');
    const manifest = await response.json();
    assert.equal(manifest.display, 'standalone');
    assert.equal(new URL(manifest.start_url, address).href, server.url);
    for (const icon of manifest.icons) {
      const file = await page.request.get(new URL(icon.src, address).href);
      assert.equal(file.status(), 200, icon.src);
      assert.equal(file.headers()['content-type'], icon.type);
    }
    await page.context().close();
  });

  test('after one visit the month shows with no network, and a new version served is shown when online', async () => {
    const page = await openPage(`${server.url}#2026-02-17`);
    const ready = () => Promise.race([navigator.serviceWorker.ready.then(() => true), new Promise((done) => setTimeout(done, 10000, false))]);
    assert.equal(await page.evaluate(ready), true, 'no service worker after 10 s');
    await page.context().setOffline(true);
    for (const date of ['2026-02-17', '2006-10-06']) {
      await page.goto(`${server.url}#${date}`);
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal(await page.locator('.day.selected').getAttribute('data-date'), date, 'offline');
    }
    assert.equal(await cellText(page, '2006-10-06'), '中秋节');
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    // Online again: each file comes from the server first, so an edited page shows at the next load.
    await page.context().setOffline(false);
    await page.context().route('**/page/page.css', (route) => route.fulfill({ contentType: 'text/css', body: 'h1 { color: rgb(1, 2, 3); }' }));
    const served = await page.evaluate(async () => (await (await fetch('page.css')).text()).slice(0, 40));
    assert.equal(served, 'h1 { color: rgb(1, 2, 3); }');
    await page.context().close();
  });
});

describe('speed', () => {
  test('first month rendered after navigation (reported)', async (t) => {
    const times = [];
    for (let load = 0; load < 5; load++) {
      const page = await openPage(`${server.url}#2006-10-06`);
      times.push(await page.evaluate(() => performance.getEntriesByName('first-month-rendered')[0].startTime));
      await page.context().close();
    }
    times.sort((a, b) => a - b);
    t.diagnostic(`first month rendered ${times[2].toFixed(0)} ms after navigation (median of 5 loads; ${times.map((x) => x.toFixed(0)).join(', ')})`);
  });
});
