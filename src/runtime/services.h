// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The platform seam: the few services that the runtime asks of a platform (wall clock, random
// source, sound device, files, debug log) and the drawing surface it renders onto.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art.h"

namespace rt {

// Completions and other deferred work, handled one at a time in arrival order on the game's
// thread. post() may be called from any thread (the sound device's end-of-playback callback runs
// on the audio thread).
class EventQueue {
 public:
  void post(std::function<void()> fn);
  bool deliverOne();  // false when empty
  void deliverAll();
  bool empty();

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> items_;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double nowMs() = 0;  // wall clock, milliseconds since the epoch
};

class Random {
 public:
  virtual ~Random() = default;
  virtual double uniform() = 0;  // uniform in [0, 1)
  // The next count draws in order, as that many calls of uniform() would give them.
  virtual void uniforms(double* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = uniform();
  }
};

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Starts loading a sound file; done(ok) is posted to the event queue, never called from inside.
  virtual void load(int sound, const std::string& file, std::function<void(bool)> done) = 0;
  // Plays a loaded sound from its start on a fresh channel; false when nothing plays (not loaded,
  // no free channel). ended() is posted to the event queue when playback ends.
  virtual bool play(int sound, std::function<void()> ended) = 0;
  // What the player hears, 0 (silent) to 1 (full): every sound playing and every later one.
  // Sounds still play (channels, their ends) at 0.
  virtual void setVolume(double level) = 0;
};

// Raw file operations; paths are absolute. Each step can fail on its own so that the game can
// replace a file safely; after a failed call lastError() gives its errno.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool exists(const std::string& path) = 0;  // a regular file (through links)
  virtual bool readFile(const std::string& path, std::string& out) = 0;
  // Makes a new empty file whose name is path with its closing "XXXXXX" replaced so that no other
  // file has it, and opens it for writing; path becomes that name; -1 on failure. Until it is
  // renamed or removed, removeAbandoned() in any process leaves it alone.
  virtual int createUnique(std::string& path) = 0;
  virtual bool write(int fd, const std::string& bytes) = 0;
  virtual bool sync(int fd) = 0;
  virtual bool close(int fd) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool syncDirectory(const std::string& dir) = 0;
  virtual bool remove(const std::string& path) = 0;
  // The names in a folder (without "." and "..").
  virtual bool listDirectory(const std::string& dir, std::vector<std::string>& names) = 0;
  // Removes a plain file that createUnique made and nobody holds any more (left by a process that
  // died); false, and the file stays, for anything else or a file still in use.
  virtual bool removeAbandoned(const std::string& path) = 0;
  // Where a chain of symbolic links starting at path ends (the last name, which need not exist);
  // path itself when it is no link, or when the links go round in a circle.
  virtual std::string resolveLink(const std::string& path) = 0;
  // The errno of the last call that failed; 0 before any did.
  virtual int lastError() const = 0;
};

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual bool enabled() const = 0;
  virtual void line(const std::string& text) = 0;
  // The line head directly followed by tail. A log that keeps its lines in a buffer takes both
  // parts as they are; by default they are joined and given to line().
  virtual void lineOf(std::string_view head, std::string_view tail) {
    std::string text;
    text.reserve(head.size() + tail.size());
    text.append(head).append(tail);
    line(text);
  }
};

// The player's own settings (the sound level, the window): named text values kept apart from the
// progress, in a file of their own. A missing or unreadable file gives no values; set() keeps the
// value for the next start (written at once; a failed write only loses the setting).
class Settings {
 public:
  virtual ~Settings() = default;
  // The value of a setting, "" when it has none.
  virtual std::string get(const std::string& name) const = 0;
  virtual void set(const std::string& name, const std::string& value) = 0;
};

// What game code writes to the debug log: a plain line, or a label directly followed by a value's
// text (any type with text()). Nothing is built while the log is off.
class Log {
 public:
  explicit Log(DebugLog* sink = nullptr) : sink_(sink) {}
  bool on() const { return sink_ && sink_->enabled(); }
  void operator()(const std::string& line) const {
    if (on()) sink_->line(line);
  }
  // A fixed text is made a string only where the sink needs one, and only when the log is on:
  // the catch-up writes some hundred thousand lines in one frame.
  void operator()(const char* line) const {
    if (on()) sink_->lineOf(line, {});
  }
  template <class V>
  void operator()(const char* label, const V& value) const {
    if (on()) sink_->lineOf(label, value.text());
  }

 private:
  DebugLog* sink_;
};

// Where the runtime draws the views; rectangles are in stage units.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void image(const std::string& file, const Rect& box, double alpha) = 0;
  virtual void text(const std::string& text, const TextStyle& style, double scale, const Rect& box,
                    double alpha) = 0;
};

struct Services {
  EventQueue* queue = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  SoundDevice* sound = nullptr;
  FileSystem* files = nullptr;
  DebugLog* log = nullptr;
  Settings* settings = nullptr;  // may be null: then nothing is kept
  std::string storageDirectory;  // the application's private data directory, "" when none
};

}  // namespace rt
