// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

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
//   - hidden tab: CPU of the browser's page processes (every thread) while the game's tab is
//     in the background behind another tab, after Start was clicked (sound unlocked), beside the
//     bare page's 1 s timer hidden the same way;
//   - frame gaps: from a click to the new screen, still, the longest time between two pictures
//     of the stage, beside the 99th percentile of a bare page's gaps drawing 24 a second.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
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

// BENCH_ONLY=first,still,hidden,gaps runs only the rows named (the transfer row always runs).
const wanted = (name) => !process.env.BENCH_ONLY || process.env.BENCH_ONLY.split(',').includes(name);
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

// The processes of a browser: its own pid and every descendant's, each with its --type.
function processTree(top) {
  const parents = new Map();
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      parents.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch (e) { /* gone meanwhile */ }
  }
  const tree = [top];
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, parent] of parents) {
      if (tree.includes(parent) && !tree.includes(pid)) {
        tree.push(pid);
        grew = true;
      }
    }
  }
  return tree.map((pid) => {
    let type = 'browser';
    try {
      const m = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').match(/--type=([a-z-]+)/);
      if (m) type = m[1];
    } catch (e) { /* gone */ }
    return { pid, type };
  });
}

// The CPU time of every thread of these processes, in nanoseconds (the scheduler's own count),
// read every 100 ms: a thread's last reading stands for it once it has ended.
function cpuSampler(pids) {
  const seen = new Map();  // "pid/tid" -> [name, ns]
  const read = () => {
    for (const pid of pids) {
      let tasks = [];
      try { tasks = fs.readdirSync(`/proc/${pid}/task`); } catch (e) { continue; }
      for (const t of tasks) {
        try {
          const ns = Number(fs.readFileSync(`/proc/${pid}/task/${t}/schedstat`, 'utf8').split(' ')[0]);
          const name = pid + ' ' + fs.readFileSync(`/proc/${pid}/task/${t}/comm`, 'utf8').trim();
          seen.set(pid + '/' + t, [name, ns]);
        } catch (e) { /* ended meanwhile */ }
      }
    }
  };
  read();
  const start = new Map([...seen].map(([k, [, ns]]) => [k, ns]));
  const timer = setInterval(read, 100);
  return () => {
    clearInterval(timer);
    read();
    const threads = new Map();
    let total = 0;
    for (const [k, [name, ns]] of seen) {
      const used = ns - (start.get(k) || 0);
      total += used;
      threads.set(name, (threads.get(name) || 0) + used);
    }
    return { total, threads };
  };
}

