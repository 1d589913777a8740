// Plays the web build in Debian's Chromium (headless, WebGL 2 on SwiftShader) through the DevTools
// protocol, as a phone would: 390 x 844 CSS pixels at device pixel ratio 3, touch only. The test drags the
// pens itself with touch events, from the positions the page reports.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { compress, startPageServer } from './PageServer.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const pageDir = resolve(process.env.QUILLORY_PAGE_DIR || join(here, '../../build-web/page'));
const outDir = resolve(process.env.QUILLORY_TEST_OUTPUT || join(here, '../../build-web/test-output'));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// `userDataDir`: a profile on disk that outlives the browser; otherwise a throwaway one.
const launchBrowser = (userDataDir) => puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir,
  args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-dev-shm-usage', '--disable-background-networking', '--no-first-run',
    // Nothing but the page's own server is reached.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
});

let browser;
before(async () => {
  mkdirSync(outDir, { recursive: true });
  browser = await launchBrowser();
});
after(async () => browser && browser.close());

// A page in its own browser profile (its own IndexedDB), with the console collected; in `context` when
// given (a browser's default context keeps its profile's IndexedDB).
async function openPhone(server, viewport = phone, given = null) {
  const context = given || await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Safari/537.36' });
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  await page.goto(server.url);
  const client = await page.createCDPSession();
  return { page, context, lines, client };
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
    // The canvas fills the phone at its pixel ratio; the portrait game view sits inside it.
    const canvas = await p.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(canvas, [390 * 3, 844 * 3]);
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
  let own = await launchBrowser(profile);
  const open = async () => openPhone(server, phone, own.defaultBrowserContext());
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

    own = await launchBrowser(profile);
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
  for (const name of ['quillory.data', 'quillory.wasm']) {
    const server = await startPageServer(pageDir, { missing: [name] });
    const p = await openPhone(server);
    try {
      const text = await waitFor('the error', () =>
        p.page.evaluate(() => document.querySelector('#loading.failed #message')?.textContent), 30, p.lines);
      assert.match(text, new RegExp(`could not load ${name.replace('.', '\\.')} \\(HTTP 404`));
    } finally {
      await p.context.close();
      await server.close();
    }
  }
});

test('landscape letterboxes the portrait view, and a hidden page stands still', async () => {
  const server = await startPageServer(pageDir);
  const p = await openPhone(server, { ...phone, width: 844, height: 390 });
  try {
    const state = await firstFrame(p);
    const [x, y, w, h] = state.view;
    assert.ok(Math.abs(w / h - 9 / 16) < 0.01, `view ${state.view}`);
    assert.ok(Math.abs(x - (844 - w) / 2) < 1 && Math.abs(y) < 1 && Math.abs(h - 390) < 1, `view ${state.view}`);
    for (const pen of state.pens) assert.ok(pen.grip[0] > x && pen.grip[0] < x + w, `pen at ${pen.grip}`);
    await p.page.screenshot({ path: join(outDir, 'web-landscape.png') });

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
  const files = readdirSync(pageDir).filter((f) => /^quillory\.(html|js|wasm|data)$/.test(f));
  assert.equal(files.length, 4, files.join(' '));
  let raw = 0, gzip = 0, br = 0;
  for (const f of files) {
    const bytes = readFileSync(join(pageDir, f));
    raw += bytes.length;
    gzip += compress(bytes, 'gzip').length;
    br += compress(bytes, 'br').length;
  }
  const mib = (n) => (n / 1048576).toFixed(2) + ' MiB';
  console.log(`page download: ${mib(raw)} raw, ${mib(gzip)} gzip, ${mib(br)} brotli`);
  assert.ok(br < raw);
});
