// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The browser platform's services; their browser side is in the page's script (sprout.js), which
// keeps the audio, the storage and the console.
#include "platform/web/web_services.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

extern "C" {
// The page's script (sprout.js, linked as a library).
double sprout_now();
double sprout_seed();
void sprout_sound_load(int request, const char* file);
int sprout_sound_play(int request, int token);
void sprout_sound_volume(double level);
char* sprout_storage_get(const char* key);                   // malloc'd, or null when there is none
int sprout_storage_set(const char* key, const char* value);  // 0; 1 full; 2 switched off
void sprout_storage_remove(const char* key);
char* sprout_storage_keys(const char* prefix);  // one per line, malloc'd
int sprout_log_wanted();
void sprout_log_line(const char* text);
}

namespace platform::web {

namespace {

// False means the key is absent and leaves out as it was; a key kept with an empty text gives
// true. The script's string is copied, then freed here.
bool storageGet(const std::string& key, std::string& out) {
  char* text = sprout_storage_get(key.c_str());
  if (!text) return false;
  out = text;
  std::free(text);
  return true;
}

// A write to the storage, 0 when it is kept, else the errno of the file system's like failure.
int storageSet(const std::string& key, const std::string& value) {
  switch (sprout_storage_set(key.c_str(), value.c_str())) {
    case 0:
      return 0;
    case 1:
      return ENOSPC;
    default:
      return EACCES;
  }
}

// The settings key has a dot where this prefix has a slash, so the settings do not count as a file
// of the save folder.
constexpr const char* kFilePrefix = "sprout-academy/";
constexpr const char* kSettingsKey = "sprout-academy.settings";

}  // namespace

double WebClock::nowMs() { return sprout_now(); }

std::uint64_t browserSeed() {
  auto high = static_cast<std::uint64_t>(sprout_seed());
  auto low = static_cast<std::uint64_t>(sprout_seed());
  // The shift binds tighter than the xor: the first draw goes to the upper 32 bits, the second is
  // mixed in below.
  return high << 32 ^ low;
}

// Scripted draws go first, then the default, then the real source. With 0.2 and 0.7 scripted and a
// default of 0.5, the draws are 0.2, 0.7, 0.5, 0.5.
double WebRandom::uniform() {
  if (!scripted_.empty()) {
    double u = scripted_.front();
    scripted_.pop_front();
    return u;
  }
  return hasDefault_ ? default_ : fast_.uniform();
}

void WebRandom::uniforms(double* out, std::size_t count) {
  // The bulk draw is taken only when nothing is scripted; otherwise each slot goes through
  // uniform(), so that scripted values are used up in the same order as by single draws.
  if (scripted_.empty() && !hasDefault_) return fast_.uniforms(out, count);
  for (std::size_t i = 0; i < count; ++i) out[i] = uniform();
}

void WebSound::load(int sound, const std::string& file, std::function<void(bool)> done) {
  int request = nextRequest_++;
  // Kept before the script is called, so that the answer finds its callback however soon it comes.
  loading_[request] = std::move(done);
  // The sound's number names its buffer on the script's side; the request its answer.
  sprout_sound_load(request, (std::to_string(sound) + " sounds/" + file).c_str());
}

void WebSound::loaded(int request, bool ok) {
  auto it = loading_.find(request);
  if (it == loading_.end()) return;
  // The callback is posted, not run here: it runs when the queue is next delivered. Erasing the
  // entry makes a second answer to the same request do nothing.
  queue_.post([done = std::move(it->second), ok] { done(ok); });
  loading_.erase(it);
}

bool WebSound::play(int sound, std::function<void()> ended) {
  // Only ended() takes entries out, so with 32 sounds unfinished the next is refused. On false,
  // here or from the script, the callback is dropped and never runs.
  if (playing_.size() >= kChannels) return false;
  int token = nextToken_++;
  if (!sprout_sound_play(sound, token)) return false;
  playing_[token] = std::move(ended);
  return true;
}

void WebSound::ended(int token) {
  auto it = playing_.find(token);
  if (it == playing_.end()) return;
  // The channel is free before the callback runs, so a callback may start the next sound even when
  // all were taken.
  queue_.post(std::move(it->second));
  playing_.erase(it);
}

void WebSound::setVolume(double level) { sprout_sound_volume(level); }

// Reads every kept file into memory once; later reads come from files_ alone. The key
// "sprout-academy/garden" becomes the path "/storage/garden".
WebFiles::WebFiles() {
  char* keys = sprout_storage_keys(kFilePrefix);
  if (!keys) return;
  std::istringstream lines(keys);
  std::free(keys);
  for (std::string key; std::getline(lines, key);) {
    std::string text;
    if (!key.empty() && storageGet(key, text))
      files_[std::string(kStorageFolder) + "/" + key.substr(std::string(kFilePrefix).size())] =
          text;
  }
}

// Returns false so that a caller can fail in one statement. Success does not clear the error, so
// lastError() tells something only right after a failure.
bool WebFiles::fail(int error) {
  error_ = error;
  return false;
}

// "/storage/garden" gives "sprout-academy/garden"; "/storage/a/b" and "/other/a" give "", which
// callers take to mean that the file lives in memory only.
std::string WebFiles::keyOf(const std::string& path) {
  std::string folder = std::string(kStorageFolder) + "/";
  if (path.compare(0, folder.size(), folder) != 0) return "";
  std::string name = path.substr(folder.size());
  if (name.empty() || name.find('/') != std::string::npos) return "";
  return kFilePrefix + name;
}

bool WebFiles::exists(const std::string& path) { return files_.count(path) > 0; }

bool WebFiles::readFile(const std::string& path, std::string& out) {
  auto it = files_.find(path);
  if (it == files_.end()) return fail(ENOENT);
  out = it->second;
  return true;
}

// The path must end in six X's, which a counter replaces: the first call turns
// "/storage/save.XXXXXX" into "/storage/save.000001". The chosen name is handed back in path.
int WebFiles::createUnique(std::string& path) {
  if (path.size() < 6 || path.compare(path.size() - 6, 6, "XXXXXX") != 0) {
    fail(EINVAL);
    return -1;
  }
  std::string name;
  do {
    char six[8];
    // The remainder keeps the number to six digits, which with the closing null fit the buffer;
    // after a wrap, names still in use are passed over.
    std::snprintf(six, sizeof six, "%06u", ++uniqueCount_ % 1000000);
    name = path.substr(0, path.size() - 6) + six;
  } while (files_.count(name));
  path = name;
  files_[name] = "";
  open_[nextFd_] = name;
  return nextFd_++;
}

// Appends in memory; nothing reaches the storage before rename(). The descriptor stands for a path
// that rename() does not update, so all writes must come first.
bool WebFiles::write(int fd, const std::string& bytes) {
  auto it = open_.find(fd);
  if (it == open_.end()) return fail(EBADF);
  files_[it->second] += bytes;
  return true;
}

bool WebFiles::sync(int fd) { return open_.count(fd) ? true : fail(EBADF); }

bool WebFiles::close(int fd) { return open_.erase(fd) ? true : fail(EBADF); }

// The storage is written before files_ changes, so a failed write leaves both the source and the
// old target as they were.
bool WebFiles::rename(const std::string& from, const std::string& to) {
  auto it = files_.find(from);
  if (it == files_.end()) return fail(ENOENT);
  std::string key = keyOf(to);
  if (!key.empty()) {
    // The one step that puts the new text in place: the storage keeps the old one until it
    // takes the new one whole.
    if (int error = storageSet(key, it->second)) return fail(error);
  }
  std::string fromKey = keyOf(from);
  if (!fromKey.empty()) sprout_storage_remove(fromKey.c_str());
  // Taken out before the erase, which destroys the entry it points to.
  std::string text = std::move(it->second);
  files_.erase(it);
  files_[to] = std::move(text);
  return true;
}

bool WebFiles::syncDirectory(const std::string&) { return true; }

bool WebFiles::remove(const std::string& path) {
  if (!files_.erase(path)) return fail(ENOENT);
  std::string key = keyOf(path);
  if (!key.empty()) sprout_storage_remove(key.c_str());
  return true;
}

// Lists direct children only, without their folder. The closing slash keeps "/storage2/a" out of
// "/storage". An unknown folder gives an empty list and true, not an error.
bool WebFiles::listDirectory(const std::string& dir, std::vector<std::string>& names) {
  names.clear();
  std::string folder = dir + "/";
  for (const auto& [path, text] : files_)
    if (path.compare(0, folder.size(), folder) == 0 &&
        path.find('/', folder.size()) == std::string::npos)
      names.push_back(path.substr(folder.size()));
  return true;
}

bool WebFiles::removeAbandoned(const std::string& path) {
  // A file being written that nobody holds any more: in a page, only one this game let go of.
  for (const auto& [fd, open] : open_)
    if (open == path) return false;
  if (!keyOf(path).empty() || !files_.count(path)) return false;
  files_.erase(path);
  return true;
}

WebSettings::WebSettings() {
  std::string text;
  if (!storageGet(kSettingsKey, text)) return;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Split at the first '=', so a value may hold more of them: "a=b=c" reads as a with "b=c". A
    // line without one is skipped.
    auto eq = line.find('=');
    if (eq != std::string::npos) values_[line.substr(0, eq)] = line.substr(eq + 1);
  }
}

// A name never set and one set to "" look the same to the caller.
std::string WebSettings::get(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? "" : it->second;
}

void WebSettings::set(const std::string& name, const std::string& value) {
  // Such a name or value would read back as something else from the line format, so it is dropped
  // without a word.
  if (name.find_first_of("=\n") != std::string::npos || value.find('\n') != std::string::npos)
    return;
  // Memory comes first: get() returns the new value for as long as this object lives, even if the
  // write below fails. All settings share one key, so each change writes them all.
  values_[name] = value;
  std::string text;
  for (const auto& [n, v] : values_) text += n + "=" + v + "\n";
  storageSet(kSettingsKey, text);  // a failed write only loses the setting
}

// Asked once, here; enabled() gives this same answer from then on.
ConsoleLog::ConsoleLog() : enabled_(sprout_log_wanted() != 0) {}

void ConsoleLog::line(const std::string& text) { sprout_log_line(text.c_str()); }

}  // namespace platform::web
