// The page's server as tools/web.sh runs it (node web/serve.mjs PORT): a
// port that is taken or not a port gives one line saying so and how to
// choose another, and a non-zero exit, never a stack trace.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:net';
import { fileURLToPath } from 'node:url';

const SERVE = fileURLToPath(new URL('../serve.mjs', import.meta.url));

function run(...args) {
  return spawnSync(process.execPath, [SERVE, ...args], { encoding: 'utf8', timeout: 20000 });
}

test('a port that is taken: one line naming it and PORT=N, exit 1', async () => {
  const blocker = createServer();
  await new Promise((resolve) => blocker.listen(0, '127.0.0.1', resolve));
  const { port } = blocker.address();
  try {
    const { status, stdout, stderr } = run(String(port));
    assert.equal(status, 1);
    assert.equal(stdout, '');
    assert.equal(stderr.trimEnd().split('\n').length, 1, stderr);
    assert.match(stderr, new RegExp(`^Port ${port} on 127\\.0\\.0\\.1 is taken .*PORT=N, e\\.g\\. PORT=\\d+ tools/web\\.sh\\n$`));
  } finally {
    blocker.close();
  }
});

test('a port that is no port: one line, exit 2', () => {
  for (const given of ['abc', '70000', '-1', '80.5', 'x'.repeat(1000)]) {
    const { status, stderr } = run(given);
    assert.equal(status, 2, given);
    assert.equal(stderr.trimEnd().split('\n').length, 1, stderr);
    assert.ok(stderr.length < 120, stderr);
    assert.match(stderr, /^serve\.mjs: the port must be a number from 0 to 65535, not '/);
  }
});

test('serves the page and the package and nothing else of the repository; an address that cannot be decoded is 400', async () => {
  const { serve } = await import('../serve.mjs');
  const server = await serve(0);
  const origin = new URL(server.url).origin;
  const cases = [
    // address, status, the start of the content type
    ['/', 302, ''], ['/page', 302, ''], ['/page/', 200, 'text/html'], ['/page/page.js', 200, 'text/javascript'],
    ['/package/calendar.js', 200, 'text/javascript'], ['/package/calendar.wasm', 200, 'application/wasm'],
    ['/package/calendar.d.ts', 200, 'text/plain'],
    ['/%', 400, 'text/plain'], ['/page/%', 400, 'text/plain'], ['/%E0%A4%A', 400, 'text/plain'], ['/%ZZ', 400, 'text/plain'],
    ['/serve.mjs', 404, 'text/plain'], ['/tests/package.test.mjs', 404, 'text/plain'], ['/CMakeLists.txt', 404, 'text/plain'],
    ['/true_signs.cpp', 404, 'text/plain'], ['/build.sh', 404, 'text/plain'], ['/tests/node_modules/playwright-core/package.json', 404, 'text/plain'],
    ['/page/%2e%2e/serve.mjs', 404, 'text/plain'], ['/package/..%2fserve.mjs', 404, 'text/plain'],
    ['/package/%2e%2e%2f%2e%2e%2fREADME.md', 404, 'text/plain'], ['/page/..%5c..%5cserve.mjs', 404, 'text/plain'],
    ['/package/%00', 404, 'text/plain'], ['/page/nothing.js', 404, 'text/plain'], ['/package/', 404, 'text/plain'],
    ['/pagex/index.html', 404, 'text/plain'], ['/package/.gitignore', 404, 'text/plain'], ['/package/package.json', 200, 'application/json'],
    ['/package/README.md', 200, 'text/plain'], ['/package/LICENSE', 200, 'text/plain'],
  ];
  try {
    for (const [path, status, type] of cases) {
      const response = await fetch(origin + path, { redirect: 'manual' });
      assert.equal(response.status, status, path);
      assert.ok((response.headers.get('content-type') ?? '').startsWith(type), `${path}: ${response.headers.get('content-type')}`);
      await response.arrayBuffer();
    }
    // The raw path, as a client that sends it unnormalised does.
    const { request } = await import('node:http');
    for (const [path, status] of [['/page/../serve.mjs', 404], ['/package/../../README.md', 404], ['/%', 400]]) {
      const got = await new Promise((resolve, reject) => {
        request(origin + '/', { path }).on('response', (response) => {
          response.resume();
          resolve(response.statusCode);
        }).on('error', reject).end();
      });
      assert.equal(got, status, `raw ${path}`);
    }
  } finally {
    await server.close();
  }
});
