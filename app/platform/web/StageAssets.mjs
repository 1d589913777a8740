// Copies what the page plays from the asset folder into a staging folder for packing: the generators'
// sources, notes and the contact sheet stay out, and every PNG is optimised losslessly with optipng, its
// pixels checked against the original's (a mismatch stops the build). Optimised files are kept by content
// hash in a cache folder, so a rebuild optimises only what changed. The levels past the first few in the
// playing order are not packed, neither their files nor their pictures: they go to the fetched folder under
// content-hashed names, and levels/fetched.json tells the game, for each level file, what to fetch from where
// (the file itself first).
// node StageAssets.mjs <asset folder> <staging folder> <cache folder> [<fetched folder>]
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { promisify } from 'node:util';
import { samePixels } from './PngPixels.mjs';

const run = promisify(execFile);
const [from, to, cacheDir, fetchedDir] = process.argv.slice(2);
// The levels played first, packed so that the first frame and the next levels need no fetch.
const packedLevels = 3;
if (!cacheDir) {
  console.error('usage: node StageAssets.mjs <asset folder> <staging folder> <cache folder> [<fetched folder>]');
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

// Order numbers count catalogue entries from 1, as the game reads them.
function setAsideLaterLevels() {
  const levels = join(to, 'levels');
  const catalogue = JSON.parse(readFileSync(join(levels, 'catalogue.json'), 'utf8'));
  const first = new Set(catalogue.order.slice(0, packedLevels).map((n) => catalogue.levels[n - 1]));
  const picturesOf = (file) => Object.values(JSON.parse(readFileSync(join(levels, file), 'utf8')).pictures);
  const listed = catalogue.levels.filter((f) => typeof f === 'string' && existsSync(join(levels, f)));
  const packed = new Set(listed.filter((f) => first.has(f)).flatMap(picturesOf));
  rmSync(fetchedDir, { recursive: true, force: true });
  mkdirSync(join(fetchedDir, 'levels'), { recursive: true });
  const fetched = {};
  const moved = new Set();
  let bytes = 0;
  const hashOf = (data) => createHash('sha256').update(data).digest('hex').slice(0, 12);
  const movedFiles = [];
  for (const file of listed.filter((f) => !first.has(f))) {
    // Read only when its level starts, after the fetch.
    const level = readFileSync(join(levels, file));
    const levelName = `levels/${file.replace(/\.json$/, '').replace(/\//g, '-')}.${hashOf(level)}.json`;
    writeFileSync(join(fetchedDir, levelName), level);
    (fetched[file] ||= []).push([file, levelName]);
    bytes += level.length;
    movedFiles.push(file);
    for (const picture of picturesOf(file)) {
      if (packed.has(picture)) continue;
      const data = readFileSync(join(levels, picture));
      const name = `levels/${picture.replace(/\.png$/, '').replace(/\//g, '-')}.${hashOf(data)}.png`;
      writeFileSync(join(fetchedDir, name), data);
      (fetched[file] ||= []).push([picture, name]);
      if (!moved.has(picture)) bytes += data.length;
      moved.add(picture);
    }
  }
  for (const picture of moved) rmSync(join(levels, picture));
  for (const file of movedFiles) rmSync(join(levels, file));
  writeFileSync(join(levels, 'fetched.json'), JSON.stringify(fetched, null, 1) + '\n');
  console.log(`levels fetched when needed: ${movedFiles.length} level files and ${moved.size} pictures, ${(bytes / 1048576).toFixed(2)} MiB; the first ${first.size} packed`);
}
if (fetchedDir) setAsideLaterLevels();
