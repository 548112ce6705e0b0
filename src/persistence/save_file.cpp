// Writing and reading the save file.
#include "persistence/save_file.h"

#include <cmath>

#include "persistence/save_codec.h"

namespace sprout {

void SaveFile::locate() {
  dir_ = rt_.storageDirectory();
  path_ = dir_.empty() ? "" : dir_ + "/" + kFileName;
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
  std::string text = encodeSave(s_);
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
  if (!decodeSave(bytes, s_)) {
    keepAside_ = true;
    canSave_ = true;
    return;
  }
  canSave_ = true;
  s_.haneiflg = 1;
}

}  // namespace sprout
