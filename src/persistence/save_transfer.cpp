// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Export and import of the save.
#include "persistence/save_transfer.h"

#include <cmath>
#include <memory>
#include <string>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "runtime/art.h"
#include "runtime/runtime.h"
#include "state/game_state.h"

namespace sprout {

namespace {

// A clock for the runtime the save file is read through; its time is never asked for.
class NoClock : public rt::Clock {
 public:
  double nowMs() override { return 0; }
};

// The save file of a storage folder as the game's start-up reads it, on a runtime of its own
// that draws nothing.
struct SaveAtRest {
  SaveAtRest(rt::FileSystem& files, rt::EventQueue& queue, const std::string& storage) {
    rt::Services s;
    s.queue = &queue;
    s.clock = &clock;
    s.files = &files;
    s.storageDirectory = storage;
    runtime = std::make_unique<rt::Runtime>(art, s);
    save = std::make_unique<SaveFile>(*runtime, state);
    state.setDefaults();
    save->locate();
    save->startupRead();
    runtime->deliverEvents();
  }
  bool usable() const { return !save->startedWithoutSave() && !save->unusableFile().found; }

  NoClock clock;
  rt::Art art;
  GameState state;
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<SaveFile> save;
};

// Writes bytes to path through a new file beside it renamed over it: the file holds the old
// text or the new, never a part.
bool writeWhole(rt::FileSystem& files, const std::string& path, const std::string& bytes,
                std::string& why) {
  std::string temp = path + ".tmp-XXXXXX";
  int fd = files.createUnique(temp);
  bool ok = fd >= 0;
  if (ok) ok = files.write(fd, bytes) && files.sync(fd);
  if (fd >= 0) ok = files.close(fd) && ok;
  if (ok) ok = files.rename(temp, path);
  if (!ok) {
    why = describeSaveError(files.lastError());
    if (fd >= 0) files.remove(temp);
  }
  return ok;
}

}  // namespace

TransferResult exportSave(rt::FileSystem& files, rt::EventQueue& queue, const std::string& storage,
                          const std::string& to) {
  if (storage.empty()) return {false, "there is no data folder, so no save to export"};
  SaveAtRest at(files, queue, storage);
  if (at.save->startedWithoutSave()) return {false, "there is no save yet in " + storage};
  std::string bytes;
  if (!at.usable() || !files.readFile(at.save->savingTo(), bytes))
    return {false, "the save " + at.save->savingTo() + " cannot be read as a save"};
  std::string why;
  if (!writeWhole(files, to, bytes, why)) return {false, "cannot write " + to + ": " + why};
  return {true, "exported the save " + at.save->savingTo() + " to " + to};
}

TransferResult importSave(rt::FileSystem& files, rt::EventQueue& queue, const std::string& storage,
                          const std::string& from, double nowMs) {
  if (storage.empty()) return {false, "there is no data folder to import into"};
  std::string text;
  if (!files.readFile(from, text))
    return {false, "cannot read " + from + ": " + describeSaveError(files.lastError())};
  Progress imported;
  if (!decodeSave(text, imported)) return {false, from + " is not a save of this game"};
  SaveAtRest at(files, queue, storage);
  std::string aside;
  if (at.usable()) {
    std::string old;
    if (!files.readFile(at.save->savingTo(), old))
      return {false, "cannot read the save to keep it: " + describeSaveError(files.lastError())};
    aside = at.save->sideFolder() + "/" + SaveFile::kFileName + ".before-import-" +
            std::to_string(static_cast<long long>(std::floor(nowMs)));
    std::string why;
    if (!writeWhole(files, aside, old, why))
      return {false, "cannot keep the save aside as " + aside + ": " + why};
  }
  at.state.setDefaults();
  decodeSave(text, at.state);
  at.save->saveDataKeepingTime();
  if (at.save->saveProblem().failing)
    return {false,
            "cannot save the imported garden: " + describeSaveError(at.save->saveProblem().error)};
  std::string kept = aside.empty() ? "" : "; the save before it is kept as " + aside;
  return {true, "imported " + from + " as the save " + at.save->savingTo() + kept};
}

}  // namespace sprout
