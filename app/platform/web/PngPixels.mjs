// Decodes a PNG's pixels to RGBA, 16 bits a channel, whatever its colour type and bit depth: the
// reference the page's PNG optimisation is checked against. Not for interlaced files.
import { inflateSync } from 'node:zlib';

const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function pngPixels(bytes) {
  if (bytes.length < 8 || !bytes.subarray(0, 8).equals(signature)) throw new Error('not a PNG');
  let at = 8, header = null, palette = null, transparency = null;
  const data = [];
  while (at + 8 <= bytes.length) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
    else if (type === 'PLTE') palette = body;
    else if (type === 'tRNS') transparency = body;
    else if (type === 'IDAT') data.push(body);
    else if (type === 'IEND') break;
    at += 12 + length;
  }
  if (!header) throw new Error('no IHDR');
  const { width, height, depth, colour, interlace } = header;
  if (interlace) throw new Error('interlaced PNGs are not compared');
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[colour];
  if (!channels) throw new Error('colour type ' + colour);
  const raw = inflateSync(Buffer.concat(data));
  const bitsPerPixel = channels * depth, stride = Math.ceil((width * bitsPerPixel) / 8), step = Math.max(1, bitsPerPixel >> 3);
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride), up = y ? rows.subarray((y - 1) * stride, y * stride) : null;
    for (let x = 0; x < stride; ++x) {
      const a = x >= step ? out[x - step] : 0, b = up ? up[x] : 0, c = up && x >= step ? up[x - step] : 0;
      const v = line[x];
      out[x] = filter === 0 ? v : filter === 1 ? v + a : filter === 2 ? v + b : filter === 3 ? v + ((a + b) >> 1) : filter === 4 ? v + paeth(a, b, c) : NaN;
      if (filter > 4) throw new Error('filter ' + filter);
    }
  }
  const max = (1 << depth) - 1;
  const sample = (row, i) => depth === 16 ? rows.readUInt16BE(row * stride + i * 2)
    : depth === 8 ? rows[row * stride + i]
      : (rows[row * stride + ((i * depth) >> 3)] >> (8 - depth - ((i * depth) & 7))) & max;
  const wide = (v) => Math.round((v * 65535) / max);
  const pixels = new Uint16Array(width * height * 4);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const s = (k) => sample(y, x * channels + k), o = (y * width + x) * 4;
      let r, g, b, alpha = 65535;
      if (colour === 3) {
        const i = s(0);
        [r, g, b] = [palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]].map((v) => v * 257);
        if (transparency && i < transparency.length) alpha = transparency[i] * 257;
      } else if (colour === 0 || colour === 4) {
        r = g = b = wide(s(0));
        if (colour === 4) alpha = wide(s(1));
        else if (transparency && s(0) === transparency.readUInt16BE(0)) alpha = 0;
      } else {
        r = wide(s(0)); g = wide(s(1)); b = wide(s(2));
        if (colour === 6) alpha = wide(s(3));
        else if (transparency && s(0) === transparency.readUInt16BE(0) && s(1) === transparency.readUInt16BE(2) && s(2) === transparency.readUInt16BE(4)) alpha = 0;
      }
      pixels.set([r, g, b, alpha], o);
    }
  return { width, height, pixels };
}

// Whether two PNGs show the same pixels.
export function samePixels(a, b) {
  const pa = pngPixels(a), pb = pngPixels(b);
  return pa.width === pb.width && pa.height === pb.height && Buffer.from(pa.pixels.buffer).equals(Buffer.from(pb.pixels.buffer));
}
