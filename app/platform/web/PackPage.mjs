// Packs the linked game into the page folder: the program's files and icons under names made from their
// content, the page and the service worker filled in with those names, and the web app manifest; and the
// level pictures fetched when their level comes up (named by their content already), which the worker
// keeps too, so that a visit offline reaches every level.
// The data file holds the staged assets under /assets and the UI font at its own path.
// node PackPage.mjs <linked folder> <page folder> <source web folder> <icon folder> <staged assets> <font>
//   [<fetched folder>]
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { basename, extname, join, relative } from 'node:path';
import { dataPackage } from './DataPackage.mjs';

const [linked, out, source, iconDir, stagedDir, font, fetchedDir] = process.argv.slice(2);
if (!font) {
  console.error('usage: node PackPage.mjs <linked folder> <page folder> <source web folder> <icon folder> <staged assets> <font> [<fetched folder>]');
  process.exit(2);
}
const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
const themeColour = '#d9c6a5';

mkdirSync(join(out, 'icons'), { recursive: true });
const written = new Set();
// Writes `bytes` as <stem>.<hash><ext> under the page folder; returns that name.
function hashed(bytes, stem, ext) {
  const name = `${stem}.${hashOf(bytes)}${ext}`;
  writeFileSync(join(out, name), bytes);
  written.add(name);
  return name;
}

function* walk(dir) {
  for (const entry of readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) yield* walk(path);
    else yield path;
  }
}
const assets = [...walk(stagedDir)].map((f) => ['/assets/' + relative(stagedDir, f).split('\\').join('/'), f]);
const program = {};
for (const ext of ['.js', '.wasm', '.data']) {
  const bytes = ext === '.data' ? dataPackage([...assets, [font, font]]) : readFileSync(join(linked, 'quillory' + ext));
  program[ext.slice(1)] = hashed(bytes, 'quillory', ext);
  program[ext.slice(1) + 'Bytes'] = bytes.length;
}

const icons = {};
for (const size of [16, 32, 180, 192, 512]) icons[size] = hashed(readFileSync(join(iconDir, `quillory-${size}.png`)), `icons/quillory-${size}`, '.png');
const maskable = hashed(readFileSync(join(iconDir, 'quillory-maskable-512.png')), 'icons/quillory-maskable-512', '.png');

const levelPictures = [];
if (fetchedDir && existsSync(join(fetchedDir, 'levels'))) {
  mkdirSync(join(out, 'levels'), { recursive: true });
  for (const f of readdirSync(join(fetchedDir, 'levels')).sort()) {
    const name = `levels/${f}`;
    copyFileSync(join(fetchedDir, name), join(out, name));
    written.add(name);
    levelPictures.push(name);
  }
}

const manifest = {
  name: 'Quillory',
  short_name: 'Quillory',
  description: 'Draw with pens, tear the film, sell what you made.',
  start_url: './quillory.html',
  scope: './',
  display: 'standalone',
  orientation: 'portrait',
  theme_color: themeColour,
  background_color: themeColour,
  icons: [
    { src: icons[192], sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: icons[512], sizes: '512x512', type: 'image/png', purpose: 'any' },
    { src: maskable, sizes: '512x512', type: 'image/png', purpose: 'maskable' },
  ],
};
const manifestText = JSON.stringify(manifest, null, 2) + '\n';
writeFileSync(join(out, 'quillory.webmanifest'), manifestText);

const html = readFileSync(join(source, 'quillory.html'), 'utf8')
  .replace('@files@', JSON.stringify(program))
  .replace('@icon32@', icons[32]).replace('@icon192@', icons[192]).replace('@icon180@', icons[180]);
if (/@[a-z0-9]+@/.test(html)) throw new Error('quillory.html has a placeholder left: ' + /@[a-z0-9]+@/.exec(html)[0]);
writeFileSync(join(out, 'quillory.html'), html);

// What the worker keeps: everything a start needs, the page first.
const cached = ['quillory.html', 'quillory.webmanifest', program.js, program.wasm, program.data, icons[16], icons[32],
  icons[180], icons[192], icons[512], maskable, ...levelPictures];
const version = hashOf(cached.map((f) => f + ':' + hashOf(readFileSync(join(out, f)))).join('\n'));
const worker = readFileSync(join(source, 'ServiceWorker.js'), 'utf8')
  .replace('@version@', version).replace('@files@', JSON.stringify(cached));
writeFileSync(join(out, 'sw.js'), worker);

// The names the tests and a server need, and nothing left of an older build.
writeFileSync(join(out, 'page-files.json'), JSON.stringify({ version, ...program, icons, maskable, levelPictures, cached }, null, 2) + '\n');
const keep = new Set([...written, 'quillory.html', 'quillory.webmanifest', 'sw.js', 'page-files.json']);
for (const f of existsSync(join(out, 'levels')) ? readdirSync(join(out, 'levels')) : [])
  if (!keep.has(`levels/${f}`)) rmSync(join(out, 'levels', f));
for (const dir of ['.', 'icons'])
  for (const f of readdirSync(join(out, dir))) {
    const name = dir === '.' ? f : `${dir}/${f}`;
    if (/^(icons\/)?quillory[.-]/.test(name) && !keep.has(name) && ['.js', '.wasm', '.data', '.png'].includes(extname(f)))
      rmSync(join(out, name));
  }
console.log(`page packed into ${out}: version ${version}, ${basename(program.wasm)}, ${basename(program.data)}`);
