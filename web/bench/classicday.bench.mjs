// Time of one day answer with its texts as JavaScript strings, over every
// served date (1900-01-31 .. 2050-12-31) in date order and shuffled, and the
// bare call into the module beside it. Prints the median of five runs in
// microseconds per call. Usage: node web/bench/classicday.bench.mjs
import { createCalendar } from '../package/calendar.js';

const RUNS = 5;

function servedDates() {
  const dates = [];
  for (let t = Date.UTC(1900, 0, 31); t <= Date.UTC(2050, 11, 31); t += 86400000) {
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
const dates = servedDates();
const rows = [
  ['classicDay, all dates in date order', medianMicroseconds(dates, (y, m, d) => calendar.classicDay(y, m, d))],
  ['classicDay, all dates shuffled', medianMicroseconds(shuffled(dates), (y, m, d) => calendar.classicDay(y, m, d))],
  ['calendarDay export alone (no texts read)', medianMicroseconds(dates, (y, m, d) => calendar.exports.calendarDay(y, m, d))],
  ['horoscope, all dates at 12:00', medianMicroseconds(dates, (y, m, d) => calendar.horoscope(y, m, d, 12, 0))],
];
console.log(`${dates.length} dates, Node ${process.version}, median of ${RUNS} runs`);
for (const [name, microseconds] of rows) console.log(`${name.padEnd(44)} ${microseconds.toFixed(3)} µs/call`);
