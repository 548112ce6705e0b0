// Writing and reading the save file.
#include "persistence/save_file.h"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace sprout {

void SaveFile::locate() {
  dir_ = rt_.storageDirectory();
  path_ = dir_.empty() ? "" : dir_ + "/" + kFileName;
}

std::string SaveFile::encode() {
  std::string text;
  text.reserve(2048);
  bool first = true;
  for (auto& f : s_.savedFields()) {
    if (!first) text += '&';
    first = false;
    text += f.name;
    text += '=';
    // Values are digits, signs, points and words; only the "+" of an exponent (1e+21 and up)
    // needs escaping, or it would read back as a blank.
    for (char c : f.value->text()) {
      if (c == '+')
        text += "%2B";
      else
        text += c;
    }
  }
  return text;
}

std::string urlDecode(const std::string& text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += c;  // a stray "%" stays as it is
    }
  }
  return out;
}

bool SaveFile::decodeInto(const std::string& text) {
  if (text.empty()) return false;
  std::unordered_map<std::string, std::string> pairs;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('&', start);
    std::string pair = text.substr(start, end == std::string::npos ? end : end - start);
    std::size_t eq = pair.find('=');
    if (eq == std::string::npos) return false;  // not name/value pairs: change nothing
    pairs.emplace(urlDecode(pair.substr(0, eq)), urlDecode(pair.substr(eq + 1)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (auto& f : s_.savedFields()) {
    auto it = pairs.find(f.name);
    if (f.type == FieldType::Real)
      *f.value =
          it == pairs.end() ? std::numeric_limits<double>::quiet_NaN() : parseReal(it->second);
    else
      *f.value = it == pairs.end() ? 0 : parseInt(it->second);
  }
  return true;
}

void SaveFile::saveData() {
  s_.timhouti = rt_.now();
  if (rt_.logging()) {
    rt_.log("k1" + s_.k[1].text());
    rt_.log("point" + s_.point.text());
    rt_.log("timhouti" + s_.timhouti.text());
    rt_.log("hun" + s_.hun.text());
    rt_.log("timeset" + s_.timeset.text());
    rt_.log("imanorank" + s_.imanorank.text());
  }
  std::string text = encode();
  if (writeData(text) && rt_.logging()) rt_.log("書き込み完了" + text);
}

bool SaveFile::writeData(const std::string& text) {
  rt_.log("書き込み");
  if (!canSave_) {
    // The saved progress has not been read yet: writing now would put the defaults over it.
    rt_.log("書き込み保留 読み取り前");
    return false;
  }
  if (path_.empty()) {
    rt_.log("書き込み失敗 no storage directory");
    lastSaveFailed_ = true;
    return false;
  }
  auto& fs = rt_.files();
  if (keepAside_ && fs.exists(path_)) {
    std::string aside = path_ + ".unreadable-" + numberText(std::floor(rt_.now()));
    if (!fs.rename(path_, aside)) {
      rt_.log("書き込み失敗 keep-aside");
      lastSaveFailed_ = true;
      return false;
    }
    fs.syncDirectory(dir_);
  }
  keepAside_ = false;
  std::string step;
  if (!replaceFile(text, step)) {
    rt_.log("書き込み失敗 " + step);
    lastSaveFailed_ = true;
    return false;
  }
  lastSaveFailed_ = false;
  return true;
}

// Writes a temporary file beside the save file, flushes it to disk and renames it over the old
// one, so a failed or interrupted write always leaves a whole file, old or new.
bool SaveFile::replaceFile(const std::string& text, std::string& failedStep) {
  auto& fs = rt_.files();
  std::string tmp = path_ + ".tmp";
  int fd = fs.openForWrite(tmp);
  if (fd < 0) {
    failedStep = "open";
    return false;
  }
  bool ok = true;
  if (!fs.write(fd, text)) {
    failedStep = "write";
    ok = false;
  } else if (!fs.sync(fd)) {
    failedStep = "sync";
    ok = false;
  }
  if (!fs.close(fd) && ok) {
    failedStep = "close";
    ok = false;
  }
  if (ok && !fs.rename(tmp, path_)) {
    failedStep = "rename";
    ok = false;
  }
  if (!ok) {
    fs.remove(tmp);
    return false;
  }
  // The new file is in place; a directory flush that fails only weakens durability.
  if (!fs.syncDirectory(dir_)) rt_.log("書き込み警告 directory flush failed");
  return true;
}

void SaveFile::startupRead() {
  if (path_.empty() || !rt_.files().exists(path_)) {
    canSave_ = !path_.empty();  // nothing saved yet: the first save creates the file
    return;
  }
  readData();
}

void SaveFile::readData() {
  if (path_.empty() || !rt_.files().exists(path_)) return;
  rt_.readFileAsync(path_, [this](bool ok, std::string bytes) { onReadComplete(ok, bytes); });
}

void SaveFile::onReadComplete(bool ok, const std::string& bytes) {
  if (!ok) return;  // the file could not be read: nothing changes
  rt_.log("読み取り完了");
  if (lastSaveFailed_) {
    // The file holds older progress than memory: keep memory, but still replay the time away.
    canSave_ = true;
    s_.haneiflg = 1;
    return;
  }
  if (!decodeInto(bytes)) {
    keepAside_ = true;
    canSave_ = true;
    return;
  }
  canSave_ = true;
  s_.haneiflg = 1;
}

}  // namespace sprout
