// The JavaScript the documents show, run against the package as a user gets
// it (`npm pack` of web/package, installed into a scratch folder): every ```js
// block of README.md and web/package/README.md is a module that must run to
// its end, and a statement whose comment quotes its value (a string, number,
// true, false, null, or an object or array written as JavaScript) must give
// that value; one that says `CalendarError 'kind'` must throw it. tests/docs/run_docs.py runs the C and C++ blocks and lists
// these as run here.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));
const DOCUMENTS = ['README.md', 'web/package/README.md'];
// What a block may take as given: a schedule's text, as a page would read it.
const GIVEN = `const textOfNotices = ${JSON.stringify(readFileSync(join(ROOT, 'calendar/holidays/notices.txt'), 'utf8'))};\n`;

let scratch;

function npm(args, cwd) {
  return execFileSync('npm', [...args, '--no-audit', '--no-fund', '--loglevel=error'], { cwd, encoding: 'utf8' });
}

// The ```js blocks of a Markdown document, with the line of each fence.
function jsBlocks(document) {
  const lines = readFileSync(join(ROOT, document), 'utf8').split('\n');
  const blocks = [];
  for (let i = 0; i < lines.length; ++i) {
    if (lines[i].trim() !== '```js') continue;
    const end = lines.findIndex((line, at) => at > i && line.trim() === '```');
    blocks.push({ where: `${document}:${i + 1}`, firstLine: i + 2, lines: lines.slice(i + 1, end) });
    i = end;
  }
  return blocks;
}

// The value a comment quotes, when it is written as JavaScript: the whole
// comment, else its start up to a ';' or ' (' that begins the prose after it.
function quotedValue(comment) {
  const candidates = [comment, comment.split(/;\s|,\s(?=[a-z])|\s\(|:\s(?=[a-z])/)[0]];
  for (const text of candidates) {
    if (!/^(['"[{\d-]|true\b|false\b|null\b)/.test(text.trim())) continue;
    try {
      return { value: new Function(`return (${text});`)() };
    } catch {
      // prose, or a value shown the way a console prints it (Date 2023-…)
    }
  }
  return undefined;
}

// The block as a module: each top-level statement `EXPR; // VALUE` becomes a
// check of EXPR against VALUE.
function moduleOf(block) {
  const checks = [];
  const body = block.lines.map((line, index) => {
    const found = /^([A-Za-z_$][^;]*);\s*\/\/\s*(.+)$/.exec(line);
    if (!found || /^(const|let|var|import|await)\b/.test(found[1])) return line;
    const refused = /^CalendarError '(\w+)'/.exec(found[2]);
    if (refused) {
      checks.push(block.firstLine + index);
      return `__refuses(() => ${found[1]}, ${JSON.stringify(refused[1])}, ${block.firstLine + index});`;
    }
    const quoted = quotedValue(found[2].trim());
    if (quoted === undefined) return line;
    checks.push(block.firstLine + index);
    return `__check(${found[1]}, ${JSON.stringify(found[2].trim())}, ${block.firstLine + index});`;
  });
  const helper = [
    "import { deepEqual as __deepEqual } from 'node:assert/strict';",
    'function __check(value, quoted, line) {',
    `  const expected = (${quotedValue.toString()})(quoted).value;`,
    '  const shown = (v) => JSON.parse(JSON.stringify(v));',
    `  try { __deepEqual(shown(value), shown(expected)); } catch (error) {`,
    `    throw new Error(${JSON.stringify(block.where)} + ' line ' + line + ': the document says ' + quoted + ', the package gives ' + JSON.stringify(value));`,
    '  }',
    '}',
    'function __refuses(call, kind, line) {',
    '  try { call(); } catch (error) {',
    "    if (error?.name === 'CalendarError' && error.kind === kind) return;",
    `    throw new Error(${JSON.stringify(block.where)} + ' line ' + line + ': throws ' + error + ', not a CalendarError ' + kind);`,
    '  }',
    `  throw new Error(${JSON.stringify(block.where)} + ' line ' + line + ': answers, where the document says it throws');`,
    '}',
  ].join('\n');
  return { text: `${helper}\n${GIVEN}${body.join('\n')}\n`, checks };
}

before(() => {
  scratch = mkdtempSync(join(tmpdir(), 'quor-calendar-docs-'));
  const [packed] = JSON.parse(npm(['pack', '--json', '--pack-destination', scratch], join(ROOT, 'web/package')));
  writeFileSync(join(scratch, 'package.json'), JSON.stringify({ name: 'user', private: true, type: 'module' }));
  npm(['install', '--offline', join(scratch, packed.filename)], scratch);
});

after(() => rmSync(scratch, { recursive: true, force: true }));

for (const document of DOCUMENTS) {
  test(`the JavaScript blocks of ${document} run and give the values they quote`, async () => {
    const blocks = jsBlocks(document);
    assert.ok(blocks.length > 0, `${document} has no js block`);
    for (const [index, block] of blocks.entries()) {
      const { text, checks } = moduleOf(block);
      const file = join(scratch, `${document.replace(/\W/g, '_')}_${index}.mjs`);
      writeFileSync(file, text);
      await import(pathToFileURL(file));
      assert.ok(checks.length > 0, `${block.where}: no value of the block is checked`);
      console.log(`${block.where}: runs; the values of lines ${checks.join(', ')} checked`);
    }
  });
}

// The sizes the documents quote of the module and the wrapper are those of
// the files the package holds.
test('the documents quote the module\'s and the wrapper\'s sizes as built', () => {
  const size = (file) => readFileSync(join(ROOT, 'web/package', file)).length.toLocaleString('en-US');
  const quoted = [
    ['README.md', /`calendar\.wasm` \(([\d,]+) bytes/g, 'calendar.wasm'],
    ['docs/web.md', /`calendar\.wasm` of ([\d,]+)/g, 'calendar.wasm'],
    ['docs/web.md', /`web\/package\/calendar\.js`, an ES module of ([\d,]+) bytes/g, 'calendar.js'],
    ['docs/performance.md', /`calendar\.wasm` is ([\d,]+)/g, 'calendar.wasm'],
  ];
  for (const [document, pattern, file] of quoted) {
    const found = [...readFileSync(join(ROOT, document), 'utf8').matchAll(pattern)].map((match) => match[1]);
    assert.ok(found.length > 0, `${document} quotes no size of ${file}`);
    for (const value of found) assert.equal(value, size(file), `${document}: ${file}`);
  }
});
