// Plays the web build in Debian's Chromium (headless, WebGL 2 on SwiftShader) through the DevTools
// protocol, as a phone would: 390 x 844 CSS pixels at device pixel ratio 3, touch only. The test drags the
// pens itself with touch events, from the positions the page reports.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { compress, startPageServer } from './PageServer.mjs';
import { pngPixels } from '../../app/platform/web/PngPixels.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const pageDir = resolve(process.env.QUILLORY_PAGE_DIR || join(here, '../../build-web/page'));
const bareDir = resolve(process.env.QUILLORY_BARE_DIR || join(here, '../../build-web/bare-page'));
const outDir = resolve(process.env.QUILLORY_TEST_OUTPUT || join(here, '../../build-web/test-output'));
// The packed page's file names (they carry their content's hash).
const files = JSON.parse(readFileSync(join(pageDir, 'page-files.json'), 'utf8'));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// `extra`: more browser flags. `userDataDir`: a profile on disk that outlives the browser; otherwise a
// throwaway one.
const launch = (extra = [], userDataDir = undefined) => puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir,
  args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-dev-shm-usage', '--disable-background-networking', '--no-first-run',
    // Nothing but the page's own server is reached.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', ...extra],
});

let browser;
before(async () => {
  mkdirSync(outDir, { recursive: true });
  browser = await launch();
});
after(async () => browser && browser.close());

// A page in its own browser profile (its own IndexedDB, cache and service worker), with the console
// collected; in `context` when given (a browser's default context keeps its profile's IndexedDB).
// `insets` emulates a notch and the system's bars (CSS pixels: top, right, bottom, left).
async function openPhone(server, viewport = phone,
  { insets = null, from = browser, url = server.url, context: given = null } = {}) {
  const context = given || await from.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Safari/537.36' });
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  const client = await page.createCDPSession();
  if (insets) {
    const [top, right, bottom, left] = insets;
    await client.send('Emulation.setSafeAreaInsetsOverride', { insets: { top, right, bottom, left } });
  }
  const opened = Date.now();
  await page.goto(url);
  return { page, context, lines, client, opened };
}

