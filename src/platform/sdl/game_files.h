// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT
//
// The game's own files checked before a window opens: each picture and sound there, readable and
// of its kind, and the line that names the ones missing or damaged and says what to do.
#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"

namespace platform::sdl {

enum class FileKind { Svg, Mp3 };

// What is wrong with the file `name` (relative to dataDir) as a file of that kind: nothing
// (false), or it is missing or cannot be used, told in problem.
bool fileProblem(const std::string& dataDir, const std::string& name, FileKind kind,
                 rt::FileProblem& problem);

// The line for standard error: which files (named relative to dataDir) are missing from dataDir,
// which cannot be used and why, the first few by name and the rest counted, and that the game
// should be reinstalled. Empty when problems is.
std::string describeGameFiles(const std::string& dataDir,
                              const std::vector<rt::FileProblem>& problems);

}  // namespace platform::sdl
