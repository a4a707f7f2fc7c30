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
