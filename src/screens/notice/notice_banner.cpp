// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The notice banner: a failing save with its reason and its retries, and a save file kept aside.
#include "screens/notice/notice_banner.h"

#include <cstdlib>

namespace sprout {

namespace {

// A path under the home folder, written the short way.
std::string shortPath(const std::string& path) {
  const char* home = std::getenv("HOME");
  if (home && *home) {
    std::string h(home);
    if (path.size() > h.size() && path.compare(0, h.size(), h) == 0 && path[h.size()] == '/') {
      std::string shortened = "~";
      shortened.append(path, h.size(), std::string::npos);
      return shortened;
    }
  }
  return path;
}

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t charCount(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += continuation(c) ? 0 : 1;
  return n;
}

// The first / last n characters of text, never cut inside a character.
std::string firstChars(const std::string& text, std::size_t n) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if (!continuation(text[at]) && seen++ == n) break;
  }
  return text.substr(0, at);
}

std::string lastChars(const std::string& text, std::size_t n) {
  std::size_t at = text.size();
  for (std::size_t seen = 0; at > 0 && seen < n;) {
    --at;
    if (!continuation(text[at])) ++seen;
  }
  return text.substr(at);
}

const char* const kEllipsis = "\u2026";

}  // namespace

std::size_t charsThatFit(const rt::Placement& field) {
  const double advance = field.style.size * (field.style.bold ? 0.7 : 0.64);
  if (advance <= 0 || field.box.w <= 0) return 0;
  return static_cast<std::size_t>(field.box.w / advance);
}

std::string fitPath(const std::string& path, std::size_t most) {
  if (most == 0 || charCount(path) <= most) return path;
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::size_t nameChars = charCount(name);
  if (folder.empty() || nameChars + 2 > most) return kEllipsis + lastChars(path, most - 1);
  // What is kept of the folder, its start and its end (with the slash before the name).
  std::size_t room = most - nameChars - 1;
  std::size_t head = room / 2;  // the end has the odd one: it holds the slash before the name
  return firstChars(folder, head) + kEllipsis + lastChars(folder, room - head) + name;
}

QuitReport quitReport(const SaveProblem& problem, const std::string& file) {
  if (!problem.failing) return {};
  std::string line = "progress could not be saved to " + file + ": ";
  line += describeSaveError(problem.error);
  return {1, line};
}

void NoticeBanner::start() {
  // Reacts to the saves, and watches the clock while a save fails (its new try) or the note of a
  // kept file shows (for its time).
  rt_.bindReactive(
      "noticeBanner", [this] { onFrame(); },
      [this] { return save_.saveProblem().failing || keptAsideShownAt_ >= 0; });
  rt_.bindClick("bt_quitnosave", "quitWithoutSaving", [this] { quitWithoutSaving(); });
  rt_.bindClick("bt_keepplaying", "keepPlaying", [this] { keepPlaying(); });
}

void NoticeBanner::askAtQuit() {
  rt_.showNoticeQuestion();
  onFrame();  // the banner with the question's words at once, not a frame later
}

void NoticeBanner::quitWithoutSaving() {
  sound_.click(false);
  rt_.log("保存せずに終了");
  rt_.requestEnd();
}

void NoticeBanner::keepPlaying() {
  sound_.click(false);
  rt_.hideNoticeQuestion();
  trySave();
  onFrame();
}

void NoticeBanner::trySave() {
  lastTry_ = rt_.now();
  // On the main screen in the foreground the save stamps the time away as the minute's autosave
  // does; elsewhere it keeps the start of the time away, so nothing of it is lost by the try.
  if (rt_.label() == "main" && run_.inBackground == 0)
    save_.saveData();
  else
    save_.saveDataKeepingTime();
}

void NoticeBanner::show(const std::string& line1, const std::string& line2) {
  if (line1 == line1_ && line2 == line2_) return;
  line1_ = line1;
  line2_ = line2;
  if (line1.empty())
    rt_.hideNotice();
  else
    rt_.showNotice(line1, line2);
}

void NoticeBanner::onFrame() {
  const SaveProblem& problem = save_.saveProblem();
  if (problem.failing) {
    double now = rt_.now();
    if (!failureSeen_) {  // the failed save itself was the last try
      failureSeen_ = true;
      lastTry_ = now;
    }
    // Built by appends: GCC 12 warns wrongly about a literal followed by a string temporary.
    std::string why = "Progress could not be saved: ";
    why += describeSaveError(problem.error);
    why += '.';
    show(why, asking() ? "Quit now and it is lost, or keep playing and it is saved again."
                       : "It is kept in the game and saved again in a minute.");
    // On the main screen in the foreground the minute's autosave tries again; elsewhere the
    // save keeps the start of the time away, so nothing of it is lost by the try.
    bool growing = rt_.label() == "main" && run_.inBackground == 0;
    if (!growing && now - lastTry_ >= kRetryMs) trySave();
    return;
  }
  failureSeen_ = false;
  // A save worked while the question showed (a background switch's, say): nothing is lost now.
  if (asking()) rt_.hideNoticeQuestion();
  const UnusableFile& unusable = save_.unusableFile();
  if (unusable.found && !keptAsideTold_ &&
      (!unusable.keptAside.empty() || save_.savingTo() != save_.path())) {
    keptAsideTold_ = true;
    keptAsideShownAt_ = rt_.now();
    std::string what = "The old save file could not be ";
    what += unusable.readError != 0 ? "read" : "understood";
    what += "; a new one was started.";
    std::string where = unusable.keptAside.empty() ? "Progress now goes to " : "It was kept as ";
    // The path shortened to what the line has room for beside its words and the full stop.
    std::size_t room = charsThatFit(rt_.view("notice_line2").placement());
    room = room > charCount(where) + 1 ? room - charCount(where) - 1 : 0;
    where += fitPath(shortPath(unusable.keptAside.empty() ? save_.savingTo() : unusable.keptAside),
                     room);
    where += '.';
    show(what, where);
    return;
  }
  // Nothing to tell: the frame costs two comparisons, and the clock is read only while a note of
  // a kept file is on show.
  if (keptAsideShownAt_ >= 0 && rt_.now() - keptAsideShownAt_ < kKeptAsideMs) return;
  keptAsideShownAt_ = -1;
  show("", "");
}

}  // namespace sprout
