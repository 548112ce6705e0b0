// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT
// The release's zip of the browser build (make web-dist) against the page it was packed from.
// usage: node --test tests/web/dist_test.js   (SPROUT_WEB_PAGE: the built page, build-web/ by
// default; SPROUT_WEB_DIST: where make web-dist put the zip, build-web-dist/ by default)
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { execFileSync, spawnSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const ROOT = path.resolve(__dirname, '..', '..');
const PAGE_DIR = process.env.SPROUT_WEB_PAGE || path.join(ROOT, 'build-web');
const DIST_DIR = process.env.SPROUT_WEB_DIST || path.join(ROOT, 'build-web-dist');
const PYTHON = '/usr/bin/python3';
const VERSION = /^project\(sprout_academy VERSION ([0-9.]+)/m.exec(
  fs.readFileSync(path.join(ROOT, 'CMakeLists.txt'), 'utf8'))[1];
const BASE = `sprout-academy-web-${VERSION}`;
const TOP = BASE + '/';
const ZIP = path.join(DIST_DIR, BASE + '.zip');
const NOTICES = ['licences/README.txt', 'licences/sprout-academy/LICENSE',
  'licences/sprout-academy/MIT.txt', 'licences/sprout-academy/CC-BY-4.0.txt',
  'licences/font/font-licence.txt', 'licences/font/debian-copyright',
  'licences/emscripten/debian-copyright', 'licences/emscripten/musl-COPYRIGHT',
  'licences/emscripten/Apache-2.0.txt'];

// Every file under dir, as paths relative to it with '/', sorted.
function pageFiles(dir, prefix = '') {
  return fs.readdirSync(path.join(dir, prefix), { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? pageFiles(dir, prefix + e.name + '/') : [prefix + e.name]).sort();
}

// The entries of a zip as its central directory gives them, each with its bytes read from its
// local header and inflated.
function readZip(bytes) {
  const end = bytes.lastIndexOf(Buffer.from('PK\x05\x06', 'latin1'));
  assert.ok(end >= 0, 'no end of central directory');
  const count = bytes.readUInt16LE(end + 10);
  let at = bytes.readUInt32LE(end + 16);
  const entries = [];
  for (let n = 0; n < count; ++n) {
    assert.equal(bytes.readUInt32LE(at), 0x02014b50, 'a central directory header');
    const method = bytes.readUInt16LE(at + 10);
    const nameLength = bytes.readUInt16LE(at + 28);
    const extraLength = bytes.readUInt16LE(at + 30);
    const local = bytes.readUInt32LE(at + 42);
    const start = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
    const raw = bytes.subarray(start, start + bytes.readUInt32LE(at + 20));
    entries.push({
      name: bytes.toString('utf8', at + 46, at + 46 + nameLength),
      madeOn: bytes.readUInt8(at + 5),
      time: bytes.readUInt16LE(at + 12),
      date: bytes.readUInt16LE(at + 14),
      mode: bytes.readUInt32LE(at + 38) >>> 16,
      extra: extraLength + bytes.readUInt16LE(local + 28),
      data: method === 8 ? zlib.inflateRawSync(raw) : raw,
    });
    at += 46 + nameLength + extraLength + bytes.readUInt16LE(at + 32);
  }
  return entries;
}

// A time in seconds as a zip entry's MS-DOS date and time, in UTC.
function dosTime(epoch) {
  const d = new Date(Number(epoch) * 1000);
  return {
    date: ((d.getUTCFullYear() - 1980) << 9) | ((d.getUTCMonth() + 1) << 5) | d.getUTCDate(),
    time: (d.getUTCHours() << 11) | (d.getUTCMinutes() << 5) | (d.getUTCSeconds() >> 1),
  };
}

// The time the zip's entries carry: SOURCE_DATE_EPOCH, else the last commit's.
function sourceDate() {
  return dosTime(process.env.SOURCE_DATE_EPOCH ||
    execFileSync('git', ['-C', ROOT, 'log', '-1', '--format=%ct'], { encoding: 'utf8' }).trim());
}

function pack(outDir, env = {}) {
  execFileSync(PYTHON, ['-B', path.join(ROOT, 'tools/web/make_dist.py'), PAGE_DIR, outDir,
    VERSION, ROOT], { env: { ...process.env, ...env }, stdio: 'pipe' });
  return fs.readFileSync(path.join(outDir, BASE + '.zip'));
}

test('the zip holds every file of the page, byte for byte, under one top folder', () => {
  const entries = readZip(fs.readFileSync(ZIP));
  for (const e of entries) assert.ok(e.name.startsWith(TOP), e.name);
  const files = entries.filter((e) => !e.name.endsWith('/'));
  const page = pageFiles(PAGE_DIR);
  assert.deepEqual(files.map((e) => e.name.slice(TOP.length)).sort(), page);
  for (const e of files) {
    assert.ok(e.data.equals(fs.readFileSync(path.join(PAGE_DIR, e.name.slice(TOP.length)))),
      `${e.name} differs from the page's`);
  }
  // Each folder has its own entry.
  const folders = new Set(entries.filter((e) => e.name.endsWith('/')).map((e) => e.name));
  for (const rel of page) {
    for (let i = rel.indexOf('/'); i >= 0; i = rel.indexOf('/', i + 1))
      assert.ok(folders.has(TOP + rel.slice(0, i + 1)), `no folder entry for ${rel}`);
  }
});

test('the zip carries the licence notices, each named in their index', () => {
  const entries = new Map(readZip(fs.readFileSync(ZIP)).map((e) => [e.name.slice(TOP.length),
    e.data]));
  for (const rel of NOTICES) assert.ok(entries.has(rel), `${rel} is not in the zip`);
  assert.ok(entries.get('licences/sprout-academy/LICENSE').equals(
    fs.readFileSync(path.join(ROOT, 'LICENSE'))));
  const index = entries.get('licences/README.txt').toString('utf8');
  for (const rel of entries.keys()) {
    if (rel.startsWith('licences/') && !rel.endsWith('/') && rel !== 'licences/README.txt')
      assert.ok(index.includes(path.basename(rel)), `the index does not name ${rel}`);
  }
  assert.match(index, /emscripten 3\.1\.6/);
  assert.match(index, /"Sprout Sans" \(PostScript name SproutSans\)/);
  assert.match(index, /"Sprout Sans Bold" \(PostScript name SproutSans-Bold\)/);
});

test('the cut fonts are named apart from the faces they were cut from', () => {
  // Family, unique, full, PostScript and typographic family names of each font.
  const names = JSON.parse(execFileSync(PYTHON, ['-c', `
import json, sys
from fontTools.ttLib import TTFont
print(json.dumps([sorted({r.toUnicode() for r in TTFont(f)['name'].names
                          if r.nameID in (1, 3, 4, 6, 16)}) for f in sys.argv[1:]]))`,
  ...['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf'].map((f) => path.join(PAGE_DIR, 'fonts', f))],
  { encoding: 'utf8' }));
  assert.deepEqual(names, [['Sprout Sans', 'SproutSans'],
    ['Sprout Sans', 'Sprout Sans Bold', 'SproutSans-Bold']]);
});

test('entries sorted, dated the source date, with fixed modes and no extra fields', () => {
  const entries = readZip(fs.readFileSync(ZIP));
  const names = entries.map((e) => e.name);
  assert.deepEqual(names, [...names].sort());
  const when = sourceDate();
  for (const e of entries) {
    assert.deepEqual({ date: e.date, time: e.time }, when, e.name);
    assert.equal(e.madeOn, 3, `${e.name} is not marked as made on Unix`);
    assert.equal(e.mode, e.name.endsWith('/') ? 0o40755 : 0o100644, e.name);
    assert.equal(e.extra, 0, `${e.name} has extra fields`);
  }
});

test('the checksum file checks the zip, in sha256sum\'s format', () => {
  const digest = crypto.createHash('sha256').update(fs.readFileSync(ZIP)).digest('hex');
  assert.equal(fs.readFileSync(ZIP + '.sha256', 'utf8'), `${digest}  ${BASE}.zip\n`);
  const check = spawnSync('sha256sum', ['-c', BASE + '.zip.sha256'], { cwd: DIST_DIR });
  assert.equal(check.status, 0, check.stdout.toString() + check.stderr.toString());
});

test('packing the page again gives the same bytes; another source date, other dates', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sprout-dist-'));
  try {
    assert.ok(pack(path.join(dir, 'again')).equals(fs.readFileSync(ZIP)));
    // Another date: the same entries with the same bytes, dated otherwise.
    const epoch = '1580608922';
    const other = readZip(pack(path.join(dir, 'other'), { SOURCE_DATE_EPOCH: epoch }));
    const first = readZip(fs.readFileSync(ZIP));
    assert.deepEqual(other.map((e) => [e.name, e.data]), first.map((e) => [e.name, e.data]));
    assert.notDeepEqual(dosTime(epoch), sourceDate());
    for (const e of other) assert.deepEqual({ date: e.date, time: e.time }, dosTime(epoch));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the service worker keeps every file of the page but itself and the licence notices', () => {
  const worker = fs.readFileSync(path.join(PAGE_DIR, 'service-worker.js'), 'utf8');
  const kept = JSON.parse(/var FILES = (\[[^\]]*\]);/.exec(worker)[1]);
  const page = pageFiles(PAGE_DIR).filter((f) => f !== 'service-worker.js');
  assert.ok(page.some((f) => f.startsWith('licences/')));
  assert.deepEqual(kept, ['./', ...page.filter((f) => !f.startsWith('licences/'))]);
});

test('no notices, no page: the tools stop and say what is missing', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sprout-notices-'));
  try {
    // A source tree with LICENSE alone, and a page with no licences/.
    fs.writeFileSync(path.join(dir, 'LICENSE'), 'the licence\n');
    fs.mkdirSync(path.join(dir, 'page'));
    fs.writeFileSync(path.join(dir, 'page', 'index.html'), '<!doctype html>\n');
    const cases = [
      ['gather_licences.py', [dir, path.join(dir, 'page')],
        /LICENSES\/MIT\.txt and LICENSES\/CC-BY-4\.0\.txt are missing in /],
      ['make_dist.py', [path.join(dir, 'page'), path.join(dir, 'out'), VERSION, ROOT],
        /has no licence notices \(licences\/README\.txt\)/],
      ['make_dist.py', [path.join(dir, 'nothing'), path.join(dir, 'out'), VERSION, ROOT],
        /holds no page: build it first/],
    ];
    for (const [tool, args, message] of cases) {
      const run = spawnSync(PYTHON, ['-B', path.join(ROOT, 'tools/web', tool), ...args],
        { encoding: 'utf8' });
      assert.equal(run.status, 1, `${tool} ${args.join(' ')}: ${run.stderr}`);
      assert.match(run.stderr, message);
    }
    assert.ok(!fs.existsSync(path.join(dir, 'page', 'licences')));
    assert.ok(!fs.existsSync(path.join(dir, 'out')));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