async function waitFor(what, fn, seconds, lines) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}; console:\n${lines.slice(-15).join('\n')}`);
    await sleep(100);
  }
}

// Like waitFor, for a wait as long as the game's own progress: it fails only once the game has stood
// still (no new console line, no change of level, paper, sale, pens or buttons) for `stallSeconds`, however
// slowly a loaded machine plays.
async function waitWhileProgressing(what, p, fn, stallSeconds = 120) {
  let mark = null, since = Date.now();
  for (;;) {
    const value = await fn();
    if (value) return value;
    const state = await query(p.page);
    const now = JSON.stringify([p.lines.length, state && [state.level, state.paper, state.sale,
      (state.pens || []).map((pen) => pen.state), Object.keys(state.buttons || {})]]);
    if (now !== mark) {
      mark = now;
      since = Date.now();
    } else if (Date.now() - since > stallSeconds * 1000) {
      assert.fail(`timed out waiting for ${what}: the game stood still for ${stallSeconds} s; console:\n${p.lines.slice(-15).join('\n')}`);
    }
    await sleep(250);
  }
}

const query = (page) => page.evaluate(() => (window.Module && Module.quilloryFirstFrameMs ? Module.quilloryQuery() : null));
const firstFrame = (p) => waitFor('the first frame', () => query(p.page), 120, p.lines);

// Real touch events, one finger.
const touch = (client, type, at) =>
  client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: at[0], y: at[1], id: 1 }] });

// Drags pen `index` the way a finger does: press its grip, slide to where the page says it lands on its
// path, hold there while it settles (following the page's aim as the pen lifts), let go.
async function dragPen(p, index) {
  const start = (await query(p.page)).pens[index];
  await touch(p.client, 'touchStart', start.grip);
  await sleep(60);
  const steps = 14;
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps, e = t * t * (3 - 2 * t);
    const at = [start.grip[0] + (start.drop[0] - start.grip[0]) * e, start.grip[1] + (start.drop[1] - start.grip[1]) * e];
    await touch(p.client, 'touchMove', at);
    await sleep(50);
  }
  let at = start.drop;
  for (let i = 0; i < 6; ++i) {
    at = (await query(p.page)).pens[index].drop;
    await touch(p.client, 'touchMove', at);
    await sleep(100);
  }
  await touch(p.client, 'touchEnd', at);
}

async function tap(p, at) {
  await touch(p.client, 'touchStart', at);
  await sleep(80);
  await touch(p.client, 'touchEnd', at);
}

const scoreLines = (lines) => lines.map((l) => /^level (\d+) score ([\d.]+)$/.exec(l)).filter(Boolean);

// Plays the level on screen to its score line: every waiting pen to its path, then play.
async function playLevel(p) {
  const level = (await query(p.page)).level;
  const scoredBefore = scoreLines(p.lines).length;
  const end = Date.now() + 240000;  // software WebGL on two cores is slow
  while (scoreLines(p.lines).length === scoredBefore) {
    const state = await query(p.page);
    if (Date.now() > end) {
      await p.page.screenshot({ path: join(outDir, 'web-failure.png') });
      assert.fail(`level ${level} was not scored; pens ${JSON.stringify(state.pens)}, buttons ${JSON.stringify(state.buttons)}; ` +
        `console:\n${p.lines.slice(-15).join('\n')}`);
    }
    if (process.env.QUILLORY_TEST_VERBOSE) console.log(JSON.stringify(state.pens.map((pen) => pen.state)), Object.keys(state.buttons));
    const waiting = state.pens.find((pen) => pen.state === 'Perpare' && pen.drop);
    if (waiting) {
      await dragPen(p, waiting.index);
      await sleep(1400);  // the snap and the rack's glide
    } else if (state.buttons.PlayButton && state.pens.length && state.pens.every((pen) => pen.state === 'Ready')) {
      await tap(p, state.buttons.PlayButton);
      await sleep(500);
    } else {
      await sleep(250);
    }
  }
  const [, n, score] = scoreLines(p.lines).at(-1);
  return { level: Number(n), score: Number(score) };
}

// After a drawing, does what a player does until the next level's pens are in the rack: presses what the
// game offers (the next button, an item of the bag, paste, sell, the offers), and holds a press on the
// sheet while the film tears. Settings and declining are never pressed. With `stopAfter`, returns 'tapped'
// once the button of that name has been tapped.
async function reachLevel(p, level, stopAfter = null) {
  const never = /setting|vibrat|sound|music|decline|close|back/i;
  let holding = null;
  let sold = false;
  return waitFor(`level ${level}`, async () => {
    const state = await query(p.page);
    if (state.level === level && state.pens.some((pen) => pen.state === 'Perpare' && pen.drop)) return true;
    const tearing = state.paper === 3;
    if (tearing && !holding) {
      holding = [state.view[0] + state.view[2] / 2, state.view[1] + state.view[3] * 0.4];
      await touch(p.client, 'touchStart', holding);
      return false;
    }
    if (!tearing && holding) {
      await touch(p.client, 'touchEnd', holding);
      holding = null;
    }
    if (holding) return false;
    // The sale's button first, once; then its offers are accepted.
    const offered = Object.keys(state.buttons).filter((name) => !never.test(name) && !(name === 'SellInAuction' && sold))
      .sort((a, b) => (b === 'SellInAuction') - (a === 'SellInAuction'));
    if (process.env.QUILLORY_TEST_VERBOSE) console.log('paper', state.paper, 'buttons', Object.keys(state.buttons));
    if (offered.length) {
      await sleep(400);  // let it finish growing in
      const again = await query(p.page);
      if (again.buttons[offered[0]]) {
        await tap(p, again.buttons[offered[0]]);
        if (offered[0] === 'SellInAuction') sold = true;
        if (offered[0] === stopAfter) return 'tapped';
      }
      await sleep(300);
    }
    return false;
  }, 240, p.lines);
}

const savesLanded = (p) =>
  waitFor('the saves to reach IndexedDB', async () => {
    const s = (await query(p.page)).storage;
    return !s.inFlight && s.requested > 0 && s.persisted === s.requested && s;
  }, 30, p.lines);

test('plays two levels by touch on a phone and keeps level and wallet across a reload', async () => {
  const server = await startPageServer(pageDir);
  const p = await openPhone(server);
  try {
    const first = await firstFrame(p);
    assert.equal(first.paused, false);
    // The canvas fills the phone at its pixel ratio, and the game's view is all of it.
    const canvas = await p.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(canvas, [390 * 3, 844 * 3]);
    assert.deepEqual(first.view.map(Math.round), [0, 0, 390, 844]);
    await p.page.screenshot({ path: join(outDir, 'web-start.png') });

    const played = [];
    for (let i = 0; i < 2; ++i) {
      const level = (await query(p.page)).level;
      const result = await playLevel(p);
      assert.equal(result.level, level);
      assert.ok(result.score >= 0.9, `level ${level} scored ${result.score}`);  // the share of paths in their colour
      played.push(result);
      if (i === 0) {
        // The finish panel once it has counted up.
        await waitFor('the finish panel', async () => (await query(p.page)).buttons.NextButton, 90, p.lines);
        await sleep(1000);
        await p.page.screenshot({ path: join(outDir, 'web-scored.png') });
      }
      await reachLevel(p, level + 1);
    }
    console.log(played.map((r) => `level ${r.level} score ${r.score}`).join('\n'));

    await savesLanded(p);
    const before = (await query(p.page)).saved;
    assert.equal(before.Level, played[1].level + 1);
    await p.page.screenshot({ path: join(outDir, 'web-level3.png') });

    await p.page.reload();
    const again = await firstFrame(p);
    assert.deepEqual(again.saved, before, 'the saves after the reload');
    assert.equal(again.level, before.Level);
    await p.page.screenshot({ path: join(outDir, 'web-reloaded.png') });

    // What a phone downloads, as this server sent it (brotli), and how soon it drew.
    const total = [...server.sent.values()].reduce((a, b) => a + b, 0);
    console.log(`download ${(total / 1048576).toFixed(2)} MiB as served (quick brotli); first frame ${Math.round(first.firstFrameMs)} ms after opening`);
  } finally {
    await p.context.close();
    await server.close();
  }
});

const saleLines = (lines) =>
  lines.map((l) => /Sale: level (\d+) sold for \$(\d+); saved wallet (\d+) and next level (\d+)/.exec(l)).filter(Boolean)
    .map(([, level, price, wallet, next]) => ({ level: Number(level), price: Number(price), wallet: Number(wallet), next: Number(next) }));

// A kill just after the price is accepted. The press saves the wallet and the next level in one save and
// starts its copy to IndexedDB at once; the relaunched game finds both, or (a kill before the copy could
// land) neither and sells that level once more: either way the level is sold exactly once.
test('a browser killed 0-100 ms after ACCEPT finds exactly one sale after the relaunch', async () => {
  const server = await startPageServer(pageDir);
  const profile = mkdtempSync(join(tmpdir(), 'quillory-profile-'));
  let own = await launch([], profile);
  const open = async () => openPhone(server, phone, { context: own.defaultBrowserContext() });
  const wallet = (saved) => saved.QuilloryMoney ?? 0;
  try {
    let p = await open();
    await firstFrame(p);
    const level = (await query(p.page)).level;
    await playLevel(p);
    await savesLanded(p);
    const before = await query(p.page);
    // A tap while the button still slides in is not taken; the one that is taken saves at once, in that
    // frame, long before the hammer's 3 s are over.
    let paid = null;
    for (let tries = 0; !paid && tries < 10; ++tries) {
      assert.equal(await reachLevel(p, level + 1, 'Accept'), 'tapped', 'the sale went on without a save at the press');
      for (const end = Date.now() + 2000; !paid && Date.now() < end;) {
        const s = await p.page.evaluate(() => Module.quilloryQuery());
        if (s.saved.Level === level + 1) paid = s;
      }
    }
    assert.ok(paid, `no press on ACCEPT saved the sale: ${JSON.stringify((await query(p.page)).saved)}`);
    assert.ok(paid.storage.requested > before.storage.requested, 'the copy has started');
    const price = wallet(paid.saved) - wallet(before.saved);
    assert.ok(price >= 0 && price <= 400, `price ${price}`);
    const delay = Math.random() * 100;
    await sleep(delay);
    const killed = new Promise((done) => own.process().once('exit', done));
    own.process().kill('SIGKILL');
    await killed;

    own = await launch([], profile);
    p = await open();
    const again = await firstFrame(p);
    const landed = again.saved.Level === level + 1;
    console.log(`killed ${delay.toFixed(1)} ms after ACCEPT: the sale ${landed ? 'had landed' : 'had not landed'} ` +
      `(saved ${JSON.stringify(before.saved)} -> ${JSON.stringify(again.saved)})`);
    if (landed) {
      assert.equal(wallet(again.saved), wallet(paid.saved), 'the wallet with its level');
      assert.equal(again.level, level + 1, 'the next level, not the same item sold again');
    } else {
      assert.deepEqual(again.saved, before.saved, 'neither the money nor the level');
      await playLevel(p);
      await reachLevel(p, level + 1);
      await savesLanded(p);
      const sold = saleLines(p.lines).filter((s) => s.level === level);
      assert.equal(sold.length, 1, JSON.stringify(sold));
      const final = (await query(p.page)).saved;
      assert.equal(final.Level, level + 1);
      assert.equal(wallet(final), wallet(before.saved) + sold[0].price);
    }
  } finally {
    await own.close().catch(() => {});
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('a corrupt save is kept aside, reported, and the game still starts', async () => {
  const server = await startPageServer(pageDir);
  const p = await openPhone(server);
  try {
    await firstFrame(p);
    await savesLanded(p);
    await p.page.evaluate(() => new Promise((done, fail) => {
      Module.FS.writeFile('/save/prefs.json', '{"version":1,"values":{"Level":');
      Module.FS.syncfs(false, (err) => (err ? fail(err) : done()));
    }));
    p.lines.length = 0;
    await p.page.reload();
    await firstFrame(p);
    assert.ok(p.lines.some((l) => /Preferences: .*prefs\.json.*kept it as \/save\/prefs\.json\.corrupt-1/.test(l)),
      p.lines.join('\n'));
    await savesLanded(p);
    // The corrupt file stays aside in IndexedDB too: it is there after one more reload.
    await p.page.reload();
    await firstFrame(p);
    const files = await p.page.evaluate(() => Module.FS.readdir('/save'));
    assert.ok(files.includes('prefs.json.corrupt-1'), files.join(' '));
  } finally {
    await p.context.close();
    await server.close();
  }
});

test('a file that does not load is named on the page', async () => {
  for (const name of [files.data, files.wasm]) {
    const server = await startPageServer(pageDir, { missing: [name] });
    const p = await openPhone(server);
    try {
      const text = await waitFor('the error', () =>
        p.page.evaluate(() => document.querySelector('#loading.failed #message')?.textContent), 30, p.lines);
      assert.match(text, new RegExp(`could not load ${name.replaceAll('.', '\\.')} \\(HTTP 404`));
    } finally {
      await p.context.close();
      await server.close();
    }
  }
});

test('landscape centres the portrait game over the desk it continues, and a hidden page stands still', async () => {
  const server = await startPageServer(pageDir);
  const p = await openPhone(server, { ...phone, width: 844, height: 390 });
  try {
    const state = await firstFrame(p);
    const [x, y, w, h] = state.view;
    assert.ok(Math.abs(w / h - 3 / 4) < 0.01, `view ${state.view}`);
    assert.ok(Math.abs(x - (844 - w) / 2) < 1 && Math.abs(y) < 1 && Math.abs(h - 390) < 1, `view ${state.view}`);
    for (const pen of state.pens) assert.ok(pen.grip[0] > x && pen.grip[0] < x + w, `pen at ${pen.grip}`);
    const shot = join(outDir, 'web-landscape.png');
    await p.page.screenshot({ path: shot });
    // Beside the view the desk goes on: its grain, not a flat bar, in the columns left and right.
    const { width, pixels } = pngPixels(readFileSync(shot));
    for (const cssX of [5, 844 - 5]) assert.ok(colourSpread(pixels, width, { x: Math.round(cssX * 3) }) > 2, `column ${cssX} is flat`);

    await p.client.send('Emulation.setFocusEmulationEnabled', { enabled: false });
    await p.page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const hidden = await waitFor('the pause', async () => { const s = await query(p.page); return s.paused && s; }, 10, p.lines);
    await sleep(500);
    assert.equal((await query(p.page)).frames, hidden.frames, 'no frames while hidden');
    await p.page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await waitFor('frames again', async () => (await query(p.page)).frames > hidden.frames, 10, p.lines);
  } finally {
    await p.context.close();
    await server.close();
  }
});

test('download size as a server would send it', () => {
  const names = ['quillory.html', files.js, files.wasm, files.data];
  let raw = 0, gzip = 0, br = 0;
  for (const f of names) {
    const bytes = readFileSync(join(pageDir, f));
    raw += bytes.length;
    gzip += compress(bytes, 'gzip').length;
    br += compress(bytes, 'br').length;
  }
  const mib = (n) => (n / 1048576).toFixed(2) + ' MiB';
  console.log(`page download: ${mib(raw)} raw, ${mib(gzip)} gzip, ${mib(br)} brotli`);
  assert.ok(br < raw);
});

// How much a row ({ y }) or column ({ x }) of a screenshot varies: the largest spread of one channel, in
// 8-bit steps. A flat bar is 0; the desk's grain and the scene are more.
function colourSpread(pixels, width, { x = null, y = null }) {
  const height = pixels.length / 4 / width;
  const count = x === null ? width : height;
  let spread = 0;
  for (let c = 0; c < 3; ++c) {
    let low = 65535, high = 0;
    for (let i = 0; i < count; ++i) {
      const v = pixels[((x === null ? y * width + i : i * width + x) * 4) + c];
      low = Math.min(low, v);
      high = Math.max(high, v);
    }
    spread = Math.max(spread, (high - low) / 257);
  }
  return spread;
}

const inside = (rect, area) => rect[0] >= area[0] - 0.5 && rect[1] >= area[1] - 0.5 &&
  rect[0] + rect[2] <= area[0] + area[2] + 0.5 && rect[1] + rect[3] <= area[1] + area[3] + 0.5;

// A screenshot's top and bottom rows show the scene, and the named pieces lie whole inside the safe area.
async function checkShape(p, name, shape, pieces) {
  const state = await query(p.page);
  assert.deepEqual(state.view.map(Math.round), [0, 0, shape.width, shape.height], `${name}: the view is the whole canvas`);
  const shot = join(outDir, `${name}.png`);
  await p.page.screenshot({ path: shot });
  const { width, height, pixels } = pngPixels(readFileSync(shot));
  // A bar is one flat fill; the desk near the camera varies only a little, but it varies.
  for (const y of [0, height - 1]) assert.ok(colourSpread(pixels, width, { y }) >= 1, `${name}: row ${y} of ${height} is a flat bar`);
  for (const piece of pieces) {
    const rect = state.rects[piece];
    assert.ok(rect, `${name}: ${piece} is not on screen (${Object.keys(state.rects)})`);
    assert.ok(inside(rect, state.safe), `${name}: ${piece} ${rect.map(Math.round)} is outside the safe area ${state.safe.map(Math.round)}`);
  }
  return shot;
}

// Phones from 9:19.5 to 9:20 and a 3:4 tablet, with a notch, rounded corners and the home bar where a
// phone has them.
const shapes = [
  { name: '360x800', viewport: { width: 360, height: 800, deviceScaleFactor: 3 }, insets: [24, 0, 16, 0] },
  { name: '390x844', viewport: { width: 390, height: 844, deviceScaleFactor: 3 }, insets: [47, 0, 34, 0] },
  { name: '412x915', viewport: { width: 412, height: 915, deviceScaleFactor: 2.625 }, insets: [32, 0, 24, 0] },
  { name: '768x1024', viewport: { width: 768, height: 1024, deviceScaleFactor: 2 }, insets: [24, 0, 20, 0] },
];

test('every phone shape and a tablet are filled edge to edge, on the desk and in the sale, the corners inside the safe area', async () => {
  const server = await startPageServer(pageDir);
  try {
    for (const shape of shapes) {
      const viewport = { ...phone, ...shape.viewport };
      // The game plays itself to the sale.
      const p = await openPhone(server, viewport, { insets: shape.insets, url: server.url + '?arg=--autoplay' });
      try {
        const first = await firstFrame(p);
        assert.deepEqual(first.safeInsets, shape.insets, `${shape.name}: the page passes the safe area on`);
        await waitWhileProgressing(`${shape.name}: the goal card`, p, async () => (await query(p.page)).rects.Preview);
        await checkShape(p, `web-${shape.name}-desk`, viewport, ['Preview', 'LevelLabel', 'Wallet', 'SettingButton']);
        // An offer once its pieces have slid in and stand still: the box, the bubble and the buttons to
        // answer it, each whole inside the safe area.
        const salePieces = ['Wallet', 'OffersBox', 'PriceImg', 'Accept', 'Decline'];
        let last = null, before = null;
        try {
          await waitWhileProgressing(`${shape.name}: an offer`, p, async () => {
            before = last;
            last = await query(p.page);
            const still = before && salePieces.every((k) => JSON.stringify(before.rects[k]) === JSON.stringify(last.rects[k]));
            const settled = salePieces.every((k) => last.rects[k] && inside(last.rects[k], last.safe));
            return last.sale && last.buttons.Accept && still && settled;
          });
        } catch (e) {
          await p.page.screenshot({ path: join(outDir, `web-${shape.name}-sale-failure.png`) });
          assert.fail(`${shape.name}: no offer whole inside the safe area ${last && last.safe}: ${last && JSON.stringify(last.rects)}, ` +
            `buttons ${last && Object.keys(last.buttons)}; ${e.message}`);
        }
        await checkShape(p, `web-${shape.name}-sale`, viewport, salePieces);
      } finally {
        await p.context.close();
      }
    }
    // Two shapes are kept with the documentation.
    if (process.env.QUILLORY_DOCS_SHOTS)
      for (const name of ['web-390x844-desk', 'web-768x1024-sale']) copyFileSync(join(outDir, `${name}.png`), join(here, `../../docs/${name}.png`));
  } finally {
    await server.close();
  }
});

// Saves as a player further on has them, written into IndexedDB the way the game writes them, then read by
// a reload: `values` are whole numbers by key.
async function seedSaves(p, values) {
  await savesLanded(p);
  await p.page.evaluate((values) => new Promise((done, fail) => {
    const store = JSON.parse(new TextDecoder().decode(Module.FS.readFile('/save/prefs.json')));
    for (const [key, value] of Object.entries(values)) store.values[key] = { int: value };
    Module.FS.writeFile('/save/prefs.json', JSON.stringify(store));
    Module.FS.syncfs(false, (err) => (err ? fail(err) : done()));
  }), values);
  await p.page.reload();
  return firstFrame(p);
}

// Taps a desk button and waits for what it opens: `shown(state)` true once it has slid in and stands still.
async function openByTouch(p, button, shown) {
  const state = await waitFor(button, async () => { const s = await query(p.page); return s.buttons[button] && s; }, 60, p.lines);
  await tap(p, state.buttons[button]);
  await waitFor(`${button} opened`, async () => shown(await query(p.page)), 20, p.lines);
  await sleep(1200);  // the sheet's slide
}

test('the level map and the shop open by touch, and a purchase keeps wallet and items together across a reload', async () => {
  const server = await startPageServer(pageDir);
  const level = 8, coins = 1500;
  try {
    for (const shape of [shapes[1], shapes[3], shapes[0]]) {
      const viewport = { ...phone, ...shape.viewport };
      const p = await openPhone(server, viewport, { insets: shape.insets });
      try {
        await firstFrame(p);
        const seeded = await seedSaves(p, { Level: level, QuilloryMoney: coins });
        assert.equal(seeded.saved.Level, level);
        assert.equal(seeded.saved.QuilloryMoney, coins);

        // The map: a card a level up to the current one can be pressed; the later ones are locked.
        await openByTouch(p, 'MapButton', (s) => s.buttons.Card1);
        const map = await query(p.page);
        for (let n = 1; n <= level; ++n) assert.ok(map.buttons[`Card${n}`], `card ${n} takes a press (${Object.keys(map.buttons)})`);
        assert.ok(!map.buttons[`Card${level + 1}`], 'the next level is locked');
        const mapShot = join(outDir, `web-${shape.name}-map.png`);
        await p.page.screenshot({ path: mapShot });
        await tap(p, map.buttons.CloseButton);
        await waitFor('the map closed', async () => !(await query(p.page)).buttons.Card1, 20, p.lines);
        if (shape.name !== '390x844') continue;

        // The shop, and the cheapest item bought with a finger.
        await openByTouch(p, 'ShopButton', (s) => s.shop.length > 0);
        const shop = await query(p.page);
        await p.page.screenshot({ path: join(outDir, `web-${shape.name}-shop.png`) });
        const item = shop.shop.filter((i) => !i.owned).sort((a, b) => a.price - b.price)[0];
        assert.ok(item && item.pressable && item.price <= coins, JSON.stringify(shop.shop));
        await tap(p, item.at);
        const bought = await waitFor(`${item.id} bought`, async () => {
          const s = await query(p.page);
          return s.saved.QuilloryMoney === coins - item.price && s;
        }, 20, p.lines);
        const owned = (s) => String(s.saved.ShopOwned || '').split(',').filter(Boolean);
        assert.ok(owned(bought).includes(item.id), JSON.stringify(bought.saved));
        assert.ok([bought.saved.DeskTheme, bought.saved.PenStyle].includes(item.id), 'the item bought is chosen');
        assert.ok(bought.shop.find((i) => i.id === item.id).owned);
        await savesLanded(p);

        // What IndexedDB holds: the coins and the item, together.
        await p.page.reload();
        const again = await firstFrame(p);
        assert.deepEqual(again.saved, bought.saved, 'the saves after the reload');
        console.log(`shop: bought ${item.id} for ${item.price}, wallet ${coins} -> ${again.saved.QuilloryMoney}, owned ${again.saved.ShopOwned}`);
      } finally {
        await p.context.close();
      }
    }
    if (process.env.QUILLORY_DOCS_SHOTS)
      for (const name of ['web-390x844-map', 'web-390x844-shop']) copyFileSync(join(outDir, `${name}.png`), join(here, `../../docs/${name}.png`));
  } finally {
    await server.close();
  }
});

test('the page can be installed: its manifest parses and its icons load', async () => {
  const server = await startPageServer(pageDir);
  const p = await openPhone(server);
  try {
    await firstFrame(p);
    const answer = await p.client.send('Page.getAppManifest');
    assert.deepEqual(answer.errors, [], JSON.stringify(answer.errors));
    const manifest = JSON.parse(answer.data);
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.ok(manifest.name && manifest.short_name && manifest.theme_color && manifest.background_color);
    const want = [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']];
    for (const [sizes, purpose] of want)
      assert.ok(manifest.icons.some((i) => i.sizes === sizes && i.purpose === purpose), `no ${purpose} ${sizes} icon`);
    // Each icon (the manifest's, the favicon, the home-screen one) loads as an image of its size.
    const links = await p.page.evaluate(() => [...document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]')]
      .map((l) => ({ href: l.href, sizes: l.getAttribute('sizes') })));
    assert.ok(links.some((l) => l.sizes === '180x180'), 'an apple-touch-icon');
    const icons = [...manifest.icons.map((i) => ({ href: new URL(i.src, answer.url).href, sizes: i.sizes })), ...links];
    for (const icon of icons) {
      const size = await p.page.evaluate((href) => new Promise((done) => {
        const image = new Image();
        image.onload = () => done(`${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => done('failed');
        image.src = href;
      }), icon.href);
      assert.equal(size, icon.sizes, icon.href);
    }
    assert.equal(await p.page.title(), 'Quillory');
    assert.ok(!p.lines.some((l) => /favicon/.test(l)), p.lines.join('\n'));
  } finally {
    await p.context.close();
    await server.close();
  }
});

