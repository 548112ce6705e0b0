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

}  // namespace

void NoticeBanner::start() {
  // Reacts to the saves, and watches the clock while a save fails (its new try) or the note of a
  // kept file shows (for its time).
  rt_.bindReactive(
      "noticeBanner", [this] { onFrame(); },
      [this] { return save_.saveProblem().failing || keptAsideShownAt_ >= 0; });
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
    show(why, "It is kept in the game and saved again in a minute.");
    // On the main screen in the foreground the minute's autosave tries again; elsewhere the
    // save keeps the start of the time away, so nothing of it is lost by the try.
    bool growing = rt_.label() == "main" && run_.inBackground == 0;
    if (!growing && now - lastTry_ >= kRetryMs) {
      lastTry_ = now;
      save_.saveDataKeepingTime();
    }
    return;
  }
  failureSeen_ = false;
  const UnusableFile& unusable = save_.unusableFile();
  if (unusable.found && !keptAsideTold_ &&
      (!unusable.keptAside.empty() || save_.savingTo() != save_.path())) {
    keptAsideTold_ = true;
    keptAsideShownAt_ = rt_.now();
    std::string what = "The old save file could not be ";
    what += unusable.readError != 0 ? "read" : "understood";
    what += "; a new one was started.";
    std::string where = unusable.keptAside.empty() ? "Progress now goes to " : "It was kept as ";
    where += shortPath(unusable.keptAside.empty() ? save_.savingTo() : unusable.keptAside);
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
