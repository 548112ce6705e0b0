// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The browser build in a real browser: Debian's chromium, headless, driven by playwright-core.
// usage: node --test tests/web/web_test.js   (SPROUT_WEB_PAGE: the built page, build-web/ by
// default; SPROUT_ARTVIEW: the desktop's art viewer, for the title's reference picture)
'use strict';

const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { serve } = require('./serve.js');

const ROOT = path.resolve(__dirname, '..', '..');
const PAGE_DIR = process.env.SPROUT_WEB_PAGE || path.join(ROOT, 'build-web');
const SAVE_KEY = 'sprout-academy/userdata.txt';
const WAIT = { timeout: 60000 };

// The browser on PATH (or named by CHROMIUM), never one of playwright's own downloads.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir, 'chromium');
    if (fs.existsSync(file)) return file;
  }
  throw new Error('chromium not found on PATH (set CHROMIUM)');
}

// The machine's network is closed: no background connections, no updates, no sync.
const BROWSER_ARGS = ['--disable-background-networking', '--disable-component-update',
  '--no-first-run', '--disable-sync', '--disable-quic'];

let browser, server;
before(async () => {
  server = await serve(PAGE_DIR);
  browser = await chromium.launch({ executablePath: chromiumPath(), args: BROWSER_ARGS });
});
after(async () => {
  await browser.close();
  await server.close();
});

// A fresh profile of a player who has seen the first start's guide (as the desktop's tests start),
// unless firstStart.
async function gameContext(options = {}, firstStart = false) {
  const context = await browser.newContext(options);
  if (!firstStart) await guideSeen(context);
  return context;
}

async function guideSeen(context) {
  await context.addInitScript(() => {
    const key = 'sprout-academy.settings';
    if (localStorage.getItem(key) === null) localStorage.setItem(key, 'guide=seen\nrun_hint=seen\n');
  });
}

// The page opened on a fresh profile with the test hooks; resolves once the title is up and
// still. clock: a function of the real time giving the page's wall clock.
async function openGame(context, query = '?test') {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.problems = problems;
  await page.goto(server.url + 'index.html' + query);
  await waitForScreen(page, 'title');
  return page;
}

// Waits until the screen is up and still, every picture it asked for drawn.
async function waitForScreen(page, scene) {
  await page.waitForFunction((s) => {
    if (!window.sproutTest) return false;
    const st = window.sproutTest.state();
    return st && st.scene === s && !st.playing && window.sproutTest.settled();
  }, scene, WAIT);
}

// Where a view's middle is on the page.
async function middleOf(page, name) {
  return page.evaluate((n) => {
    const v = window.sproutTest.view(n);
    const st = window.sproutTest.stage();
    if (!v) throw new Error('no view ' + n);
    return { x: st.left + (v.x + v.w / 2) * st.scale, y: st.top + (v.y + v.h / 2) * st.scale };
  }, name);
}

async function clickView(page, name) {
  const p = await middleOf(page, name);
  await page.mouse.click(p.x, p.y);
}

// A finger pressed at the first point, drawn through the others and lifted.
async function touchSweep(page, points) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: p ? [{ x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 }] : [],
  });
  await touch('touchStart', points[0]);
  for (let i = 1; i < points.length; ++i) {
    const a = points[i - 1], b = points[i];
    for (let k = 1; k <= 8; ++k)
      await touch('touchMove', { x: a.x + (b.x - a.x) * k / 8, y: a.y + (b.y - a.y) * k / 8 });
  }
  await touch('touchEnd', null);
  await cdp.detach();
}

// The page as the browser shows it when its tab goes to the background and back. Headless
// chromium keeps every page visible, so the change is made as the browser would report it.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible',
      configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

const saved = (page) => page.evaluate((k) => localStorage.getItem(k), SAVE_KEY);
const field = (save, key) => new URLSearchParams(save).get(key);

// A garden with plots 1 and 2 sprouted: the game's own first save with those two plots set.
async function gardenWithTwoSprouts(context) {
  const page = await openGame(context);
  await clickView(page, 'bt_enter');
  await waitForScreen(page, 'main');
  await setHidden(page, true);
  const save = new URLSearchParams(await saved(page));
  await page.close();
  save.set('k1', '1');
  save.set('k2', '2');
  return save.toString();
}