// A page in a tab of a browser of its own, then hidden behind a new tab, and the CPU its page
// processes use a second while hidden. The browser is started without the automation's
// attachment while it is measured: an attached automation keeps every tab visible. Each page
// notes how long it has been hidden, and the figure counts only if it was hidden throughout.
async function hiddenTabCpu(url, prepare) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sprout-bench-hidden-'));
  const proc = spawn('/usr/bin/chromium', [...ARGS, '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    '--window-size=960,700', 'about:blank'], { stdio: 'ignore' });
  const launchedAt = Date.now();
  try {
    const portFile = path.join(profile, 'DevToolsActivePort');
    while (!fs.existsSync(portFile) || !fs.readFileSync(portFile, 'utf8').includes('\n'))
      await new Promise((done) => setTimeout(done, 50));
    const endpoint = 'http://127.0.0.1:' + fs.readFileSync(portFile, 'utf8').split('\n')[0];
    let browser = await chromium.connectOverCDP(endpoint);
    const context = browser.contexts()[0];
    await context.addInitScript(() => {
      if (localStorage.getItem('sprout-academy.settings') === null)
        localStorage.setItem('sprout-academy.settings', 'guide=seen\nrun_hint=seen\n');
      window.visibilityLog = [];
      document.addEventListener('visibilitychange', () => {
        window.visibilityLog.push([Date.now(), document.hidden]);
      });
    });
    const page = context.pages()[0];
    await page.goto(url);
    await prepare(page);
    await browser.close();  // lets go of the browser, which goes on
    const opened = await fetch(endpoint + '/json/new?about:blank', { method: 'PUT' });
    if (!opened.ok) throw new Error('no new tab: ' + opened.status);
    // The browser's throttling sets in 10 s after the hide. Some 30 s after its start the browser
    // also does work of its own on every page process's main thread, once (a burst of 50-110 ms,
    // the more the bigger the process): the sample begins 45 s after the start at the soonest,
    // so that the burst falls in neither sample, whatever the time the page took to prepare.
    const settled = Math.max(10000, launchedAt + 45000 - Date.now());
    await new Promise((done) => setTimeout(done, settled));
    const pids = processTree(proc.pid).filter((p) => p.type === 'renderer').map((p) => p.pid);
    const sampler = cpuSampler(pids), startAt = process.hrtime.bigint(), from = Date.now();
    await new Promise((done) => setTimeout(done, seconds * 1000));
    const { total: used, threads } = sampler();
    const took = Number(process.hrtime.bigint() - startAt), to = Date.now();
    if (process.env.BENCH_THREADS) {
      for (const [name, ns] of threads)
        if (ns > 1e6) console.log('   ', url, name, (ns / 1e6).toFixed(1), 'ms');
    }
    browser = await chromium.connectOverCDP(endpoint);
    const measured = browser.contexts()[0].pages().find((p) => p.url().startsWith(url.split('?')[0]));
    const log = await measured.evaluate(() => window.visibilityLog);
    await browser.close();
    // Hidden before the sample began, and no change until it ended.
    const before = log.filter(([t]) => t <= from), during = log.filter(([t]) => t > from && t <= to);
    if (!before.length || !before[before.length - 1][1] || during.length)
      throw new Error('the tab was not hidden throughout: ' + JSON.stringify({ from, to, log }));
    return used / took * 1000;  // ms a second
  } finally {
    const helpers = processTree(proc.pid).map((p) => p.pid);
    proc.kill();
    await new Promise((done) => proc.exitCode !== null ? done() : proc.once('exit', done));
    // The browser's helper processes still write to the profile on their way out: it is removed
    // once they are gone (or after 5 s).
    for (let n = 0; n < 100 && helpers.some((pid) => fs.existsSync(`/proc/${pid}`)); ++n)
      await new Promise((done) => setTimeout(done, 50));
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  }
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
  for (let n = 0; n < (wanted('first') ? 5 : 0); ++n) {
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
  if (wanted('first')) row('first title after navigation', median(titles).toFixed(0) + ' ms',
    median(floors).toFixed(0) + ' ms', 'at most 1,000 ms', median(titles) <= 1000);

  // The still title beside a bare canvas drawn once a second, each in a window of its own.
  if (wanted('still')) {
    const title = await stillTitle(browser, game.url);
    const canvasContext = await browser.newContext({ viewport: { width: 960, height: 640 } });
    const canvas = await canvasContext.newPage();
    await canvas.goto(bare.url + 'bare.html?canvas');
    const [t, c] = await cpu([title, canvas]);
    row('still title, task ms a second', t.toFixed(2), c.toFixed(2), 'at most 2x the floor',
      t <= 2 * Math.max(c, 0.01));
  }

  // A hidden tab: the game after Start (its sound unlocked by the click) beside the bare 1 s timer.
  const startGame = async (page) => {
    // A player who comes back: the page's files are in the service worker's cache already.
    await page.waitForFunction(() => window.sproutTest && window.sproutTest.state(), null, { timeout: 60000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
    await page.waitForFunction(() => window.sproutTest && window.sproutTest.state() &&
      window.sproutTest.state().scene === 'title' && !window.sproutTest.state().playing &&
      window.sproutTest.settled(), null, { timeout: 60000 });
    const v = await page.evaluate(() => window.sproutTest.view('bt_enter'));
    const st = await page.evaluate(() => window.sproutTest.stage());
    await page.mouse.click(st.left + (v.x + v.w / 2) * st.scale, st.top + (v.y + v.h / 2) * st.scale);
    await page.waitForFunction(() => window.sproutTest.state().scene === 'main' &&
      !window.sproutTest.state().playing && window.sproutTest.settled(), null, { timeout: 60000 });
  };
  const clickBare = async (page) => { await page.mouse.click(100, 100); };
  if (wanted('hidden')) {
    const hiddenGame = await hiddenTabCpu(game.url + 'index.html?test', startGame);
    const hiddenBare = await hiddenTabCpu(bare.url + 'bare.html', clickBare);
    row('hidden tab, CPU ms a second', hiddenGame.toFixed(2), hiddenBare.toFixed(2),
      'at most the floor', hiddenGame <= hiddenBare);
  }

  if (wanted('gaps')) {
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
      // From the press of the button, as the page saw it, through each picture drawn after it
      // (the times of their animation frames, as the floor's).
      const [pressAt, drawn] = await changePage.evaluate(() =>
        [SproutPage.pressAt, SproutPage.drawTimes.slice(SproutPage.pressPicture)]);
      const times = [pressAt].concat(drawn);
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
  }

  await browser.close();
  await game.close();
  await bare.close();
})();
