// Time of the working-day answers in JavaScript against the library's C
// calls over the same inputs, in one run: a date plus N working days
// (|N| ≤ 260), the counts between any two dates, a day's holiday block (half
// the days in the first week of October). Prints the fastest of five runs in
// nanoseconds per call (a shared machine's load only ever slows a run) and
// the ratio to native, whose program runs before and after the JavaScript,
// the faster of the two taken. Usage: node
// web/bench/working_days.bench.mjs [NATIVE] [WRAPPER.js ...]: NATIVE is
// web/bench/working_days_native.c built (web/bench/run.sh builds it and
// passes it); several wrappers, each with its calendar.wasm beside it, are
// timed side by side, their runs taking turns.
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const RUNS = 5, INPUTS = 100000;

// The generator working_days_native.c shares: 31 bits of a 32-bit LCG.
let seed = 20260215;
const next = (below) => {
  seed = (Math.imul(seed, 1103515245) + 12345) & 0x7fffffff;
  return seed % below;
};
const anyDate = () => {
  const year = 1950 + next(350), month = 1 + next(12), day = 1 + next(28);
  return { year, month, day };
};
const before = (a, b) => a.year !== b.year ? a.year < b.year : a.month !== b.month ? a.month < b.month : a.day < b.day;

const adds = Array.from({ length: INPUTS }, () => {
  const date = anyDate();
  return [date, next(521) - 260];
});
const ranges = Array.from({ length: INPUTS }, () => {
  const a = anyDate(), b = anyDate();
  return before(b, a) ? [b, a] : [a, b];
});
const blockDays = Array.from({ length: INPUTS }, (_, i) => {
  if (i % 2 === 0) {
    const year = 1950 + next(350), day = 1 + next(8);
    return { year, month: 10, day };
  }
  return anyDate();
});

const [native, ...wrapperPaths] = process.argv.slice(2);
const wrappers = wrapperPaths.length > 0 ? wrapperPaths.map((path) => pathToFileURL(resolve(path)))
  : [new URL('../package/calendar.js', import.meta.url)];
const calendars = [];
for (const wrapper of wrappers) {
  const { createCalendar } = await import(wrapper.href);
  calendars.push(await createCalendar());
}

const rows = [
  ['addWorkingDays', (calendar) => {
    let sink = 0;
    for (const [d, count] of adds) sink += calendar.addWorkingDays(d.year, d.month, d.day, count)?.day ?? 0;
    return sink;
  }],
  ['countDays', (calendar) => {
    let sink = 0;
    for (const [first, last] of ranges) sink += calendar.countDays(first, last).workingDays;
    return sink;
  }],
  ['holidayBlock', (calendar) => {
    let sink = 0;
    for (const d of blockDays) sink += calendar.holidayBlock(d.year, d.month, d.day)?.length ?? 0;
    return sink;
  }],
];

const nativeRun = () => native ? Object.fromEntries(execFileSync(native, { encoding: 'utf8' }).trim().split('\n')
  .map((line) => line.split(' ')).map(([name, ns]) => [name, Number(ns)])) : {};
const nativeBefore = nativeRun();
const results = [];
for (const [name, run] of rows) {
  const times = calendars.map(() => []);
  for (let round = 0; round <= RUNS; round++) {
    calendars.forEach((calendar, n) => {
      const started = process.hrtime.bigint();
      if (run(calendar) === 0) throw new Error(`${name}: no answers`);
      const ns = Number(process.hrtime.bigint() - started) / INPUTS;
      if (round > 0) times[n].push(ns); // the first round warms up
    });
  }
  results.push([name, times.map((list) => Math.min(...list))]);
}
const nativeAfter = nativeRun();
console.log(`Node ${process.version}, the fastest of ${RUNS} runs of ${INPUTS} calls, ns per call`);
console.log('call'.padEnd(16) + '    native' + calendars.map((_, n) => `   wrapper ${n + 1}    ratio`).join(''));
for (const [name, fastest] of results) {
  const base = native ? Math.min(nativeBefore[name], nativeAfter[name]) : undefined;
  console.log(name.padEnd(16) + (base === undefined ? '         -' : base.toFixed(1).padStart(10)) +
    fastest.map((t) => t.toFixed(1).padStart(12) + (base ? `${(t / base).toFixed(2)}×`.padStart(9) : '        -')).join(''));
}
wrappers.forEach((wrapper, n) => console.log(`wrapper ${n + 1}: ${wrapper.pathname}`));
