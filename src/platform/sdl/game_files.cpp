// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT
//
// Checks of the pictures and sounds by their bytes, and the line that tells what is wrong.
#include "platform/sdl/game_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::sdl {

namespace {

// How many files a list names before it counts the rest.
constexpr std::size_t kNamedFiles = 3;

// Why an SVG drawing cannot be used, "" when it can: it must hold an <svg> element, whole.
std::string svgTrouble(const std::string& bytes) {
  if (bytes.find("<svg") == std::string::npos) return "not an SVG drawing";
  std::size_t end = bytes.find_last_not_of(" \t\r\n");
  const std::string close = "</svg>";
  if (end == std::string::npos || end + 1 < close.size() ||
      bytes.compare(end + 1 - close.size(), close.size(), close) != 0)
    return "the drawing is cut short";
  return "";
}

// Why an MP3 file cannot be used, "" when it can: after an ID3v2 tag, if there is one, it must
// begin with the header of an MPEG audio frame.
std::string mp3Trouble(const std::string& bytes) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t at = 0;
  if (bytes.size() >= 10 && bytes.compare(0, 3, "ID3") == 0) {
    // The tag's size is four 7-bit bytes, after its 10-byte header (and a footer when flagged).
    at = 10 + ((std::size_t{byte(6)} & 0x7f) << 21 | (std::size_t{byte(7)} & 0x7f) << 14 |
               (std::size_t{byte(8)} & 0x7f) << 7 | (std::size_t{byte(9)} & 0x7f));
    if (byte(5) & 0x10) at += 10;
  }
  if (bytes.size() < at + 4) return "not an MP3 file";
  const unsigned b1 = byte(at + 1), b2 = byte(at + 2);
  const bool sync = byte(at) == 0xff && (b1 & 0xe0) == 0xe0;
  const bool version = (b1 & 0x18) != 0x08, layer = (b1 & 0x06) != 0;
  const bool bitrate = (b2 & 0xf0) != 0xf0, rate = (b2 & 0x0c) != 0x0c;
  return sync && version && layer && bitrate && rate ? "" : "not an MP3 file";
}

// "a", "a and b", "a, b and c", "a, b, c and 4 more".
std::string listOf(const std::vector<std::string>& names) {
  std::string text;
  const std::size_t named = names.size() > kNamedFiles ? kNamedFiles : names.size();
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) text += i + 1 == named && named == names.size() ? " and " : ", ";
    text += names[i];
  }
  if (named < names.size()) text += " and " + std::to_string(names.size() - named) + " more";
  return text;
}

}  // namespace

bool fileProblem(const std::string& dataDir, const std::string& name, FileKind kind,
                 rt::FileProblem& problem) {
  const std::string path = dataDir + "/" + name;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) {
    problem = {name, ""};
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = {name, std::strerror(errno)};
    return true;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  if (in.bad())
    why = "cannot be read";
  else if (bytes.empty())
    why = "it is empty";
  else
    why = kind == FileKind::Svg ? svgTrouble(bytes) : mp3Trouble(bytes);
  if (why.empty()) return false;
  problem = {name, why};
  return true;
}

std::string describeGameFiles(const std::string& dataDir,
                              const std::vector<rt::FileProblem>& problems) {
  if (problems.empty()) return "";
  std::vector<std::string> missing, unusable;
  for (const rt::FileProblem& p : problems) {
    if (p.why.empty())
      missing.push_back(p.file);
    else
      unusable.push_back(p.file + " (" + p.why + ")");
  }
  std::string text =
      missing.empty() ? "the game's files are damaged: " : "the game's files are incomplete: ";
  if (!missing.empty()) {
    text += listOf(missing) + (missing.size() == 1 ? " is" : " are") + " missing from " + dataDir;
    if (!unusable.empty()) text += ", and ";
  }
  if (!unusable.empty())
    text += listOf(unusable) + (missing.empty() ? " in " + dataDir : "") + " cannot be used";
  return text + "; reinstall the game";
}

}  // namespace platform::sdl
