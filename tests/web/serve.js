// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// A static server for the page's tests: the build's folder on 127.0.0.1 at a free port, with the
// types a browser wants (the .wasm streamed), no caching by the browser's own cache, and a switch
// that makes any file answer 404 (to take the font away, say).
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
  '.mp3': 'audio/mpeg', '.ttf': 'font/ttf', '.png': 'image/png', '.art': 'text/plain',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

function serve(root) {
  root = path.resolve(root);
  const missing = new Set();
  const server = http.createServer((req, res) => {
    const address = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    let file = path.normalize(path.join(root, address === '/' ? 'index.html' : address));
    if (!file.startsWith(path.resolve(root) + path.sep) || missing.has(address.slice(1))) {
      res.writeHead(404);
      res.end();
      return;
    }
    fs.readFile(file, (err, bytes) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      res.end(bytes);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: 'http://127.0.0.1:' + server.address().port + '/',
        hide: (address) => missing.add(address),
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

module.exports = { serve };