test('the title matches the art viewer\'s, in the same font', async () => {
  const context = await gameContext({ viewport: { width: 960, height: 640 } });
  const page = await openGame(context);
  assert.ok(await page.evaluate(() => document.fonts.check('16px "Sprout Sans"') &&
    document.fonts.check('bold 16px "Sprout Sans"')), 'the page\'s DejaVu Sans is loaded');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sprout-web-'));
  const shot = path.join(dir, 'web.png'), want = path.join(dir, 'artview.png');
  // The stage's own pixels (the page's controls over it are not the art's).
  const png = await page.evaluate(() => document.getElementById('stage').toDataURL('image/png'));
  fs.writeFileSync(shot, Buffer.from(png.split(',')[1], 'base64'));
  const artview = process.env.SPROUT_ARTVIEW || path.join(ROOT, 'build', 'sprout-academy-artview');
  // The title as the game shows it to a new player: not graduated yet.
  execFileSync(artview, ['title', want, '--set', 'clearbtn=1']);
  // The share of pixels that differ by more than a tenth of the colour range: the two draw with
  // different rasterisers and hinting, which moves edges, never whole areas.
  const cmp = spawnSync('compare', ['-metric', 'AE', '-fuzz', '10%', shot, want, 'null:']);
  const differ = Number(cmp.stderr.toString().split(' ')[0]) / (960 * 640);
  assert.ok(cmp.status === 0 || cmp.status === 1, 'compare: ' + cmp.stderr);
  assert.ok(differ < 0.03, 'differ ' + (differ * 100).toFixed(2) + '% of the pixels');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the title\'s Full screen puts the page in full screen and back; Start reaches the main screen',
  async () => {
  const context = await gameContext({ viewport: { width: 1280, height: 720 } });
  const page = await openGame(context);
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement !== null, null, WAIT);
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === null, null, WAIT);
  await clickView(page, 'bt_enter');
  await waitForScreen(page, 'main');
  assert.deepEqual(page.problems, []);
  await context.close();
});

// The title's page controls sit on its bottom plank, clear of the version's board, whatever the
// size of the stage: a desktop window, a phone held either way.
test('the title\'s controls sit on its bottom plank at every size of the stage', async () => {
  for (const viewport of [{ width: 960, height: 640 }, { width: 1280, height: 720 },
    { width: 844, height: 390 }, { width: 390, height: 844 }]) {
    const context = await gameContext({ viewport, deviceScaleFactor: 2 });
    const page = await openGame(context);
    // The controls' box in stage units.
    const [left, top, right, bottom] = await page.evaluate(() => {
      const st = window.sproutTest.stage();
      const r = document.getElementById('garden').getBoundingClientRect();
      return [r.left - st.left, r.top - st.top, r.right - st.left, r.bottom - st.top]
        .map((v) => v / st.scale);
    });
    const where = JSON.stringify(viewport) + ' ' + [left, top, right, bottom].join(' ');
    assert.ok(left >= 0 && right <= 700 && top >= 600 && bottom <= 640, where);
    await context.close();
  }
});

