// A static server for the built page on 127.0.0.1, compressing as a web server would (brotli or gzip, as
// the browser accepts) and counting what it sends: every answer in `log` with the file's raw size, the
// bytes sent and when. `missing` names files it answers 404 for; `page` is the file its url opens.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// Compressed answers, made once per file content and kept for every server of the run.
const compressed = new Map();

export async function startPageServer(root, { missing = [], page = 'quillory.html' } = {}) {
  const sent = new Map();        // file -> bytes sent for its last full answer
  const log = [];                // { name, raw, sent, at } for every full answer
  const server = createServer(async (req, res) => {
    const name = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^\/+/, '');
    if (name.includes('..') || missing.includes(name)) {
      res.writeHead(404, 'Not Found').end();
      return;
    }
    let body;
    try {
      body = await readFile(join(root, name));
    } catch {
      res.writeHead(404, 'Not Found').end();
      return;
    }
    const raw = body.length;
    const accepts = String(req.headers['accept-encoding'] || '');
    const encoding = /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : '';
    const headers = { 'content-type': types[extname(name)] || 'application/octet-stream', 'cache-control': 'no-store' };
    if (encoding) {
      const key = createHash('sha1').update(body).digest('hex') + ':' + encoding;
      // Quick settings, as a server compressing on the fly uses; the size test measures the best ones.
      if (!compressed.has(key)) compressed.set(key, compress(body, encoding, 5));
      body = compressed.get(key);
      headers['content-encoding'] = encoding;
    }
    headers['content-length'] = body.length;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    sent.set(name, body.length);
    log.push({ name, raw, sent: body.length, at: Date.now() });
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/${page}`,
    sent,
    log,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// Brotli quality 0..11 (gzip takes the matching level up to 9).
export function compress(bytes, encoding, quality = 11) {
  return encoding === 'br'
    ? brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: quality } })
    : gzipSync(bytes, { level: Math.min(quality, 9) });
}
