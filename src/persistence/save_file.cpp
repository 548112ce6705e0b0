// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Writing and reading the save file.
#include "persistence/save_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "persistence/save_codec.h"

namespace sprout {

namespace {

std::string baseName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A temporary file of a save of `base`: base.tmp-XXXXXX, or base.tmp as older versions of the
// game named it.
bool isTemporaryName(const std::string& name, const std::string& base) {
  const std::string stem = base + ".tmp";
  if (name == stem) return true;
  if (name.size() != stem.size() + 7 || name.compare(0, stem.size() + 1, stem + "-") != 0)
    return false;
  return std::all_of(name.end() - 6, name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The moment in a name made of prefix and digits.
bool momentAfter(const std::string& name, const std::string& prefix, double& moment) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                   [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  moment = std::strtod(name.c_str() + prefix.size(), nullptr);
  return true;
}

}  // namespace

std::string describeSaveError(int error) {
  switch (error) {
    case 0:
      return "no error";
    case ENOENT:
    case ENOTDIR:
      return "there is no folder to keep it in";
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "the disk quota is used up";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "the save folder cannot be written";
    case EIO:
      return "the disk reported an error";
    case ENAMETOOLONG:
      return "the save folder's path is too long";
    case EISDIR:
    case EINVAL:
    case ENXIO:
      return "something else stands in its place";
    case ELOOP:
      return "its links go round in a circle";
    case EBUSY:
    case ETXTBSY:
      return "the file is in use";
    case EMFILE:
    case ENFILE:
      return "too many files are open";
    case EINTR:
      return "the system kept interrupting it";
    default:
      return "the system refused it (error " + std::to_string(error) + ")";
  }
}

void SaveFile::locate() {
  dir_ = rt_.storageDirectory();
  path_ = dir_.empty() ? "" : dir_ + "/" + kFileName;
  file_ = target_ = sideBase_ = path_;
  sideDir_ = dir_;
  if (path_.empty()) return;
  auto& fs = rt_.files();
  // A link stays a link: the file it points to is read and replaced, with its files beside it.
  sideBase_ = target_ = fs.resolveLink(path_);
  sideDir_ = folderOf(sideBase_);
  notAFile_ = !canTakeSave();
  if (notAFile_) {
    // Never written through: what stands there goes aside, and the save is a plain file.
    sideBase_ = target_ = path_;
    sideDir_ = dir_;
  }
  std::vector<std::string> names;
  if (!fs.listDirectory(sideDir_, names)) return;
  const std::string prefix = baseName(sideBase_) + ".new-";
  double newest = -std::numeric_limits<double>::infinity();
  for (const auto& name : names) {
    double moment;
    if (momentAfter(name, prefix, moment) && moment > newest && fs.exists(sideDir_ + "/" + name)) {
      newest = moment;
      file_ = target_ = sideDir_ + "/" + name;
    }
  }
}

// Whether a save can replace what the save's path leads to: a regular file, nothing (in the
// storage folder, or through a link into a folder that exists). A folder, a pipe, a device, a
// link to one of them or into a folder that does not exist, or links in a circle cannot.
bool SaveFile::canTakeSave() {
  auto& fs = rt_.files();
  if (fs.exists(target_)) return true;
  std::vector<std::string> names;
  if (target_ != path_) {
    if (!fs.listDirectory(folderOf(target_), names)) return false;
    return std::find(names.begin(), names.end(), baseName(target_)) == names.end();
  }
  // A folder that cannot be listed leaves the saves to tell what is wrong.
  if (!fs.listDirectory(dir_, names)) return true;
  return std::find(names.begin(), names.end(), kFileName) == names.end();
}

void SaveFile::saveData() {
  s_.awaySince = rt_.now();
  saveDataKeepingTime();
}

void SaveFile::saveDataKeepingTime() {
  if (rt_.logging()) {
    rt_.log("k1" + s_.plots[1].text());
    rt_.log("point" + s_.point.text());
    rt_.log("timhouti" + s_.awaySince.text());
    rt_.log("hun" + s_.runDeadline.text());
    rt_.log("timeset" + s_.runDuration.text());
    rt_.log("imanorank" + s_.rank.text());
  }
  std::string text = encodeSave(s_);
  if (writeData(text) && rt_.logging()) rt_.log("書き込み完了" + text);
}

bool SaveFile::failSave(const std::string& step, int error) {
  problem_ = SaveProblem{true, step, error};
  lastSaveFailed_ = true;
  return false;
}

bool SaveFile::writeData(const std::string& text) {
  rt_.log("書き込み");
  if (!canSave_) {
    // The saved progress has not been read yet: writing now would put the defaults over it.
    rt_.log("書き込み保留 読み取り前");
    // Without a storage folder nothing is ever read, and nothing can be saved.
    if (path_.empty()) failSave("no storage directory", ENOENT);
    return false;
  }
  if (path_.empty()) {
    rt_.log("書き込み失敗 no storage directory");
    return failSave("no storage directory", ENOENT);
  }
  auto& fs = rt_.files();
  if (keepAside_ == KeepAside::NotAFile || (keepAside_ != KeepAside::No && fs.exists(target_))) {
    if (keepAside_ == KeepAside::Unreadable) {
      // One more read before the file goes aside: a passing fault may be over. A file that reads
      // now is taken as the start-up read takes it, and this save is held back.
      std::string bytes;
      if (fs.readFile(file_, bytes)) {
        rt_.log("読み取り完了");
        lastSaveFailed_ = false;  // no save of this run has replaced that file
        if (takeFile(bytes)) {
          rt_.log("書き込み保留 読み取り前");
          return false;
        }
      } else {
        unusable_.readError = fs.lastError();
      }
    }
    std::string aside;
    if (moveAside(aside)) {
      unusable_.keptAside = aside;
      if (keepAside_ == KeepAside::NotAFile)
        rt_.log("書き込み警告 not a file, kept as " + baseName(aside));
    } else {
      // It cannot be moved either: the progress goes to a new file beside it, which the next
      // start finds, so nothing is lost to the old file.
      int error = fs.lastError();
      std::vector<std::string> names;
      fs.listDirectory(sideDir_, names);
      std::string fresh = freshName(names, ".new-");
      std::string step;
      int stepError = 0;
      if (!replaceFile(text, fresh, step, stepError)) {
        rt_.log("書き込み失敗 keep-aside");
        return failSave("keep-aside", error);
      }
      rt_.log("書き込み警告 keep-aside failed, saving to " + baseName(fresh));
      file_ = target_ = fresh;
      keepAside_ = KeepAside::No;
      lastSaveFailed_ = false;
      problem_ = SaveProblem{};
      return true;
    }
  }
  keepAside_ = KeepAside::No;
  std::string step;
  int error = 0;
  if (!replaceFile(text, target_, step, error)) {
    rt_.log("書き込み失敗 " + step);
    return failSave(step, error);
  }
  lastSaveFailed_ = false;
  problem_ = SaveProblem{};
  return true;
}

// Renames the unusable file to <save>.unreadable-<now> and removes all but the newest few kept
// aside before.
bool SaveFile::moveAside(std::string& aside) {
  auto& fs = rt_.files();
  std::vector<std::string> names;
  fs.listDirectory(sideDir_, names);
  aside = freshName(names, ".unreadable-");
  if (!fs.rename(target_, aside)) return false;
  const std::string prefix = baseName(sideBase_) + ".unreadable-";
  std::vector<std::pair<double, std::string>> earlier;
  for (const auto& name : names) {
    double moment;
    if (momentAfter(name, prefix, moment)) earlier.emplace_back(moment, name);
  }
  std::sort(earlier.begin(), earlier.end(), std::greater<>());
  // The one just moved always stays, whatever the clock says.
  for (std::size_t i = kKeptAside - 1; i < earlier.size(); ++i)
    fs.remove(sideDir_ + "/" + earlier[i].second);
  fs.syncDirectory(sideDir_);
  return true;
}

// <save><infix><now in ms>, one millisecond later while that name is taken.
std::string SaveFile::freshName(const std::vector<std::string>& names,
                                const std::string& infix) const {
  const std::string stem = baseName(sideBase_) + infix;
  double moment = std::floor(rt_.now());
  while (std::find(names.begin(), names.end(), stem + numberText(moment)) != names.end())
    moment += 1;
  return sideDir_ + "/" + stem + numberText(moment);
}

// Writes a temporary file of a name of its own beside the save file, flushes it to disk and
// renames it over dest, so a failed or interrupted write always leaves a whole file, old or new,
// and copies of the game saving at once never write into one another's file.
bool SaveFile::replaceFile(const std::string& text, const std::string& dest,
                           std::string& failedStep, int& error) {
  auto& fs = rt_.files();
  std::string tempPath = sideBase_ + ".tmp-XXXXXX";
  int fd = fs.createUnique(tempPath);
  if (fd < 0) {
    failedStep = "open";
    error = fs.lastError();
    return false;
  }
  bool ok = true;
  auto failStep = [&](const char* step) {
    failedStep = step;
    error = fs.lastError();
    ok = false;
  };
  if (!fs.write(fd, text))
    failStep("write");
  else if (!fs.sync(fd))
    failStep("sync");
  if (!fs.close(fd) && ok) failStep("close");
  if (ok && !fs.rename(tempPath, dest)) failStep("rename");
  if (!ok) {
    fs.remove(tempPath);
    return false;
  }
  // The new file is in place; a directory flush that fails only weakens durability.
  if (!fs.syncDirectory(sideDir_)) rt_.log("書き込み警告 directory flush failed");
  return true;
}

// Temporary files of saves that a crash cut short; a running copy's file is left alone.
void SaveFile::removeLeftovers() {
  auto& fs = rt_.files();
  auto sweep = [&fs](const std::string& folder, const std::string& base) {
    std::vector<std::string> names;
    if (!fs.listDirectory(folder, names)) return;
    for (const auto& name : names)
      if (isTemporaryName(name, base))
        fs.removeAbandoned(std::string(folder).append("/").append(name));
  };
  sweep(sideDir_, baseName(sideBase_));
  if (sideBase_ != path_) sweep(dir_, kFileName);  // beside the link, by older versions
}

void SaveFile::startupRead() {
  if (!path_.empty()) removeLeftovers();
  if (notAFile_ && file_ == path_) {
    // Nothing there can be read or replaced: the first save moves it aside, as it does a file
    // that cannot be read, and the progress of this run goes to a plain file.
    std::string bytes;
    int error = rt_.files().readFile(path_, bytes) ? 0 : rt_.files().lastError();
    canSave_ = true;
    keepAside_ = KeepAside::NotAFile;
    unusable_ = UnusableFile{true, error != 0 ? error : EINVAL, path_, ""};
    return;
  }
  if (path_.empty() || !rt_.files().exists(file_)) {
    canSave_ = !path_.empty();  // nothing saved yet: the first save creates the file
    startedWithoutSave_ = true;
    return;
  }
  readData();
}

void SaveFile::readData() {
  auto& fs = rt_.files();
  if (path_.empty() || !fs.exists(file_)) return;
  // The read happens inside readFileAsync; its errno is taken at once, for a failed read.
  auto error = std::make_shared<int>(0);
  rt_.readFileAsync(file_, [this, error](bool ok, const std::string& bytes) {
    onReadComplete(ok, bytes, *error);
  });
  *error = fs.lastError();
}

void SaveFile::onReadComplete(bool ok, const std::string& bytes, int error) {
  if (!ok) {
    // The start-up read failed: the next save moves the file aside and goes on, so the progress
    // of this run is not lost to it. A later read that fails changes nothing.
    if (!canSave_) {
      canSave_ = true;
      keepAside_ = KeepAside::Unreadable;
      unusable_ = UnusableFile{true, error, file_, ""};
    }
    return;
  }
  rt_.log("読み取り完了");
  if (lastSaveFailed_) {
    // The file holds older progress than memory: keep memory, but still replay the time away.
    canSave_ = true;
    s_.completedRead = CompletedRead::AwaitingCatchUp;
    return;
  }
  takeFile(bytes);
}

// Applies a file that was read; false when it does not decode, and it is then kept aside.
bool SaveFile::takeFile(const std::string& bytes) {
  canSave_ = true;
  if (!decodeSave(bytes, s_)) {
    keepAside_ = KeepAside::Undecodable;
    unusable_ = UnusableFile{true, 0, file_, ""};
    return false;
  }
  keepAside_ = KeepAside::No;
  // The file found unusable reads well after all (a passing fault): nothing to tell.
  if (unusable_.path == file_ && unusable_.keptAside.empty()) unusable_ = UnusableFile{};
  s_.completedRead = CompletedRead::AwaitingCatchUp;
  return true;
}

}  // namespace sprout