const workerActive = (p) => waitFor('the service worker', () => p.page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration && registration.active && registration.active.state === 'activated';
}), 60, p.lines);

test('after one visit the game starts and plays with the network off', async () => {
  const server = await startPageServer(pageDir);
  const p = await openPhone(server);
  try {
    await firstFrame(p);
    await workerActive(p);
    assert.ok(p.lines.some((l) => /\[Info\] storage: persistent storage (granted|not granted)/.test(l)), p.lines.join('\n'));
    // No network at all: emulated off, and the server gone.
    await p.client.send('Network.enable');
    await p.client.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await server.close();
    const served = server.log.length;
    p.lines.length = 0;
    await p.page.reload();
    const again = await firstFrame(p);
    assert.equal(again.paused, false);
    const result = await playLevel(p);
    assert.ok(result.score >= 0.9, `offline, level ${result.level} scored ${result.score}`);
    assert.equal(server.log.length, served, 'nothing reached the server');
  } finally {
    await p.context.close();
    await server.close();
  }
});

// A level past the first few has its file and pictures outside the page's data file: they are fetched when
// the level comes up, and the level starts once they are here, and plays.
test('a later level fetches its file and pictures when it comes up and starts once they are here', async () => {
  const server = await startPageServer(pageDir);
  const p = await openPhone(server, phone, { url: server.url + '?arg=--level&arg=10' });
  try {
    await firstFrame(p);
    await waitFor('level 10 with its pens', async () => {
      const state = await query(p.page);
      return state && state.level === 10 && state.pens && state.pens.length > 0;
    }, 120, p.lines);
    assert.ok(p.lines.some((l) => /level 10 waits for [1-9]\d* files/.test(l)), p.lines.join('\n'));
    assert.ok(p.lines.some((l) => /level 10's files are here/.test(l)), p.lines.join('\n'));
    const fetched = server.log.filter((f) => /^levels\/.*\.[0-9a-f]{12}\.png$/.test(f.name));
    assert.ok(fetched.length >= 3, server.log.map((f) => f.name).join(', '));
    assert.ok(server.log.some((f) => /^levels\/.*\.[0-9a-f]{12}\.json$/.test(f.name)), server.log.map((f) => f.name).join(', '));
    const result = await playLevel(p);
    assert.equal(result.level, 10);
    assert.ok(result.score >= 0.9, `level 10 scored ${result.score}`);
  } finally {
    await p.context.close();
    await server.close();
  }
});

const cacheState = (p) => p.page.evaluate(async () => {
  const out = {};
  for (const name of await caches.keys())
    out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
  return out;
});

test('a new version is cached whole beside the old one, which goes once nothing runs it', async () => {
  // A copy of the page whose worker is then replaced by another version's.
  const root = mkdtempSync(join(tmpdir(), 'quillory-page-'));
  cpSync(pageDir, root, { recursive: true });
  const server = await startPageServer(root);
  const p = await openPhone(server);
  try {
    await firstFrame(p);
    await workerActive(p);
    const oldName = `quillory-${files.version}`;
    assert.deepEqual(await cacheState(p), { [oldName]: [...files.cached].sort() });

    const worker = readFileSync(join(root, 'sw.js'), 'utf8');
    writeFileSync(join(root, 'sw.js'), worker.replace(`"${files.version}"`, '"next"'));
    await p.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    // The new version waits, complete, while this page still runs the old one.
    await waitFor('the new version installed', () => p.page.evaluate(async () => {
      const waiting = (await navigator.serviceWorker.getRegistration()).waiting;
      return waiting && waiting.state === 'installed';
    }), 30, p.lines);
    const waiting = await cacheState(p);
    assert.deepEqual(waiting['quillory-next'], [...files.cached].sort());
    assert.deepEqual(waiting[oldName], [...files.cached].sort());
    assert.equal(await p.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).active.scriptURL.endsWith('sw.js')), true);

    // Once no page runs the old version, the new one takes over and the old cache is deleted.
    const context = p.context;
    const next = await context.newPage();
    await p.page.close();
    next.on('console', (m) => p.lines.push(m.text()));
    await sleep(1000);  // the closed page's client goes
    await next.goto(server.url);
    p.page = next;
    await waitFor('only the new cache', async () => {
      const state = await cacheState(p);
      return Object.keys(state).length === 1 && state['quillory-next'];
    }, 30, p.lines);
    await firstFrame(p);
  } finally {
    await p.context.close();
    await server.close();
    rmSync(root, { recursive: true, force: true });
  }
});

