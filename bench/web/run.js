// The browser build's figures, each beside a floor measured in the same run (bare.html). Not a
// test. Needs a display (chromium runs with windows, as a player's does):
//   xvfb-run -a node bench/web/run.js [PAGE_DIR] [SECONDS]
// PAGE_DIR: the built page (build-web/ by default); SECONDS: the length of each CPU sample (10).
//   - transfer: every file of the page gzip-compressed (level 9), as a static host serves it
//     (the licence notices in licences/ left out: the page never fetches them);
//   - first title: navigation to the still title with its pictures drawn, median of 5, beside the
//     bare page's first picture (then the pictures of what may come next are let come in);
//   - CPU: main-thread task time per second of the still title beside a bare canvas drawn once a
//     second, each in a window of its own;
//   - frame gaps: from a click to the new screen, still, the longest time between two pictures
//     of the stage, beside the 99th percentile of a bare page's gaps drawing 24 a second.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const root = path.resolve(__dirname, '..', '..');
const { chromium } = require(path.join(root, 'tests', 'web', 'node_modules', 'playwright-core'));
const { serve } = require(path.join(root, 'tests', 'web', 'serve.js'));

const pageDir = path.resolve(process.argv[2] || path.join(root, 'build-web'));
const seconds = Number(process.argv[3] || 10);
const ARGS = ['--disable-background-networking', '--disable-component-update', '--no-first-run',
  '--disable-sync', '--disable-quic'];

// Every file of the page under dir, but the licence notices.
function files(dir, top = true) {
  return fs.readdirSync(dir, { withFileTypes: true })
    .filter((e) => !(top && e.isDirectory() && e.name === 'licences'))
    .flatMap((e) => e.isDirectory() ? files(path.join(dir, e.name), false) : [path.join(dir, e.name)]);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const row = (name, value, floor, goal, met) =>
  console.log(`${name.padEnd(34)} ${value.padStart(12)} ${floor.padStart(14)}   ${goal.padEnd(24)} ${met ? 'met' : 'MISSED'}`);

async function taskSeconds(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  return async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
  };
}

// Main-thread task time (ms) per second of each page over the same seconds.
async function cpu(pages) {
  const readers = await Promise.all(pages.map(taskSeconds));
  const start = await Promise.all(readers.map((r) => r()));
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const end = await Promise.all(readers.map((r) => r()));
  return end.map((e, i) => (e - start[i]) * 1000 / seconds);
}

async function stillTitle(browser, url, query = '?test') {
  const context = await browser.newContext({ viewport: { width: 960, height: 640 } });
  await context.addInitScript(() => {
    if (localStorage.getItem('sprout-academy.settings') === null)
      localStorage.setItem('sprout-academy.settings', 'guide=seen\nrun_hint=seen\n');
    // The moment the still title, every picture drawn, is first seen at an animation frame.
    (function look() {
      const t = window.sproutTest;
      if (t && t.state() && t.state().scene === 'title' && !t.state().playing && t.drawnWhole()) {
        window.titleAt = performance.now();
        return;
      }
      requestAnimationFrame(look);
    })();
  });
  const page = await context.newPage();
  await page.goto(url + 'index.html' + query);
  await page.waitForFunction(() => window.titleAt !== undefined, null, { timeout: 60000 });
  // Still: the pictures of the screens that may come next are in as well.
  await page.waitForFunction(() => window.sproutTest.settled(), null, { timeout: 60000 });
  return page;
}