test('a touch sweep across two sprouted plots pulls both, and the save follows the hide',
  async () => {
    const context = await gameContext({ viewport: { width: 844, height: 390 },
      hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
    const garden = await gardenWithTwoSprouts(context);
    await context.addInitScript(([k, v]) => {
      if (!sessionStorage.getItem('seeded')) {
        localStorage.setItem(k, v);
        sessionStorage.setItem('seeded', '1');
      }
    }, [SAVE_KEY, garden]);
    const page = await openGame(context);
    // Nothing sprouts or withers while the test looks: a draw of 0 hits no odds.
    await page.evaluate(() => window.sproutTest.randomAlways(0));
    const start = await middleOf(page, 'bt_enter');
    await page.touchscreen.tap(start.x, start.y);
    await waitForScreen(page, 'main');
    const pose = (n) => page.evaluate((v) => window.sproutTest.view(v).pose, n);
    assert.equal(await pose('mk1'), 1);
    assert.equal(await pose('mk2'), 2);
    await touchSweep(page, [await middleOf(page, 'mk1'), await middleOf(page, 'mk2')]);
    await page.waitForFunction(() => window.sproutTest.view('mk1').pose === 31 &&
      window.sproutTest.view('mk2').pose === 31, null, WAIT);
    const points = await page.evaluate(() => window.sproutTest.view('text_field').text);
    assert.ok(Number(points) > 0, 'points ' + points);
    // The page was not scrolled or zoomed by the finger.
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
    await setHidden(page, true);
    const save = await saved(page);
    assert.equal(field(save, 'k1'), '0');
    assert.equal(field(save, 'k2'), '0');
    assert.equal(field(save, 'point'), points);
    await context.close();
  });

// A first visit that plays to the main screen, starts a 15-minute run and goes to the
// background, which saves.
async function playAndHide(context) {
  const page = await openGame(context);
  await page.evaluate(() => window.sproutTest.randomAlways(0));
  await clickView(page, 'bt_enter');
  await waitForScreen(page, 'main');
  await clickView(page, 'bt_entersita1');
  await setHidden(page, true);
  assert.ok(await saved(page), 'a save in storage');
  return page;
}

test('a reload three hours later replays the time away and welcomes the player back',
  async () => {
    const context = await gameContext();
    const page = await playAndHide(context);
    const shift = 3 * 3600 * 1000 + 60 * 1000;
    await context.addInitScript((ms) => {
      const real = Date.now.bind(Date);
      Date.now = () => real() + ms;
    }, shift);
    await page.reload();
    await waitForScreen(page, 'title');
    await clickView(page, 'bt_enter');
    await waitForScreen(page, 'main');
    await page.waitForFunction(() => window.sproutTest.view('welcomecard').shown, null, WAIT);
    const away = await page.evaluate(() => window.sproutTest.view('welcomecard.welcome_away').text);
    assert.equal(away, 'You were away for 3 hours 1 minute.');
    await context.close();
  });

test('a second tab says the game is open in another and starts once that one closes',
  async () => {
    const context = await gameContext();
    const first = await openGame(context);
    const second = await context.newPage();
    await second.goto(server.url + 'index.html?test');
    await second.waitForFunction(() => document.getElementById('problem').textContent !== '',
      null, WAIT);
    assert.match(await second.textContent('#problem'), /open in another tab/);
    assert.equal(await second.evaluate(() => window.sproutTest), undefined);
    await first.close({ runBeforeUnload: false });
    await waitForScreen(second, 'title');
    assert.equal(await second.textContent('#problem'), '');
    await context.close();
  });

test('a save that finds the storage full shows the notice, and the next save in room clears it',
  async () => {
    const context = await gameContext();
    const page = await playAndHide(context);
    await setHidden(page, false);
    // Storage filled to its last byte, the save's own place taken too.
    await page.evaluate((k) => {
      localStorage.removeItem(k);
      let size = 1 << 20, n = 0;
      while (size >= 1) {
        try {
          localStorage.setItem('fill' + n++, 'x'.repeat(size));
        } catch (e) {
          size = Math.floor(size / 2);
        }
      }
    }, SAVE_KEY);
    await setHidden(page, true);
    await page.waitForFunction(() => window.sproutTest.state().notice, null, WAIT);
    await page.evaluate(() => {
      for (const k of Object.keys(localStorage)) if (k.startsWith('fill')) localStorage.removeItem(k);
    });
    await setHidden(page, false);
    await setHidden(page, true);
    await page.waitForFunction(() => !window.sproutTest.state().notice, null, WAIT);
    assert.ok(await saved(page));
    await context.close();
  });

// A background tab has no animation frames: those asked for wait until the page shows again
// (headless chromium, which keeps every page visible, would give them). Each timer the page's
// script sets while hidden is noted, with the number of its steps by then.
function backgroundTab() {
  const ask = window.requestAnimationFrame.bind(window);
  const cancel = window.cancelAnimationFrame.bind(window);
  const asked = new Map(), held = new Map();
  let next = 1;
  const request = (id, f) => asked.set(id, ask((t) => {
    asked.delete(id);
    if (document.hidden) held.set(id, f);
    else f(t);
  }));
  window.requestAnimationFrame = (f) => {
    request(next, f);
    return next++;
  };
  window.cancelAnimationFrame = (id) => {
    held.delete(id);
    if (asked.has(id)) cancel(asked.get(id));
    asked.delete(id);
  };
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) return;
    for (const [id, f] of held) {
      held.delete(id);
      request(id, f);
    }
  });
  window.hiddenSteps = 0;
  window.hiddenTimers = [];
  const later = window.setTimeout.bind(window);
  window.setTimeout = (f, ms, ...rest) => {
    if (document.hidden && /sprout\.js/.test(new Error().stack))
      window.hiddenTimers.push([window.hiddenSteps, ms || 0]);
    return later(f, ms, ...rest);
  };
}

test('a tab hidden while the curtain plays steps on, further and further apart', async () => {
  const context = await gameContext();
  await context.addInitScript(backgroundTab);
  const page = await openGame(context);
  await page.evaluate(() => {
    const step = Module._sprout_step;
    Module._sprout_step = (now) => {
      if (document.hidden) ++window.hiddenSteps;
      return step(now);
    };
  });
  await clickView(page, 'bt_enter');
  await page.waitForFunction(() => window.sproutTest.state().playing, null, WAIT);
  // Hidden while the curtain to the main screen plays, an animation frame asked for.
  await setHidden(page, true);
  // The page steps on, its steps further apart until one is 8 s away; none came sooner than a
  // second after the one before (a zero is the step of an event, at once). Looked at every
  // 100 ms: the hidden page gives no animation frames to poll at.
  await page.waitForFunction(() => window.hiddenTimers.some(([, ms]) => ms >= 8000), null,
    { ...WAIT, polling: 100 });
  const timers = await page.evaluate(() => window.hiddenTimers);
  assert.ok(timers.every(([, ms]) => ms === 0 || ms >= 1000), JSON.stringify(timers));
  assert.ok(await page.evaluate(() => window.hiddenSteps) >= 4, JSON.stringify(timers));
  await setHidden(page, false);
  await waitForScreen(page, 'main');
  await context.close();
});

