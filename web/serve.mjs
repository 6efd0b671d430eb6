// A small static web server for the page folder: files only, from that folder only.
//   node web/serve.mjs FOLDER [PORT] [HOST]     (default 8000 on 127.0.0.1)
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

// Resolves with the listening server; port 0 picks a free one (server.address().port).
export function serve(folder, port = 8000, host = '127.0.0.1') {
  const root = path.resolve(folder);
  const server = createServer(async (req, res) => {
    let file;
    let url;
    try {
      url = new URL(req.url, 'http://localhost');
      const rel = decodeURIComponent(url.pathname);
      file = path.join(root, path.normalize(rel));
      if (file !== root && !file.startsWith(root + path.sep)) throw new Error('outside');
      let stat = await fs.stat(file);
      if (stat.isDirectory()) {
        file = path.join(file, 'index.html');
        stat = await fs.stat(file);
      }
      if (req.method !== 'GET' && req.method !== 'HEAD') {
        res.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
      }
      res.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        // The page asks for its parts with the build's hash (?v=...): those never change.
        'Cache-Control': url.searchParams.has('v') ? 'max-age=31536000, immutable' : 'no-cache',
      });
      if (req.method === 'HEAD') res.end();
      else createReadStream(file).pipe(res);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port = '8000', host = '127.0.0.1'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT] [HOST]');
    process.exit(2);
  }
  const server = await serve(folder, Number(port), host);
  const a = server.address();
  console.log(`Serving ${path.resolve(folder)} at http://${a.address}:${a.port}/ (Ctrl+C stops)`);
}
