// Copies what the page plays from the asset folder into a staging folder for packing: the generators'
// sources, notes and the contact sheet stay out, and every PNG is optimised losslessly with optipng, its
// pixels checked against the original's (a mismatch stops the build). Optimised files are kept by content
// hash in a cache folder, so a rebuild optimises only what changed.
// node StageAssets.mjs <asset folder> <staging folder> <cache folder>
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { promisify } from 'node:util';
import { samePixels } from './PngPixels.mjs';

const run = promisify(execFile);
const [from, to, cacheDir] = process.argv.slice(2);
if (!cacheDir) {
  console.error('usage: node StageAssets.mjs <asset folder> <staging folder> <cache folder>');
  process.exit(2);
}

// Never read by the game.
const left = [/^generator\//, /^uiart\//, /^icons\//, /^levels\/contact_sheet\.png$/, /\.(txt|md|cpp|h)$/, /(^|\/)CMakeLists\.txt$/];

function* walk(dir) {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) yield* walk(path);
    else yield path;
  }
}

const files = [...walk(from)].map((p) => relative(from, p).split('\\').join('/')).filter((f) => !left.some((r) => r.test(f)));
rmSync(to, { recursive: true, force: true });
mkdirSync(cacheDir, { recursive: true });

let before = 0, after = 0;
async function stage(file) {
  const source = join(from, file), target = join(to, file);
  mkdirSync(dirname(target), { recursive: true });
  if (!file.endsWith('.png')) {
    copyFileSync(source, target);
    return;
  }
  const bytes = readFileSync(source);
  const cached = join(cacheDir, createHash('sha256').update(bytes).digest('hex') + '.png');
  if (!existsSync(cached)) {
    const trial = `${cached}.${file.replace(/\//g, '_')}.part`;  // identical files may be staged side by side
    await run('optipng', ['-quiet', '-o2', '-i0', '-strip', 'all', '-out', trial, source]);
    let best = readFileSync(trial);
    if (best.length >= bytes.length) best = bytes;  // already as small as optipng makes it
    if (!samePixels(bytes, best)) throw new Error(`optipng changed the pixels of ${file}`);
    writeFileSync(cached, best);
    rmSync(trial);
  }
  copyFileSync(cached, target);
  before += bytes.length;
  after += statSync(target).size;
}

const queue = [...files];
const workers = Array.from({ length: Math.max(1, Math.min(8, cpus().length)) }, async () => {
  while (queue.length) await stage(queue.shift());
});
try {
  await Promise.all(workers);
} catch (e) {
  console.error('StageAssets: ' + e.message);
  process.exit(1);
}
console.log(`assets staged: ${files.length} files, PNGs ${(before / 1048576).toFixed(2)} MiB -> ${(after / 1048576).toFixed(2)} MiB, pixels unchanged`);
