// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The page of Sprout Academy: the canvas the stage is drawn into (letterboxed, sharp at the
// device's pixel ratio), the pictures and the font fetched before the game starts, Web Audio, the
// local storage, and the pointer, the keys and the page's visibility passed on to the game.
'use strict';

var SproutPage = (function () {
  var STAGE_W = 960, STAGE_H = 640;
  var BACKDROP = '#2b2118';
  // DejaVu Sans, served with the page under a name of its own, so that it is never a font of
  // the system's that happens to have the same name.
  var FONT = 'Sprout Sans';
  // DejaVu Sans's ascent, descent and line height, in ems.
  var ASCENT = 1901 / 2048, DESCENT = 483 / 2048, LINE = 2384 / 2048;

  var canvas = null, ctx = null;
  var scale = 1, offsetX = 0, offsetY = 0, ratio = 1;
  // The art's pictures: their SVG texts from the page's one pack of them (art.pack), each
  // rasterised once at each size it is drawn at, in device pixels, and kept. A decoded SVG is a
  // whole document to the browser (hundreds of them slow it down badly), so each is let go of as
  // soon as it has been rasterised; the game asks ahead for the pictures of the screens at hand.
  var pack = null;           // address: SVG text
  var rasters = new Map();   // address@WxH: canvas, the most recently used last
  var pending = new Map();   // address@WxH: its rasterising under way
  var latest = new Map();    // address: the key of its newest raster, a stand-in at other sizes
  var rasterBytes = 0;
  var repaintDue = false;    // a picture came in since the stage was last drawn
  var missing = new Set();   // address@WxH: drawn while not in yet
  var RASTER_BUDGET = 384 * 1024 * 1024;
  var MAX_SIDE = 4096;

  function rasterKey(address, pw, ph) {
    return address + '@' + Math.max(1, Math.round(pw)) + 'x' + Math.max(1, Math.round(ph));
  }

  function keep(key, address, c) {
    rasters.set(key, c);
    latest.set(address, key);
    rasterBytes += c.width * c.height * 4;
    while (rasterBytes > RASTER_BUDGET && rasters.size > 1) {
      var oldest = rasters.keys().next().value;
      var o = rasters.get(oldest);
      rasterBytes -= o.width * o.height * 4;
      rasters.delete(oldest);
    }
  }

  // Rasterises a picture at a size (device pixels) unless it is kept or under way; resolves once
  // it is kept.
  function rasterise(address, pw, ph) {
    if (!(pw >= 0.5 && ph >= 0.5)) return Promise.resolve();  // nothing to see (or no number)
    var key = rasterKey(address, pw, ph);
    if (rasters.has(key)) return Promise.resolve();
    if (pending.has(key)) return pending.get(key);
    if (!pack || pack[address] === undefined) return Promise.resolve();
    var w = Math.min(MAX_SIDE, Math.max(1, Math.round(pw)));
    var h = Math.min(MAX_SIDE, Math.max(1, Math.round(ph)));
    var url = URL.createObjectURL(new Blob([pack[address]], { type: 'image/svg+xml' }));
    var img = new Image();
    img.src = url;
    var done = img.decode().then(function () {
      var c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      c.getContext('2d').drawImage(img, 0, 0, w, h);
      keep(key, address, c);
      // A picture the stage showed a stand-in for (or nothing): drawn again.
      if (missing.delete(key)) {
        repaintDue = true;
        if (page.started) {
          Module._sprout_repaint();
          wake();
        }
      }
    }).catch(function () {}).then(function () {
      URL.revokeObjectURL(url);
      pending.delete(key);
    });
    pending.set(key, done);
    return done;
  }

  // The pictures of the screens that may come next, rasterised one at a time in the page's spare
  // time, so that the frames of the screen shown keep their beat.
  var spareQueue = [], spareKeys = new Set(), spareBusy = false;
  function spare(address, pw, ph) {
    if (!(pw >= 0.5 && ph >= 0.5)) return;
    var key = rasterKey(address, pw, ph);
    if (rasters.has(key) || pending.has(key) || spareKeys.has(key)) return;
    spareKeys.add(key);
    spareQueue.push([key, address, pw, ph]);
    pumpSpare();
  }
  function pumpSpare() {
    if (spareBusy || spareQueue.length === 0) return;
    spareBusy = true;
    var later = window.requestIdleCallback || function (f) { return setTimeout(f, 16); };
    later(function () {
      var next = spareQueue.shift();
      spareKeys.delete(next[0]);
      rasterise(next[1], next[2], next[3]).then(function () {
        spareBusy = false;
        pumpSpare();
      });
    });
  }

  // The raster of a picture at a size, or its newest at another size meanwhile (asked for at
  // this one); null while there is none.
  function raster(address, pw, ph) {
    if (!(pw >= 0.5 && ph >= 0.5)) return null;
    var key = rasterKey(address, pw, ph);
    var kept = rasters.get(key);
    if (kept) {
      rasters.delete(key);
      rasters.set(key, kept);
      return kept;
    }
    missing.add(key);
    rasterise(address, pw, ph);
    var other = latest.get(address);
    return other ? rasters.get(other) || null : null;
  }

  function loadPack() {
    return fetch('art.pack').then(function (r) {
      if (!r.ok) throw new Error('art.pack: ' + r.status);
      return r.json();
    }).then(function (p) { pack = p; });
  }

  function fitCanvas() {
    ratio = window.devicePixelRatio || 1;
    var w = window.innerWidth, h = window.innerHeight;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.width = Math.round(w * ratio);
    canvas.height = Math.round(h * ratio);
    scale = Math.min(canvas.width / STAGE_W, canvas.height / STAGE_H);
    offsetX = (canvas.width - STAGE_W * scale) / 2;
    offsetY = (canvas.height - STAGE_H * scale) / 2;
    if (Module._sprout_resized) Module._sprout_resized();
    if (gardenShown) placeGarden(true);
    wake();
  }

  // A point of the page in stage units.
  function toStage(event) {
    var box = canvas.getBoundingClientRect();
    return [((event.clientX - box.left) * ratio - offsetX) / scale,
            ((event.clientY - box.top) * ratio - offsetY) / scale];
  }

  // --- Sound ---
  var audio = null, gain = null, buffers = new Map(), volume = 1;
  // Sounds are decoded by a context of their own that needs no unlocking: a page's audio context
  // may hold its decoding back until the first tap, and the start waits for the sounds.
  var decoder = null;
  function decode(bytes) {
    if (!decoder) decoder = new OfflineAudioContext(1, 1, 44100);
    return decoder.decodeAudioData(bytes);
  }
  function audioContext() {
    if (!audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      audio = new Context();
      gain = audio.createGain();
      gain.gain.value = volume;
      gain.connect(audio.destination);
    }
    return audio;
  }
  // The browsers let a page play sound from the first tap, click or key on it.
  var audioLet = false;  // that tap, click or key came
  function unlockAudio() {
    audioLet = true;
    var a = audioContext();
    if (a.state !== 'running' && !document.hidden) a.resume();
  }
  // A running audio context renders silence on and on: a hidden page's rests once no sound of
  // it plays (one that starts meanwhile is not heard, and still ends on time), and wakes when
  // the page shows again.
  var playing = 0, resting = false;
  function restAudio() {
    if (!audio) return;
    if (document.hidden) {
      if (playing === 0 && !resting) {
        resting = true;
        audio.suspend();
      }
    } else if (resting || (audioLet && audio.state !== 'running')) {
      resting = false;
      audio.resume();
    }
  }

  // --- Keys, as the game numbers them ---
  var KEYS = {
    Escape: 0, ArrowLeft: 1, ArrowRight: 2, Digit1: 3, Digit2: 4, Digit3: 5, Digit4: 6,
    Digit5: 7, Numpad1: 3, Numpad2: 4, Numpad3: 5, Numpad4: 6, Numpad5: 7, KeyM: 8, Minus: 9,
    NumpadSubtract: 9, Equal: 10, NumpadAdd: 10,
  };

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(function () {});
  }

  function bindInput() {
    canvas.addEventListener('pointerdown', function (e) {
      page.pressAt = performance.now();
      if (page.drawTimes) page.pressPicture = page.drawTimes.length;
      unlockAudio();
      canvas.setPointerCapture(e.pointerId);
      var p = toStage(e);
      Module._sprout_pointer(0, p[0], p[1]);
      Module._sprout_pointer(1, p[0], p[1]);
      wake();
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', function (e) {
      // Every point a fast finger passed since the last event, so that a sweep misses no plot.
      var events = e.getCoalescedEvents ? e.getCoalescedEvents() : [e];
      if (events.length === 0) events = [e];
      for (var i = 0; i < events.length; ++i) {
        var p = toStage(events[i]);
        Module._sprout_pointer(0, p[0], p[1]);
      }
      wake();
      e.preventDefault();
    });
    function release(e) {
      var p = toStage(e);
      Module._sprout_pointer(2, p[0], p[1]);
      wake();
      e.preventDefault();
    }
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('keydown', function (e) {
      unlockAudio();
      if (e.code === 'F11') {
        toggleFullscreen();
        e.preventDefault();
        return;
      }
      if (e.repeat || e.ctrlKey || e.altKey || e.metaKey) return;
      var key = KEYS[e.code];
      if (key === undefined && e.key === '+') key = 10;
      if (key === undefined) return;
      Module._sprout_key(key);
      wake();
      e.preventDefault();
    });
    // A page that goes away is hidden on its way: after a garden was loaded, neither saves.
    document.addEventListener('visibilitychange', function () {
      restAudio();
      if (importing) return;
      Module._sprout_visible(document.hidden ? 0 : 1);
      wake();
    });
    window.addEventListener('pagehide', function () { if (!importing) Module._sprout_leave(); });
    window.addEventListener('resize', fitCanvas);
  }

  // What the page's tests (tests/web/) use, on ?test only: scripted random draws (given in order,
  // then one value for all the draws after them), the screen's state and a view's.
  function offerTestHooks() {
    var text = function (name, args) {
      return Module.ccall(name, 'string', args.map(function () { return 'string'; }), args);
    };
    window.sproutTest = {
      random: function (value) { Module._sprout_test_random(value, 0); },
      randomAlways: function (value) { Module._sprout_test_random(value, 1); },
      state: function () { return JSON.parse(text('sprout_test_state', [])); },
      // The stage shows all that changed, every picture of it in and drawn.
      drawnWhole: function () {
        var st = window.sproutTest.state();
        return st !== null && st.drawn && missing.size === 0 && !repaintDue;
      },
      // And every picture asked for ahead is in too.
      settled: function () {
        return window.sproutTest.drawnWhole() && pending.size === 0 && spareQueue.length === 0 &&
          !spareBusy;
      },
      view: function (path) { return JSON.parse(text('sprout_test_view', [path])); },
      stage: function () {
        return { scale: scale / ratio, left: offsetX / ratio, top: offsetY / ratio };
      },
    };
  }

  // --- The garden to a file and back, and full screen, offered on the title ---
  var SAVE_KEY = 'sprout-academy/userdata.txt';
  var importing = false;  // a garden loaded: the page reloads without saving over it
  var saidAt = 0;

  function say(text) {
    var problem = document.getElementById('problem');
    problem.textContent = text;
    var at = saidAt = performance.now();
    setTimeout(function () { if (saidAt === at) problem.textContent = ''; }, 5000);
  }

  function bindGarden() {
    document.getElementById('export').addEventListener('click', function () {
      var text = page.storageGet(SAVE_KEY);
      if (text === null) return;
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
      link.download = 'sprout-academy-garden.txt';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    });
    document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
    var file = document.getElementById('import-file');
    document.getElementById('import').addEventListener('click', function () { file.click(); });
    file.addEventListener('change', function () {
      var chosen = file.files[0];
      file.value = '';
      if (!chosen) return;
      chosen.text().then(function (text) {
        if (!Module.ccall('sprout_is_save', 'number', ['string'], [text])) {
          say('That file is not a Sprout Academy save: nothing was loaded.');
          return;
        }
        // The garden before it is kept beside it, then the page starts again on the new one,
        // whose own time stamps drive its replay.
        var old = page.storageGet(SAVE_KEY);
        if (old !== null && page.storageSet(SAVE_KEY + '.before-import-' + Date.now(), old) !== 0) {
          say('There is no room to keep your garden aside: nothing was loaded.');
          return;
        }
        if (page.storageSet(SAVE_KEY, text) !== 0) {
          say('There is no room for that garden: nothing was loaded.');
          return;
        }
        importing = true;
        location.reload();
      });
    });
  }

  // The garden's controls show on the still title, on the bottom plank's left (the version is on
  // its right); looked at again when the title comes or goes, or the page's size changed.
  var gardenShown = null;
  function placeGarden(again) {
    var garden = document.getElementById('garden');
    var show = Module._sprout_on_title() === 1;
    if (show === gardenShown && !again) return;
    gardenShown = show;
    garden.style.display = show ? 'flex' : 'none';
    if (!show) return;
    garden.style.fontSize = (12 * scale / ratio) + 'px';
    garden.style.left = (offsetX / ratio + 12 * scale / ratio) + 'px';
    garden.style.bottom = (offsetY / ratio + 6 * scale / ratio) + 'px';
    document.getElementById('export').disabled = page.storageGet(SAVE_KEY) === null;
  }

  // The page steps the game only when something can change: at the game's frames while it
  // wants them (at the browser's animation frames), at its timer's ticks, and when an event came
  // in (input, a sound, a picture, the page shown or hidden). A hidden page has no animation
  // frames and shows nothing: it steps on one timer, a second after the hide or an event (what
  // they set going, a save's notice say, comes on time), then twice as long after each step, up
  // to a minute (as long as a browser lets a page long in the background sleep). The beats due
  // meanwhile come as one (a beat missed is not made up), and the game counts the time away from
  // its save when it shows again. Woken at each of the game's beats there (a frame and a tick a
  // second), a hidden page would cost the machine more than an idle one.
  var HIDDEN_FIRST = 1000, HIDDEN_LAST = 60000;
  // A beat due within this many milliseconds is waited for on the animation frames themselves:
  // a timer first (clamped, and late whenever the page is busy) could miss the frame it is for.
  var FRAME_WAIT = 50;
  var stepping = false, sleeper = null, frameRequest = 0, hiddenBeat = HIDDEN_FIRST;
  function stepNow() { frame(performance.now()); }
  function wake() {
    if (!page.started) return;
    // An animation frame asked for before the page was hidden never comes while it is hidden.
    if (frameRequest && document.hidden) {
      cancelAnimationFrame(frameRequest);
      frameRequest = 0;
      stepping = false;
    }
    if (stepping) return;
    stepping = true;
    clearTimeout(sleeper);
    hiddenBeat = HIDDEN_FIRST;
    if (document.hidden) setTimeout(stepNow, 0);
    else frameRequest = requestAnimationFrame(frame);
  }

  function frame(now) {
    stepping = false;
    frameRequest = 0;
    page.frameAt = now;
    var wait = Module._sprout_step(now);
    page.frameAt = null;
    placeGarden();
    if (wait < 0) return;
    if (document.hidden) {
      sleeper = setTimeout(stepNow, Math.max(wait, hiddenBeat));
      hiddenBeat = Math.min(2 * hiddenBeat, HIDDEN_LAST);
    } else if (wait <= FRAME_WAIT) {
      stepping = true;
      frameRequest = requestAnimationFrame(frame);
    } else {
      sleeper = setTimeout(wake, Math.max(0, wait - 8));
    }
  }

  var firstPictures = [];
  var page = {
    started: false,
    // The benchmark's (?bench): the animation frame (its time) of each picture of the stage,
    // and when the pointer was last pressed, with the number of pictures drawn before that.
    drawTimes: null,
    frameAt: null,
    pressAt: 0,
    pressPicture: 0,
    // An answer of the audio came in (see sprout_library.js): the game steps.
    wake: function () { wake(); },
    // The clock the game reads as the wall clock (a test may move it).
    now: function () { return Date.now(); },

    // One game per browser profile, as one per data folder on the desktop: a page that finds the
    // game open in another tab says so, and starts by itself once that tab has closed.
    start: function () {
      var problem = document.getElementById('problem');
      if (!navigator.locks) {
        page.begin();
        return;
      }
      var hold = function () { return new Promise(function () {}); };  // while the page lives
      navigator.locks.request('sprout-academy', { ifAvailable: true }, function (lock) {
        if (lock) {
          page.begin();
          return hold();
        }
        problem.textContent = 'Sprout Academy is open in another tab. Play on there, or close ' +
          'it: this tab then starts the game by itself.';
        document.body.classList.add('waiting');
        navigator.locks.request('sprout-academy', function () {
          problem.textContent = '';
          document.body.classList.remove('waiting');
          page.begin();
          return hold();
        });
        return null;
      });
    },

    begin: function () {
      // Every file of the page kept for playing on with no network (see service-worker.js).
      if ('serviceWorker' in navigator && location.protocol !== 'file:')
        navigator.serviceWorker.register('service-worker.js').catch(function () {});
      canvas = document.getElementById('stage');
      ctx = canvas.getContext('2d', { alpha: false });
      fitCanvas();
      if (!Module._sprout_prepare()) {
        document.getElementById('problem').textContent =
          'The game\'s art could not be read. Reload the page to try again.';
        return;
      }
      // A face that cannot be fetched leaves the browser's own: the game still starts.
      var fonts = [document.fonts.load('16px "' + FONT + '"').catch(function () {}),
                   document.fonts.load('bold 16px "' + FONT + '"').catch(function () {})];
      // The first screen is drawn once its pictures (asked for by the start) are in.
      Promise.all([loadPack()].concat(fonts)).then(function () {
        bindInput();
        bindGarden();
        if (new URLSearchParams(location.search).has('test')) offerTestHooks();
        if (new URLSearchParams(location.search).has('bench')) page.drawTimes = [];
        Module._sprout_start(performance.now());
        return Promise.all(firstPictures);
      }).then(function () {
        page.started = true;
        Module._sprout_repaint();
        wake();
      }, function () {
        document.getElementById('problem').textContent =
          'The game\'s pictures could not be fetched. Reload the page to try again.';
      });
    },

    // A picture the game draws now (its first picture waits for these) or may draw soon, at that
    // size in stage units.
    preload: function (address, w, h, now) {
      if (now) {
        var p = rasterise(address, w * scale, h * scale);
        if (!page.started) firstPictures.push(p);
      } else {
        spare(address, w * scale, h * scale);
      }
    },

    drawBegin: function () {
      repaintDue = false;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = BACKDROP;
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      ctx.setTransform(scale, 0, 0, scale, offsetX, offsetY);
      ctx.save();
      ctx.beginPath();
      ctx.rect(0, 0, STAGE_W, STAGE_H);
      ctx.clip();
    },
    drawEnd: function () {
      ctx.restore();
      if (page.drawTimes) page.drawTimes.push(page.frameAt !== null ? page.frameAt : performance.now());
    },
    drawImage: function (address, x, y, w, h, alpha) {
      var picture = raster(address, w * scale, h * scale);
      if (!picture) return;
      ctx.globalAlpha = Math.min(1, alpha);
      ctx.drawImage(picture, x, y, w, h);
    },
    // Laid out as the desktop lays out its text: the size a whole number of device pixels, the
    // line's box the font's rounded ascent, descent and one pixel of baseline, centred in the box.
    drawText: function (text, size, rgba, align, bold, x, y, w, h, alpha) {
      var px = Math.round(size * scale);
      if (px < 1) return;
      var colourAlpha = (rgba & 0xff) / 255;
      ctx.globalAlpha = Math.min(1, alpha * colourAlpha);
      ctx.fillStyle = '#' + ('000000' + (rgba >>> 8).toString(16)).slice(-6);
      ctx.font = (bold ? 'bold ' : '') + (px / scale) + 'px "' + FONT + '"';
      ctx.textBaseline = 'alphabetic';
      var lines = text.split('\n');
      var widths = lines.map(function (l) { return ctx.measureText(l).width; });
      var blockW = Math.max.apply(null, widths);
      var ascent = Math.ceil(ASCENT * px), descent = Math.ceil(DESCENT * px);
      var skip = Math.ceil(LINE * px) / scale;
      var blockH = (ascent + descent + 1) / scale + (lines.length - 1) * skip;
      var left = align === 1 ? x + (w - blockW) / 2 : align === 2 ? x + w - blockW : x;
      var top = y + (h - blockH) / 2;
      for (var i = 0; i < lines.length; ++i) {
        var lx = align === 1 ? left + (blockW - widths[i]) / 2
               : align === 2 ? left + blockW - widths[i] : left;
        ctx.fillText(lines[i], lx, top + i * skip + ascent / scale);
      }
    },

    loadSound: function (sound, address) {
      return fetch(address)
        .then(function (r) {
          if (!r.ok) throw new Error(address + ': ' + r.status);
          return r.arrayBuffer();
        })
        .then(decode)
        .then(function (buffer) { buffers.set(sound, buffer); return true; })
        .catch(function () { return false; });
    },
    playSound: function (sound, ended) {
      var buffer = buffers.get(sound);
      if (!buffer) return false;
      var a = audioContext();
      if (a.state !== 'running' || resting) {
        // Not heard until the page may play sound, but it ends when it would have ended.
        setTimeout(ended, buffer.duration * 1000);
        return true;
      }
      var source = a.createBufferSource();
      source.buffer = buffer;
      source.connect(gain);
      ++playing;
      source.onended = function () {
        --playing;
        ended();
        restAudio();
      };
      source.start();
      return true;
    },
    setVolume: function (level) {
      volume = Math.max(0, Math.min(1, level));
      if (gain) gain.gain.value = volume;
    },

    // 0 kept; 1 the storage is full; 2 it is switched off or refused.
    storageSet: function (key, value) {
      try {
        window.localStorage.setItem(key, value);
        return 0;
      } catch (e) {
        return e && (e.name === 'QuotaExceededError' || e.code === 22) ? 1 : 2;
      }
    },
    storageGet: function (key) {
      try { return window.localStorage.getItem(key); } catch (e) { return null; }
    },
    storageRemove: function (key) {
      try { window.localStorage.removeItem(key); } catch (e) { /* nothing to remove */ }
    },
    storageKeys: function (prefix) {
      var keys = [];
      try {
        for (var i = 0; i < window.localStorage.length; ++i) {
          var k = window.localStorage.key(i);
          if (k && k.indexOf(prefix) === 0) keys.push(k);
        }
      } catch (e) { /* no storage: no keys */ }
      return keys;
    },

    logWanted: function () { return new URLSearchParams(location.search).has('log'); },
    logLine: function (text) { console.log(text); },
  };
  return page;
})();

var Module = {
  onRuntimeInitialized: function () { SproutPage.start(); },
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
};
