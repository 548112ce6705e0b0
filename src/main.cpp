// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Sprout Academy on the desktop: the SDL platform, the art, the runtime and the game.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "audio/sound_bank.h"
#include "persistence/save_transfer.h"
#include "platform/posix/instance_lock.h"
#include "platform/posix/posix_files.h"
#include "platform/sdl/game_files.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"

#ifndef SPROUT_VERSION
#error "SPROUT_VERSION comes from the build (the version of the CMake project)"
#endif

namespace {

void printHelp(std::FILE* out) {
  std::fputs(
      "usage: sprout-academy [OPTION]\n"
      "A single-player idle game: grow students in the garden plots and pull them.\n"
      "\n"
      "Options:\n"
      "  -h, --help     show this help and end\n"
      "  -v, --version  show the version and end\n"
      "  --export FILE  write the save (the garden) to FILE and end\n"
      "  --import FILE  make FILE, when it is a save of this game, the save and end; the\n"
      "                 save before it is kept as userdata.txt.before-import-<ms>\n"
      "                 beside it (not while the game runs on that folder)\n"
      "\n"
      "Environment:\n"
      "  SPROUT_ACADEMY_LOG  the debug log: \"stderr\" for standard error, or a file path to\n"
      "                      append it to (off when unset)\n"
      "  XDG_DATA_HOME       the base of the data folder: the save is kept in\n"
      "                      $XDG_DATA_HOME/sprout-academy/userdata.txt\n"
      "                      (by default ~/.local/share/sprout-academy/userdata.txt)\n"
      "  XDG_CONFIG_HOME     the base of the settings (sound level, window):\n"
      "                      $XDG_CONFIG_HOME/sprout-academy/settings.txt\n"
      "                      (by default ~/.config/sprout-academy/settings.txt)\n"
      "\n"
      "Keys:\n"
      "  M                   sound off and on; - and + make it quieter and louder\n"
      "  F11                 fullscreen and back\n"
      "  Escape              back, on the council, book and help screens\n"
      "  Left, Right         turn the pages of the book and the help\n"
      "  1 to 5              choose a growth run on the main screen\n",
      out);
}

// What went to standard output is written out before the program ends: when that fails (a full
// disk, a closed pipe) the program ends with status 1, and says so on standard error if it can.
int finishOutput(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const int error = errno;
  std::fprintf(stderr, "sprout-academy: cannot write to standard output: %s\n",
               std::strerror(error));
  return 1;
}

// The game's own files in dataDir, before a window opens: the art (read into art), every picture
// it names and the window's icon, and the sounds that the sound bank loads. "" when they are all
// there and sound, else the line that names what is wrong.
std::string checkGameFiles(const std::string& dataDir, rt::Art& art) {
  using platform::sdl::FileKind;
  std::vector<rt::FileProblem> problems;
  for (rt::FileProblem p : rt::readArtFolder(dataDir + "/art", art)) {
    p.file = p.file.empty() ? "art" : "art/" + p.file;
    problems.push_back(std::move(p));
  }
  auto check = [&](const std::string& name, FileKind kind) {
    rt::FileProblem p;
    if (platform::sdl::fileProblem(dataDir, name, kind, p)) problems.push_back(std::move(p));
  };
  // The pictures are known once the art files are whole.
  if (problems.empty())
    for (const std::string& image : art.imageFiles()) check("art/" + image, FileKind::Svg);
  check(std::string("art/") + platform::sdl::kIconFile, FileKind::Svg);
  for (const std::string& sound : sprout::SoundBank::chainFiles())
    check("sounds/" + sound, FileKind::Mp3);
  return platform::sdl::describeGameFiles(dataDir, problems);
}

// --export FILE and --import FILE: the save of the data folder out to a file, or in from one.
int transfer(bool out, const std::string& file) {
  std::string storage = platform::sdl::storageDirectory();
  platform::PosixFiles files;
  rt::EventQueue queue;
  sprout::TransferResult result;
  if (out) {
    result = sprout::exportSave(files, queue, storage, file);
  } else {
    // The running game would save over the import: it waits until the game is closed.
    platform::InstanceLock lock = platform::InstanceLock::take(storage);
    if (lock.state() == platform::InstanceLock::State::HeldByOther) {
      std::fprintf(stderr, "sprout-academy: the game is running on %s; close it, then import\n",
                   storage.c_str());
      return 1;
    }
    platform::sdl::SystemClock clock;
    result = sprout::importSave(files, queue, storage, file, clock.nowMs());
  }
  std::fprintf(result.ok ? stdout : stderr, "sprout-academy: %s\n", result.message.c_str());
  return finishOutput(result.ok ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && (std::strcmp(argv[1], "--export") == 0 || std::strcmp(argv[1], "--import") == 0))
    return transfer(std::strcmp(argv[1], "--export") == 0, argv[2]);
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      printHelp(stdout);
      return finishOutput(0);
    }
    if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
      std::printf("sprout-academy %s\n", SPROUT_VERSION);
      return finishOutput(0);
    }
    std::fprintf(stderr, "sprout-academy: unknown option '%s'\n", arg);
    printHelp(stderr);
    return 2;
  }
  platform::sdl::SdlPlatform platform;
  std::string error;
  rt::Art art;
  auto checkFiles = [&art](const std::string& dataDir) { return checkGameFiles(dataDir, art); };
  switch (platform.init(&error, checkFiles)) {
    case platform::sdl::SdlPlatform::Start::Ready:
      break;
    case platform::sdl::SdlPlatform::Start::AlreadyRunning:
      // Not a failure: the player's game is open already, and its save is left alone.
      std::fprintf(stderr, "sprout-academy: already running on %s; this copy ends\n",
                   platform.storageDir().c_str());
      platform::sdl::showMessage(
          "Sprout Academy",
          "Sprout Academy is already running. Switch to the open window to keep playing.");
      return 0;
    case platform::sdl::SdlPlatform::Start::Failed:
      std::fprintf(stderr, "sprout-academy: %s\n", error.c_str());
      return 1;
  }
  rt::Runtime runtime(art, platform.services());
  sprout::Game game(runtime);
  game.start();
  return platform.run(
      runtime, [&] { return game.closeWindow(); },
      [&] {
        sprout::QuitReport report = game.quit();
        if (!report.line.empty()) std::fprintf(stderr, "sprout-academy: %s\n", report.line.c_str());
        return report.status;
      });
}
