// Time of one day answer with its texts as JavaScript strings, over every
// served date in date order and shuffled, and the bare call into the module
// beside it: the true calendar's day (1900-01-31 .. 2300-12-31) and the
// classic answer (to 2050-12-31). Prints the median of five runs in
// microseconds per call. Usage: node web/bench/day_answers.bench.mjs
// (web/bench/run.sh runs it with the native figure beside it).
import { createCalendar } from '../package/calendar.js';

const RUNS = 5;

function datesBetween(firstYear, lastYear) {
  const dates = [];
  const first = Date.UTC(firstYear, 0, 31), last = Date.UTC(lastYear, 11, 31);
  for (let t = first; t <= last; t += 86400000) {
    const date = new Date(t);
    dates.push([date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate()]);
  }
  return dates;
}

function shuffled(items) {
  const copy = items.slice();
  let seed = 12345;
  for (let i = copy.length - 1; i > 0; i--) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const j = seed % (i + 1);
    [copy[i], copy[j]] = [copy[j], copy[i]];
  }
  return copy;
}

function medianMicroseconds(dates, call) {
  const times = [];
  let sink = 0;
  for (let run = 0; run < RUNS + 1; run++) {
    const started = process.hrtime.bigint();
    for (const [y, m, d] of dates) sink += call(y, m, d) ? 1 : 0;
    const seconds = Number(process.hrtime.bigint() - started) / 1e9;
    if (run > 0) times.push((seconds / dates.length) * 1e6); // the first run warms up
  }
  if (sink === 0) throw new Error('no answers');
  times.sort((a, b) => a - b);
  return times[Math.floor(RUNS / 2)];
}

const calendar = await createCalendar();
const trueDates = datesBetween(1900, 2300);
const classicDates = datesBetween(1900, 2050);
const rows = [
  ['day, 1900..2300 in date order', medianMicroseconds(trueDates, (y, m, d) => calendar.day(y, m, d))],
  ['day, 1900..2300 shuffled', medianMicroseconds(shuffled(trueDates), (y, m, d) => calendar.day(y, m, d))],
  ['day with the hour, shuffled', medianMicroseconds(shuffled(trueDates), (y, m, d) => calendar.day(y, m, d, 12))],
  ['trueDay export alone (no texts read)', medianMicroseconds(trueDates, (y, m, d) => calendar.exports.trueDay(y, m, d, -1) === 0)],
  ['classicDay, 1900..2050 in date order', medianMicroseconds(classicDates, (y, m, d) => calendar.classicDay(y, m, d))],
  ['classicDay, 1900..2050 shuffled', medianMicroseconds(shuffled(classicDates), (y, m, d) => calendar.classicDay(y, m, d))],
  ['calendarDay export alone (no texts read)', medianMicroseconds(classicDates, (y, m, d) => calendar.exports.calendarDay(y, m, d))],
  ['horoscope, 1900..2050 at 12:00', medianMicroseconds(classicDates, (y, m, d) => calendar.horoscope(y, m, d, 12, 0))],
];
console.log(`Node ${process.version}, median of ${RUNS} runs`);
for (const [name, microseconds] of rows) console.log(`${name.padEnd(44)} ${microseconds.toFixed(3)} µs/call`);
