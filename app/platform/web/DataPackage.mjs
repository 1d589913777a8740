// The page's data file, read by QuilloryPage.js into the browser's file system before main: a 32-bit
// little-endian length, that many bytes of JSON ({ files: [[path, start, end], ...]}, offsets into what
// follows), then the files' bytes one after another.
import { readFileSync } from 'node:fs';

// `entries`: [path in the page's file system, file on disk] pairs, packed in the order given.
export function dataPackage(entries) {
  const bodies = [];
  const files = [];
  let at = 0;
  for (const [path, source] of entries) {
    if (!path.startsWith('/')) throw new Error(`data package: ${path} is not an absolute path`);
    const bytes = readFileSync(source);
    files.push([path, at, at + bytes.length]);
    bodies.push(bytes);
    at += bytes.length;
  }
  const index = Buffer.from(JSON.stringify({ files }), 'utf8');
  const length = Buffer.alloc(4);
  length.writeUInt32LE(index.length);
  return Buffer.concat([length, index, ...bodies]);
}
