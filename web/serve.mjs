// A static file server for the page on 127.0.0.1, serving this folder: the
// page at /page/, the package (wrapper and calendar.wasm) at /package/.
// As a program: node web/serve.mjs [PORT] (default 8014; 0 picks a free one).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = fileURLToPath(new URL('.', import.meta.url));
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
};

async function answer(request, response) {
  const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  if (path === '/') {
    response.writeHead(302, { location: '/page/' }).end();
    return;
  }
  const file = normalize(join(ROOT, path.endsWith('/') ? path + 'index.html' : path));
  if (!file.startsWith(ROOT) || file.split(sep).includes('node_modules')) {
    response.writeHead(403).end();
    return;
  }
  try {
    const body = await readFile(file);
    response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-store' });
    response.end(body);
  } catch {
    response.writeHead(404, { 'content-type': 'text/plain' }).end('not found\n');
  }
}

/** Starts the server; resolves to its address and a close function. */
export function serve(port = 0) {
  const server = createServer((request, response) => {
    answer(request, response).catch(() => response.writeHead(500).end());
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/page/`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const given = process.argv[2] ?? '8014';
  const port = /^\d{1,5}$/.test(given) ? Number(given) : NaN;
  if (!(port <= 65535)) {
    console.error(`serve.mjs: the port must be a number from 0 to 65535, not '${given.slice(0, 40)}'`);
    process.exit(2);
  }
  try {
    const { url } = await serve(port);
    console.log(`The calendar page: ${url}  (Ctrl-C stops the server)`);
  } catch (error) {
    if (error.code === 'EADDRINUSE') {
      console.error(`Port ${port} on 127.0.0.1 is taken (another server runs there); choose another with PORT=N, e.g. PORT=${port === 8015 ? 8016 : 8015} tools/web.sh`);
    } else if (error.code === 'EACCES') {
      console.error(`Port ${port} on 127.0.0.1 may not be used by this user; choose another with PORT=N, e.g. PORT=8015 tools/web.sh`);
    } else {
      console.error(`serve.mjs: cannot serve on 127.0.0.1:${port}: ${error.message}`);
    }
    process.exit(1);
  }
}
