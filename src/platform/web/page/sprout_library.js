// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The game's calls into the page (linked into the program by emscripten): each goes on to the
// page's script, sprout.js, which holds the canvas, the audio and the storage.
'use strict';

mergeInto(LibraryManager.library, {
  $sproutText: function (text) {
    var size = lengthBytesUTF8(text) + 1;
    var at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
  },
  $sproutText__deps: ['malloc'],

  sprout_now: function () {
    return SproutPage.now();
  },
  sprout_seed: function () {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  },
  sprout_sound_load: function (request, what) {
    var words = UTF8ToString(what).split(' ');
    SproutPage.loadSound(Number(words[0]), words[1]).then(function (ok) {
      Module._sprout_sound_loaded(request, ok ? 1 : 0);
      SproutPage.wake();
    });
  },
  sprout_sound_play: function (sound, token) {
    return SproutPage.playSound(sound, function () {
      Module._sprout_sound_ended(token);
      SproutPage.wake();
    }) ? 1 : 0;
  },
  sprout_sound_volume: function (level) {
    SproutPage.setVolume(level);
  },
  sprout_storage_get: function (key) {
    var text = SproutPage.storageGet(UTF8ToString(key));
    return text === null ? 0 : sproutText(text);
  },
  sprout_storage_get__deps: ['$sproutText'],
  sprout_storage_set: function (key, value) {
    return SproutPage.storageSet(UTF8ToString(key), UTF8ToString(value));
  },
  sprout_storage_remove: function (key) {
    SproutPage.storageRemove(UTF8ToString(key));
  },
  sprout_storage_keys: function (prefix) {
    return sproutText(SproutPage.storageKeys(UTF8ToString(prefix)).join('\n'));
  },
  sprout_storage_keys__deps: ['$sproutText'],
  sprout_log_wanted: function () {
    return SproutPage.logWanted() ? 1 : 0;
  },
  sprout_log_line: function (text) {
    SproutPage.logLine(UTF8ToString(text));
  },
  sprout_preload: function (file, w, h, now) {
    SproutPage.preload(UTF8ToString(file), w, h, now !== 0);
  },
  sprout_draw_begin: function () {
    SproutPage.drawBegin();
  },
  sprout_draw_end: function () {
    SproutPage.drawEnd();
  },
  sprout_draw_image: function (file, x, y, w, h, alpha) {
    SproutPage.drawImage(UTF8ToString(file), x, y, w, h, alpha);
  },
  sprout_draw_text: function (text, size, rgba, align, bold, x, y, w, h, alpha) {
    SproutPage.drawText(UTF8ToString(text), size, rgba >>> 0, align, bold, x, y, w, h, alpha);
  },
});