test('without WebGL 2 the page says so at once, having downloaded almost nothing', async () => {
  const plain = await launch(['--disable-webgl2']);
  const server = await startPageServer(pageDir);
  try {
    const p = await openPhone(server, phone, { from: plain });
    const text = await waitFor('the message', () =>
      p.page.evaluate(() => document.querySelector('#loading.failed #message')?.textContent), 10, p.lines);
    const shownMs = Date.now() - p.opened;
    assert.match(text, /WebGL 2/);
    assert.doesNotMatch(text, /EGL|SDL|context/i);
    await sleep(500);
    const bytes = server.log.reduce((a, f) => a + f.sent, 0);
    console.log(`no WebGL 2: message after ${shownMs} ms, ${(bytes / 1024).toFixed(1)} KB transferred (${server.log.map((f) => f.name).join(', ')})`);
    assert.ok(bytes < 100 * 1024, `${bytes} bytes`);
    assert.ok(!server.log.some((f) => f.name === files.wasm || f.name === files.data), 'the program was downloaded');
  } finally {
    await server.close();
    await plain.close();
  }
});

test('a lost WebGL context pauses the game, which draws again when it is restored', async () => {
  const server = await startPageServer(pageDir);
  const p = await openPhone(server);
  try {
    await firstFrame(p);
    await p.page.evaluate(() => {
      window.loseContext = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    const lost = await waitFor('the pause', async () => { const s = await query(p.page); return p.lines.some((l) => /WebGL context lost/.test(l)) && s; }, 10, p.lines);
    await sleep(500);
    assert.equal((await query(p.page)).frames, lost.frames, 'no frames without a context');
    await p.page.evaluate(() => window.loseContext.restoreContext());
    await waitFor('frames again', async () => (await query(p.page)).frames > lost.frames + 5, 20, p.lines);
    assert.ok(p.lines.some((l) => /WebGL context restored/.test(l)), p.lines.join('\n'));
    const shot = join(outDir, 'web-restored.png');
    await p.page.screenshot({ path: shot });
    const { width, height, pixels } = pngPixels(readFileSync(shot));
    // Across the sheet: desk, paper and outline, not one cleared colour.
    assert.ok(colourSpread(pixels, width, { y: Math.round(height * 0.45) }) > 40, 'the scene is drawn again');
  } finally {
    await p.context.close();
    await server.close();
  }
});

test('first visit: bytes before the first frame and its time beside a bare SDL2 + WebGL 2 page; second visit from the cache', async () => {
  const bare = await startPageServer(bareDir, { page: 'bare.html' });
  const server = await startPageServer(pageDir);
  const mib = (n) => (n / 1048576).toFixed(2) + ' MiB';
  try {
    const b = await openPhone(bare);
    const bareMs = await waitFor('the bare page', () => b.page.evaluate(() => window.Module && Module.bareFirstFrameMs), 60, b.lines);
    await b.context.close();

    const p = await openPhone(server);
    const first = await firstFrame(p);
    const before = server.log.filter((f) => f.at <= p.opened + first.firstFrameMs + 50);
    const raw = before.reduce((a, f) => a + f.raw, 0);
    const br = before.reduce((a, f) => a + compress(readFileSync(join(pageDir, f.name)), 'br').length, 0);
    // After the first frame the worker keeps every later level's files: what that fetches, and the
    // frames the game draws meanwhile beside as long a time once it is done.
    const fps = async (from, ms) => ((await query(p.page)).frames - from.frames) * 1000 / ms;
    const caching = { at: Date.now(), state: await query(p.page) };
    await workerActive(p);
    const cachingMs = Date.now() - caching.at;
    const cachingFps = await fps(caching.state, cachingMs);
    const after = server.log.filter((f) => f.at > p.opened + first.firstFrameMs + 50);
    const idle = await query(p.page);
    await sleep(Math.min(cachingMs, 10000));
    const idleFps = await fps(idle, Math.min(cachingMs, 10000));
    console.log(`after the first frame the worker fetched ${after.length} files, ${mib(after.reduce((a, f) => a + f.raw, 0))} raw, ` +
      `${mib(after.reduce((a, f) => a + f.sent, 0))} sent, in ${cachingMs} ms; ${cachingFps.toFixed(1)} frames/s meanwhile, ${idleFps.toFixed(1)} after`);
    const steps = async () => p.page.evaluate(() => Module.quilloryStartSteps.join(', '));
    const firstSteps = await steps();
    const served = server.log.length;
    await p.page.reload();
    const second = await firstFrame(p);
    const secondSteps = await steps();
    // A visit after the game was closed: a new tab, without the closing game's tear-down before it (nor
    // its compiled program still in the browser's memory).
    await p.page.close();
    Object.assign(p, await openPhone(server, phone, { context: p.context }));
    const third = await firstFrame(p);
    const thirdSteps = await steps();
    await p.context.close();
    const program = [files.js, files.wasm, files.data, 'quillory.html'];
    assert.deepEqual(server.log.slice(served).map((f) => f.name).filter((n) => program.includes(n)), [], 'the later visits come from the cache');
    // When each step of the start-up ended (ms after opening): where the time goes.
    console.log(`start-up, first visit: ${firstSteps}\nstart-up, second visit: ${secondSteps}\nstart-up, in a new tab: ${thirdSteps}`);
    console.log(`first visit: ${mib(raw)} raw, ${mib(br)} brotli before the first frame (${before.map((f) => f.name).join(', ')})`);
    assert.ok(!before.some((f) => f.name.startsWith('levels/')), 'a level picture was fetched before the first frame');
    console.log(`first frame ${Math.round(first.firstFrameMs)} ms, bare SDL2 + WebGL 2 page ${Math.round(bareMs)} ms (${(first.firstFrameMs / bareMs).toFixed(2)}x); ` +
      `second visit ${Math.round(second.firstFrameMs)} ms (${(second.firstFrameMs / bareMs).toFixed(2)}x); ` +
      `in a new tab ${Math.round(third.firstFrameMs)} ms (${(third.firstFrameMs / bareMs).toFixed(2)}x)`);
    assert.ok(raw > 0 && br < raw);
  } finally {
    await server.close();
    await bare.close();
  }
});