(async () => {
  let total = 0;
  for (const f of files(pageDir)) total += zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length;
  console.log(`${'row'.padEnd(34)} ${'page'.padStart(12)} ${'floor'.padStart(14)}   goal`);
  row('transfer, gzip-compressed', (total / 1024).toFixed(0) + ' KB', '-', 'at most 1,024 KB',
    total <= 1024 * 1024);

  const game = await serve(pageDir);
  const bare = await serve(__dirname);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: false,
    args: ARGS });

  const titles = [], floors = [];
  for (let n = 0; n < 5; ++n) {
    const page = await stillTitle(browser, game.url);
    titles.push(await page.evaluate(() => window.titleAt));
    await page.context().close();
    const context = await browser.newContext();
    const b = await context.newPage();
    await b.goto(bare.url + 'bare.html');
    await b.waitForFunction(() => window.firstPicture !== undefined);
    floors.push(await b.evaluate(() => window.firstPicture));
    await context.close();
  }
  row('first title after navigation', median(titles).toFixed(0) + ' ms',
    median(floors).toFixed(0) + ' ms', 'at most 1,000 ms', median(titles) <= 1000);

  // The still title beside a bare canvas drawn once a second, each in a window of its own.
  const title = await stillTitle(browser, game.url);
  const canvasContext = await browser.newContext({ viewport: { width: 960, height: 640 } });
  const canvas = await canvasContext.newPage();
  await canvas.goto(bare.url + 'bare.html?canvas');
  const [t, c] = await cpu([title, canvas]);
  row('still title, task ms a second', t.toFixed(2), c.toFixed(2), 'at most 2x the floor',
    t <= 2 * Math.max(c, 0.01));

  // Frame gaps: the times between the pictures of the stage from a click to the new screen still
  // (Start and the curtain to the main screen; then each way out and back), beside the bare
  // page's own gaps at 24 a second over the same seconds.
  const framesContext = await browser.newContext({ viewport: { width: 960, height: 640 } });
  const floorPage = await framesContext.newPage();
  await floorPage.goto(bare.url + 'bare.html?frames');
  const gapsOf = (times) => times.slice(1).map((t, i) => t - times[i]);
  const changes = [['bt_enter', 'main'], ['bt_enterue4', 'help_pages'], ['bt_kaisetu3', 'main'],
    ['bt_enterue1', 'council_hub']];
  const changePage = await stillTitle(browser, game.url.replace(/\/$/, '/'), '?test&bench');
  await changePage.evaluate(() => window.sproutTest.randomAlways(0));
  let worst = 0;
  const rows = [];
  for (const [button, scene] of changes) {
    const v = await changePage.evaluate((n) => window.sproutTest.view(n), button);
    if (!v || !v.shown) {
      rows.push(button + ': no such button here');
      continue;
    }
    const s2 = await changePage.evaluate(() => window.sproutTest.stage());
    await changePage.evaluate(() => { SproutPage.drawTimes.length = 0; });
    await changePage.mouse.click(s2.left + (v.x + v.w / 2) * s2.scale, s2.top + (v.y + v.h / 2) * s2.scale);
    await changePage.waitForFunction((sc) => {
      const st = window.sproutTest.state();
      return st.scene === sc && !st.playing && window.sproutTest.settled();
    }, scene, { timeout: 30000 });
    // From the release of the button, as the page saw it, to each picture after it.
    const clickAt = await changePage.evaluate(() => SproutPage.inputAt);
    const drawn = await changePage.evaluate(() => SproutPage.drawTimes.slice());
    const times = [clickAt].concat(drawn.filter((t) => t > clickAt));
    if (process.env.BENCH_GAPS) console.log(button, gapsOf(times).map((g) => g.toFixed(0)).join(' '));
    const longest = Math.max(...gapsOf(times));
    worst = Math.max(worst, longest);
    rows.push(button + ' -> ' + scene + ': longest gap ' + longest.toFixed(1) + ' ms over ' +
      (times.length - 1) + ' pictures');
  }
  const floorGaps = gapsOf(await floorPage.evaluate(() => window.drawTimes.slice(-240))).sort((a, b) => a - b);
  const p99 = floorGaps[Math.floor(floorGaps.length * 0.99)];
  row('screen changes, longest gap', worst.toFixed(1) + ' ms', 'p99 ' + p99.toFixed(1) + ' ms',
    'at most the floor + 1 ms', worst <= p99 + 1);
  for (const r of rows) console.log('  ' + r);

  await browser.close();
  await game.close();
  await bare.close();
})();
