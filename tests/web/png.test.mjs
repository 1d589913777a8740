// The pixel check behind the page's PNG optimisation: optipng's smaller colour types and bit depths decode
// to the same pixels, and a one-step change of one pixel is seen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { samePixels } from '../../app/platform/web/PngPixels.mjs';

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc = (bytes) => {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};
function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, tail]);
}
// An 8-bit RGBA PNG of `pixel(x, y)` -> [r, g, b, a], unfiltered.
function rgbaPng(width, height, pixel) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) rows.set(pixel(x, y), y * (width * 4 + 1) + 1 + x * 4);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

// Pictures optipng stores in other colour types: a palette, grey at low depths, grey with alpha, RGB.
const pictures = [
  { what: 'four colours with alpha (palette)', pixel: (x, y) => [[200, 30, 30, 255], [30, 200, 30, 128], [30, 30, 200, 0], [9, 9, 9, 255]][(x + y) % 4] },
  { what: 'black and white (1-bit grey)', pixel: (x, y) => ((x ^ y) & 1 ? [255, 255, 255, 255] : [0, 0, 0, 255]) },
  { what: 'a grey ramp (8-bit grey)', pixel: (x, y) => { const v = (x * 7 + y * 3) % 256; return [v, v, v, 255]; } },
  { what: 'grey with alpha', pixel: (x, y) => { const v = (x * 11) % 256; return [v, v, v, (y * 13) % 256]; } },
  { what: 'many opaque colours (RGB)', pixel: (x, y) => [(x * 5) % 256, (y * 9) % 256, ((x + y) * 3) % 256, 255] },
];

test('optimised PNGs decode to the original pixels; a changed pixel does not', () => {
  const dir = mkdtempSync(join(tmpdir(), 'png-'));
  try {
    for (const { what, pixel } of pictures) {
      const original = rgbaPng(40, 30, pixel);
      writeFileSync(join(dir, 'in.png'), original);
      execFileSync('optipng', ['-quiet', '-o2', '-i0', '-strip', 'all', '-out', join(dir, 'out.png'), join(dir, 'in.png')]);
      const optimised = readFileSync(join(dir, 'out.png'));
      rmSync(join(dir, 'out.png'));
      assert.notEqual(optimised[25], 6, `${what}: optipng kept RGBA, nothing was checked`);
      assert.ok(samePixels(original, optimised), what);
      const changed = rgbaPng(40, 30, (x, y) => {
        const p = pixel(x, y);
        return x === 17 && y === 9 ? [p[0], p[1], p[2], p[3] === 255 ? 254 : p[3] + 1] : p;
      });
      assert.ok(!samePixels(original, changed), `${what}: one pixel's alpha changed`);
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
