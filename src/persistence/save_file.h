// The save file "userdata.txt": 104 URL-encoded name/value pairs, written by replacing the file
// safely and read back asynchronously, after which the main screen replays the time away.
#pragma once

#include <string>

#include "runtime/runtime.h"
#include "state/game_state.h"

namespace sprout {

class SaveFile {
 public:
  static constexpr const char* kFileName = "userdata.txt";

  SaveFile(rt::Runtime& runtime, GameState& state) : rt_(runtime), s_(state) {}

  // Finds the storage directory and the save file in it.
  void locate();
  const std::string& path() const { return path_; }

  void saveData();
  void readData();
  // The start-up read: the first read of a run. Saves are held back until a read of an existing
  // file has completed (or there was no file), so the defaults never replace saved progress.
  void startupRead();

 private:
  void onReadComplete(bool ok, const std::string& bytes);
  bool writeData(const std::string& text);
  bool replaceFile(const std::string& text, std::string& failedStep);

  rt::Runtime& rt_;
  GameState& s_;
  std::string dir_;
  std::string path_;
  bool canSave_ = false;         // a read of the existing file completed, or there was none
  bool lastSaveFailed_ = false;  // the file on disk is older than the progress in memory
  bool keepAside_ = false;       // the file on disk could not be decoded: keep it before replacing
};

}  // namespace sprout
