// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The save file "userdata.txt": 104 URL-encoded name/value pairs, written by replacing the file
// safely and read back asynchronously, after which the main screen replays the time away.
//
// Files beside the save, all named after it (after the file it links to when it is a symbolic
// link, and in that file's folder):
//   userdata.txt.tmp-XXXXXX        a save being written; one left by a crash goes at the next start
//   userdata.txt.unreadable-<ms>   a file that could not be read or decoded, moved aside at the
//                                  moment <ms> before a save replaced it; the newest three stay.
//                                  Also what stood at userdata.txt and could take no save (a
//                                  folder, a pipe, a device, a link to one of them or into a
//                                  folder that does not exist), moved aside from the storage
//                                  folder itself, after which the save is a plain file there
//   userdata.txt.new-<ms>          where the saves go when such a file could not even be moved;
//                                  the newest one is the save from then on
#pragma once

#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "state/game_state.h"

namespace sprout {

// Why the last save did not reach the disk, for a message to the player.
struct SaveProblem {
  bool failing = false;  // the last save failed: the file on disk holds older progress
  std::string step;      // the step that failed, as in the debug line ("open", "write", "sync",
                         // "close", "rename", "keep-aside", "no storage directory")
  int error = 0;         // the errno of the failing call
};

// A save file that a read found but could not use (normally the start-up read).
struct UnusableFile {
  bool found = false;     // a read met a save file it could not use
  int readError = 0;      // the errno when it could not be read at all; 0 when it did not decode
  std::string path;       // that file
  std::string keptAside;  // where the next save moved it; "" until then, or when it could not
                          // be moved (then savingTo() names the new file the progress goes to)
};

// Plain words for an errno of a failed save or read (no storage folder, a full disk, a quota, a
// read-only disk, no permission, a disk error, a name too long, ...), never the system's own
// text: an errno without words of its own is named by its number.
std::string describeSaveError(int error);

class SaveFile {
 public:
  static constexpr const char* kFileName = "userdata.txt";
  static constexpr int kKeptAside = 3;  // files kept aside at most

  SaveFile(rt::Runtime& runtime, GameState& state) : rt_(runtime), s_(state) {}

  // Finds the storage directory and the save file in it: the file a link there points to, or the
  // newest file saved under a new name because the old one could not be moved aside.
  void locate();
  const std::string& path() const { return path_; }        // the storage directory's userdata.txt
  const std::string& savingTo() const { return target_; }  // the file that saves replace
  // The folder of the files beside the save (that of a link's target): where they are put.
  const std::string& sideFolder() const { return sideDir_; }

  // Saves and stamps now as the start of the time away (awaySince).
  void saveData();
  // Saves with the start of the time away as it stands: for a save while nothing grows, so the
  // seconds since the last stamp are still replayed.
  void saveDataKeepingTime();
  void readData();
  // The start-up read: the first read of a run. Saves are held back until a read of an existing
  // file has completed (or there was no file), so the defaults never replace saved progress. A
  // file that cannot be read or decoded is moved aside by the next save. First it removes what
  // crashed saves left behind.
  void startupRead();
  // The start-up read found no save file: a first start (or a save that was removed since).
  bool startedWithoutSave() const { return startedWithoutSave_; }

  const SaveProblem& saveProblem() const { return problem_; }
  const UnusableFile& unusableFile() const { return unusable_; }

 private:
  enum class KeepAside { No, Undecodable, Unreadable, NotAFile };

  void onReadComplete(bool ok, const std::string& bytes, int error);
  bool takeFile(const std::string& bytes);
  bool canTakeSave();
  bool writeData(const std::string& text);
  bool failSave(const std::string& step, int error);
  bool moveAside(std::string& aside);
  bool replaceFile(const std::string& text, const std::string& dest, std::string& failedStep,
                   int& error);
  std::string freshName(const std::vector<std::string>& names, const std::string& infix) const;
  void removeLeftovers();

  rt::Runtime& rt_;
  GameState& s_;
  std::string dir_;
  std::string path_;
  std::string file_;             // the file read: path_, or a file saved under a new name
  std::string target_;           // the file replaced: file_ with its links followed
  std::string sideDir_;          // the folder of path_'s link target, where the files beside it go
  std::string sideBase_;         // their common start: path_ with its links followed
  bool notAFile_ = false;        // what stands at path_ can take no save (see canTakeSave)
  bool canSave_ = false;         // a read of the existing file completed, or there was none
  bool lastSaveFailed_ = false;  // the file on disk is older than the progress in memory
  bool startedWithoutSave_ = false;      // the start-up read found no file there
  KeepAside keepAside_ = KeepAside::No;  // the file on disk is unusable: keep it before replacing
  SaveProblem problem_;
  UnusableFile unusable_;
};

}  // namespace sprout
