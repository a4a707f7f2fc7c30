// The costs that grow with a caller's input, for the wrappers named (default:
// the package's): the time to write a calendar file whose description has
// 100,000 and 400,000 CJK characters (folded at 75 octets), and the heap
// and the process's resident memory after horoscopes read in 20,000
// spellings of one time zone (asia/shanghai, aSia/shanghai, PRC,
// asia/chongqing, …: Intl keeps a formatter's data outside the heap). Usage:
//   node --expose-gc web/bench/ics_and_zones.bench.mjs [WRAPPER.js ...]
// Each wrapper needs its calendar.wasm beside it (such as an older build's copy).
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const wrappers = process.argv.length > 2 ? process.argv.slice(2) : [new URL('../package/calendar.js', import.meta.url).pathname];
const memoryMb = () => {
  globalThis.gc?.();
  return process.memoryUsage().rss / 1e6;
};
const ALIASES = ['Asia/Shanghai', 'Asia/Chongqing', 'Asia/Chungking', 'Asia/Harbin', 'PRC'];

// The n-th spelling of a zone's name: its letters in upper or lower case by the bits of n.
function spelling(name, n) {
  let bit = 0;
  return [...name].map((c) => (/[a-z]/i.test(c) ? ((n >> bit++) & 1 ? c.toUpperCase() : c.toLowerCase()) : c)).join('');
}

for (const wrapper of wrappers) {
  const pkg = await import(pathToFileURL(resolve(wrapper)).href);
  const calendar = await pkg.createCalendar();
  const stamp = new Date(0);
  for (const count of [100000, 400000]) {
    const description = '中'.repeat(count);
    const start = performance.now();
    const text = pkg.icsCalendar({ name: 'x', stamp, events: [{ uid: 'a', summary: 's', date: { year: 2026, month: 1, day: 1 }, description }] });
    console.log(`${wrapper}: a description of ${count} CJK characters written in ${(performance.now() - start).toFixed(0)} ms (${text.length} units)`);
  }
  const spellings = new Set();
  for (const alias of ALIASES) for (let n = 0; n < 8192 && spellings.size < 20000; n++) spellings.add(spelling(alias, n));
  const before = memoryMb();
  const start = performance.now();
  for (const zone of spellings) calendar.horoscope(2026, 1, 1, 12, 0, zone);
  console.log(`${wrapper}: ${spellings.size} spellings of Asia/Shanghai: resident ${before.toFixed(0)} → ${memoryMb().toFixed(0)} MB, ` +
    `${(performance.now() - start).toFixed(0)} ms`);
}
