// Time of one day answer with its texts as JavaScript strings, over every
// served date in date order and shuffled, and the bare call into the module
// beside it: the true calendar's day (1900-01-31 .. 2300-12-31) and the
// classic answer (to 2050-12-31). Prints the median of five runs in
// microseconds per call. Usage: node web/bench/day_answers.bench.mjs
// [WRAPPER.js ...] (web/bench/run.sh runs it with the native figure beside
// it). Given several wrappers, each with its calendar.wasm beside it (such as
// an older build's copy), times them side by side in this one run, their runs
// taking turns.
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const RUNS = 5;

// The dates as year, month, day triples in one array, as the native
// benchmark holds them, so that a shuffled order costs no scattered reads of
// the dates themselves.
function datesBetween(firstYear, lastYear) {
  const dates = [];
  const first = Date.UTC(firstYear, 0, 31), last = Date.UTC(lastYear, 11, 31);
  for (let t = first; t <= last; t += 86400000) {
    const date = new Date(t);
    dates.push(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate());
  }
  return Int32Array.from(dates);
}

function shuffled(dates) {
  const copy = dates.slice();
  let seed = 12345;
  for (let i = copy.length / 3 - 1; i > 0; i--) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const j = seed % (i + 1);
    for (let k = 0; k < 3; k++) [copy[3 * i + k], copy[3 * j + k]] = [copy[3 * j + k], copy[3 * i + k]];
  }
  return copy;
}

function firstDays(dates) {
  return Int32Array.from(dates.filter((_, i) => i % 3 === 2 ? dates[i] === 1 : dates[i - (i % 3) + 2] === 1));
}

// The median time of each call over the dates. The runs of the calls take
// turns (a run of each, then the next run of each), so that a change in the
// machine's load falls on all of them alike.
function medianMicroseconds(dates, calls) {
  const times = calls.map(() => []);
  let sink = 0;
  const count = dates.length / 3;
  for (let run = 0; run < RUNS + 1; run++) {
    calls.forEach((call, n) => {
      const started = process.hrtime.bigint();
      for (let i = 0; i < dates.length; i += 3) sink += call(dates[i], dates[i + 1], dates[i + 2]) ? 1 : 0;
      const seconds = Number(process.hrtime.bigint() - started) / 1e9;
      if (run > 0) times[n].push((seconds / count) * 1e6); // the first run warms up
    });
  }
  if (sink === 0) throw new Error('no answers');
  return times.map((list) => list.sort((a, b) => a - b)[Math.floor(RUNS / 2)]);
}

const trueDates = datesBetween(1900, 2300);
const classicDates = datesBetween(1900, 2050);
const wrappers = process.argv.length > 2 ? process.argv.slice(2).map((path) => pathToFileURL(resolve(path)))
  : [new URL('../package/calendar.js', import.meta.url)];

const calendars = [];
for (const wrapper of wrappers) {
  const { createCalendar } = await import(wrapper.href);
  // The module's bare exports, instantiated apart from the wrapper.
  const { instance } = await WebAssembly.instantiate(await readFile(new URL('calendar.wasm', wrapper)), {
    wasi_snapshot_preview1: { proc_exit() {} },
  });
  instance.exports._initialize();
  calendars.push({ wrapper, calendar: await createCalendar(), module: instance.exports });
}
// What day() asks of the module, without reading the answer: the whole day's
// answer in one call (trueDayAnswer), or what an older module had instead:
// the report with its kind, marks and uncertainty (trueDayReport), or the
// four calls of a still older wrapper.
function moduleDay(module) {
  if (module.trueDayAnswer) return (y, m, d) => module.trueDayAnswer(y, m, d, -1, 0) === 0;
  if (module.trueDayReport) return (y, m, d) => module.trueDayReport(y, m, d, -1, 0) === 0;
  return (y, m, d) => (module.trueDay(y, m, d, -1) | module.dayKind(y, m, d, 0) | module.dayMarks(y, m, d) |
    module.dayUncertainty(y, m, d)) === 0;
}

const shuffledTrue = shuffled(trueDates), shuffledClassic = shuffled(classicDates), months = firstDays(trueDates);
const rows = [
  ['day, 1900..2300 in date order', trueDates, ({ calendar }) => (y, m, d) => calendar.day(y, m, d)],
  ['day, 1900..2300 shuffled', shuffledTrue, ({ calendar }) => (y, m, d) => calendar.day(y, m, d)],
  ['day with the hour, shuffled', shuffledTrue, ({ calendar }) => (y, m, d) => calendar.day(y, m, d, 12)],
  ['the module\'s calls of a day, date order', trueDates, ({ module }) => moduleDay(module)],
  ['the module\'s calls of a day, shuffled', shuffledTrue, ({ module }) => moduleDay(module)],
  ['classicDay, 1900..2050 in date order', classicDates, ({ calendar }) => (y, m, d) => calendar.classicDay(y, m, d)],
  ['classicDay, 1900..2050 shuffled', shuffledClassic, ({ calendar }) => (y, m, d) => calendar.classicDay(y, m, d)],
  ['calendarDay export alone (no texts read)', classicDates, ({ module }) => (y, m, d) => module.calendarDay(y, m, d)],
  ['month, 1900..2300 (per month)', months, ({ calendar }) => (y, m) => calendar.month(y, m)],
];
console.log(`Node ${process.version}, median of ${RUNS} runs, µs per call`);
console.log(''.padEnd(44) + calendars.map((_, n) => `  wrapper ${n + 1}`).join(''));
for (const [name, dates, call] of rows) {
  const times = medianMicroseconds(dates, calendars.map(call));
  console.log(name.padEnd(44) + times.map((t) => t.toFixed(3).padStart(11)).join(''));
}
calendars.forEach(({ wrapper }, n) => console.log(`wrapper ${n + 1}: ${wrapper.pathname}`));
