// Writes tests/fixtures/true_signs.txt: the true sun and moon signs of 1,000
// random births of 1900-01-31 .. 2300-12-31 and of the minutes around every
// sign ingress of 2026 (Beijing time), by the tables' astronomy
// (true_signs_native.cpp: the Sun of ERFA, the Moon of the complete ELP
// 2000-82B); quorcal's true signs, from the library's Moon, must agree on the
// births it serves.
//   node web/tests/make_true_signs.mjs BUILD_DIR   (a native build with quorcal and calendar_astronomy)
// Needs g++, liberfa-dev, libnova-dev and calendar.wasm (web/build.sh), which finds the 2026 ingresses.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../', import.meta.url));
const build = process.argv[2];
if (!build) throw new Error('usage: node web/tests/make_true_signs.mjs BUILD_DIR');
const native = join(build, 'true_signs_native');
execFileSync('g++', ['-std=c++17', '-O2', `-I${root}calendar`, `-I${root}astronomy`, `${root}web/tests/true_signs_native.cpp`,
  join(build, 'astronomy/libcalendar_astronomy.a'), join(build, 'libCalendar.a'), '-lerfa', '-lnova', '-lm', '-o', native]);

const pad = (n, width = 2) => String(n).padStart(width, '0');
const births = [];
let seed = 20261214;
const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
const first = Date.UTC(1900, 0, 31), last = Date.UTC(2300, 11, 31, 23, 59);
for (let i = 0; i < 1000; i++) births.push(new Date(first + Math.floor(random() * ((last - first) / 60000 + 1)) * 60000));

// 2026's ingresses by the module, each with the minute before it.
const { instance } = await WebAssembly.instantiate(readFileSync(`${root}web/package/calendar.wasm`), {
  wasi_snapshot_preview1: { proc_exit() {} },
});
instance.exports._initialize();
const beijing = 8 * 3600000;
let previous = null;
for (let t = Date.UTC(2026, 0, 1) - beijing; t < Date.UTC(2027, 0, 1) - beijing; t += 60000) {
  const signs = instance.exports.trueSigns(t / 1000);
  if (previous !== null && signs !== previous) births.push(new Date(t - 60000 + beijing - beijing), new Date(t));
  previous = signs;
}
// As Beijing clock times.
const clock = births.map((instant) => new Date(instant.getTime() + beijing));
const input = clock.map((c) => `${c.getUTCFullYear()} ${c.getUTCMonth() + 1} ${c.getUTCDate()} ${c.getUTCHours()} ${c.getUTCMinutes()}`);
const answers = execFileSync(native, { input: input.join('\n') + '\n', encoding: 'utf8' }).trim().split('\n');

const english = ['Aries', 'Taurus', 'Gemini', 'Cancer', 'Leo', 'Virgo', 'Libra', 'Scorpio', 'Sagittarius', 'Capricorn',
  'Aquarius', 'Pisces'];
const quorcal = join(build, 'cli/quorcal');
const lines = [];
let checked = 0;
clock.forEach((c, i) => {
  const date = `${pad(c.getUTCFullYear(), 4)}-${pad(c.getUTCMonth() + 1)}-${pad(c.getUTCDate())}`;
  const time = `${pad(c.getUTCHours())}:${pad(c.getUTCMinutes())}`;
  const [sun, moon] = answers[i].split(' ').map(Number);
  if (c.getUTCFullYear() <= 2050 && date >= '1900-01-31') {
    const json = JSON.parse(execFileSync(quorcal, ['--json', 'horoscope', '--zone', '+08:00', date, time], { encoding: 'utf8' }));
    if (json.sunSignEn !== english[sun] || json.moonSignEn !== english[moon]) {
      throw new Error(`${date} ${time}: quorcal ${json.sunSignEn}/${json.moonSignEn}, native ${english[sun]}/${english[moon]}`);
    }
    checked++;
  }
  lines.push(`${date} ${time} ${sun} ${moon}`);
});
writeFileSync(`${root}tests/fixtures/true_signs.txt`, [
  '# The true sun and moon signs (0 = Aries .. 11 = Pisces) of births on Beijing time (UTC+8): 1,000 random births of',
  '# 1900-01-31 .. 2300-12-31, then the minute before and the minute of every sign ingress of 2026. Written by',
  `# web/tests/make_true_signs.mjs: the Sun of ERFA, the Moon of the complete ELP 2000-82B (quorcal agreed on the`,
  `# ${checked} births to 2050 it serves).`,
  '# date time sun moon',
  ...lines, ''].join('\n'));
console.log(`${lines.length} births, ${checked} checked against quorcal`);