test('installable, and with the network cut a reload plays on from the same save', async () => {
  // A profile of its own on disk: a browser offers no install in a private one.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sprout-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), args: BROWSER_ARGS });
  await guideSeen(context);
  const page = await playAndHide(context);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, WAIT);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  // The same garden: the save as it was, but for the moment it was last saved (the page going
  // away for the reload saves again).
  const progress = (save) => {
    const fields = new URLSearchParams(save);
    fields.delete('timhouti');
    return fields.toString();
  };
  const before = progress(await saved(page));
  await context.setOffline(true);
  await page.reload();
  await waitForScreen(page, 'title');
  assert.equal(progress(await saved(page)), before);
  await clickView(page, 'bt_enter');
  await waitForScreen(page, 'main');
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
});

test('a first start shows the guide over the garden, a tap on its Skip puts it away for good',
  async () => {
    const context = await gameContext({ viewport: { width: 844, height: 390 }, hasTouch: true,
      isMobile: true }, true);
    const page = await openGame(context);
    const start = await middleOf(page, 'bt_enter');
    await page.touchscreen.tap(start.x, start.y);
    await waitForScreen(page, 'main');
    await page.waitForFunction(() => window.sproutTest.view('guidecard').shown, null, WAIT);
    const skip = await middleOf(page, 'bt_guideskip');
    await page.touchscreen.tap(skip.x, skip.y);
    await page.waitForFunction(() => !window.sproutTest.view('guidecard').shown, null, WAIT);
    assert.match(await page.evaluate(() => localStorage.getItem('sprout-academy.settings')),
      /guide=seen/);
    await page.reload();
    await waitForScreen(page, 'title');
    await clickView(page, 'bt_enter');
    await waitForScreen(page, 'main');
    assert.equal(await page.evaluate(() => window.sproutTest.view('guidecard').shown), false);
    await context.close();
  });

test('a garden saved to a file imports on the desktop, and the desktop\'s export loads back',
  async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sprout-garden-'));
    const context = await gameContext({ acceptDownloads: true });
    const page = await playAndHide(context);
    await setHidden(page, false);
    await page.reload();
    await waitForScreen(page, 'title');
    const garden = path.join(dir, 'garden.txt');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
    await download.saveAs(garden);
    assert.equal(fs.readFileSync(garden, 'utf8'), await saved(page));
    await context.close();

    // The desktop build takes it, and gives it back.
    const game = process.env.SPROUT_GAME || path.join(ROOT, 'build', 'sprout-academy');
    const env = { ...process.env, HOME: dir, XDG_DATA_HOME: path.join(dir, 'data'),
      XDG_CONFIG_HOME: path.join(dir, 'config') };
    execFileSync(game, ['--import', garden], { env });
    const back = path.join(dir, 'back.txt');
    execFileSync(game, ['--export', back], { env });
    const backText = fs.readFileSync(back, 'utf8');
    assert.equal(field(backText, 'hun'), field(fs.readFileSync(garden, 'utf8'), 'hun'));

    // Another browser profile with a garden of its own loads it from the title: a file that is
    // no save first, refused; then the desktop's, its garden before it kept aside.
    const other = await gameContext();
    const fresh = await playAndHide(other);
    await setHidden(fresh, false);
    await fresh.reload();
    await waitForScreen(fresh, 'title');
    const junk = path.join(dir, 'junk.txt');
    fs.writeFileSync(junk, 'not the pairs of a save');
    const choose = async (file) => {
      const [chooser] = await Promise.all([fresh.waitForEvent('filechooser'), fresh.click('#import')]);
      await chooser.setFiles(file);
    };
    await choose(junk);
    await fresh.waitForFunction(() => /not a Sprout Academy save/.test(
      document.getElementById('problem').textContent), null, WAIT);
    const before = await saved(fresh);
    assert.notEqual(before, null);
    await Promise.all([fresh.waitForEvent('load'), choose(back)]);
    await waitForScreen(fresh, 'title');
    assert.equal(field(await saved(fresh), 'hun'), field(backText, 'hun'));
    assert.equal(field(await saved(fresh), 'timhouti'), field(backText, 'timhouti'));
    const kept = await fresh.evaluate((k) => Object.keys(localStorage).filter(
      (n) => n.startsWith(k + '.before-import-')).map((n) => localStorage.getItem(n)), SAVE_KEY);
    assert.deepEqual(kept, [before]);
    await other.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });
