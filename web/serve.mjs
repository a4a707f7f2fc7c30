// A static file server for the page on 127.0.0.1: the page at /page/ and
// the package (the wrapper and calendar.wasm) at /package/, and nothing else
// of the repository. An address that cannot be decoded is answered 400.
// As a program: node web/serve.mjs [PORT] (default 8014; 0 picks a free one).
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = fileURLToPath(new URL('.', import.meta.url));
// The folders served, each as a URL prefix and the folder it maps to.
const SERVED = ['page', 'package'].map((name) => ({ prefix: `/${name}/`, folder: join(ROOT, name) + sep }));
// Of the package folder, the files npm packs (package.json's files) and package.json.
const PACKAGE = JSON.parse(readFileSync(join(ROOT, 'package', 'package.json'), 'utf8'));
const PACKAGE_FILES = new Set([...PACKAGE.files, 'package.json'].map((name) => join(ROOT, 'package', name)));
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.ts': 'text/plain; charset=utf-8',
  '.md': 'text/plain; charset=utf-8',
  '': 'text/plain; charset=utf-8', // LICENSE
};

function plain(response, status, text) {
  response.writeHead(status, { 'content-type': 'text/plain; charset=utf-8' }).end(text);
}

// The file an address names inside a served folder, or null for none.
function fileOf(path) {
  const served = SERVED.find(({ prefix }) => path.startsWith(prefix));
  if (!served || path.includes('\0')) return null;
  const file = normalize(join(served.folder, path.slice(served.prefix.length) + (path.endsWith('/') ? 'index.html' : '')));
  if (!file.startsWith(served.folder)) return null;
  return served.prefix !== '/package/' || PACKAGE_FILES.has(file) ? file : null;
}

async function answer(request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { allow: 'GET, HEAD', 'content-type': 'text/plain; charset=utf-8' }).end('method not allowed\n');
    return;
  }
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    plain(response, 400, 'bad request: the address is not percent-encoded UTF-8\n');
    return;
  }
  if (path === '/' || path === '/page') {
    response.writeHead(302, { location: '/page/' }).end();
    return;
  }
  const file = fileOf(path);
  if (file === null) {
    plain(response, 404, 'not found\n');
    return;
  }
  let body;
  try {
    body = await readFile(file);
  } catch {
    plain(response, 404, 'not found\n');
    return;
  }
  response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-store' });
  response.end(request.method === 'HEAD' ? undefined : body);
}

/** Starts the server; resolves to its address and a close function. */
export function serve(port = 0) {
  const server = createServer((request, response) => {
    answer(request, response).catch(() => {
      if (!response.headersSent) plain(response, 500, 'internal error\n');
      else response.destroy();
    });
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
