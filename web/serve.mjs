// A small static server for the web build: gzip for whatever the browser accepts, the right
// types for .wasm and fonts, no caching without asking (a rebuild shows on reload; an
// unchanged file is answered 304 by its ETag, as the service worker's install asks). It
// counts what it sent.
//   node web/serve.mjs [DIR] [--host 127.0.0.1] [--port 8080]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { networkInterfaces } from 'node:os';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// Starts serving `root`; resolves to { server, url, sent } where sent maps a path to
// { bytes, transferred } for every file answered.
export function startServer(root, host = '127.0.0.1', port = 0) {
  const base = resolve(root);
  const gzipped = new Map();  // path -> { mtimeMs, body }
  const sent = new Map();
  const server = createServer(async (req, res) => {
    try {
      let path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = normalize(join(base, path));
      if (file !== base && !file.startsWith(base + sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      const info = await stat(file);
      const etag = `"${info.size.toString(16)}-${Math.round(info.mtimeMs).toString(16)}"`;
      if (req.headers['if-none-match'] === etag) {
        if (!sent.has(path)) sent.set(path, { bytes: info.size, transferred: 0 });
        res.writeHead(304, { ETag: etag, 'Cache-Control': 'no-cache' });
        res.end();
        return;
      }
      let body = await readFile(file);
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: etag,
      };
      const bytes = body.length;
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        let z = gzipped.get(file);
        if (!z || z.mtimeMs !== info.mtimeMs) {
          z = { mtimeMs: info.mtimeMs, body: gzipSync(body, { level: 9 }) };
          gzipped.set(file, z);
        }
        body = z.body;
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      const before = sent.get(path);
      sent.set(path, { bytes, transferred: body.length + (before ? before.transferred : 0) });
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch (e) {
      res.writeHead(e.code === 'ENOENT' || e.code === 'EISDIR' ? 404 : 500, { 'Content-Type': 'text/plain' });
      res.end('not found\n');
    }
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => {
      const a = server.address();
      ok({ server, url: `http://${a.address.includes(':') ? `[${a.address}]` : a.address}:${a.port}/`, sent });
    });
  });
}

async function main() {
  const args = process.argv.slice(2);
  let root = 'build-web', host = '127.0.0.1', port = 8080;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--host') host = args[++i];
    else if (args[i] === '--port') port = Number(args[++i]);
    else root = args[i];
  }
  const { url } = await startServer(root, host, port);
  console.log(`uprush: serving ${root} at ${url}`);
  if (host === '0.0.0.0') {
    for (const list of Object.values(networkInterfaces()))
      for (const n of list || [])
        if (n.family === 'IPv4' && !n.internal) console.log(`  on the local network: http://${n.address}:${port}/`);
  }
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();
