// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The scenario runner: commands that drive the headless game and expectations that check it.
#include "scenario_runner.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "persistence/save_codec.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"

namespace scenario {

namespace {

namespace fs = std::filesystem;

// Reads a scenario line by line, looks up the first word in the command table and calls its
// handler. Handlers feed input, time and files to the headless platform and the runtime, or
// compare what these and the game hold with the wanted text. A Failure thrown in a handler carries
// exit status and message up to the read loop, which prints it with the line number and ends the
// run. The platform lasts for the whole run while runtime and game come and go with start and
// quit, so settings, clock and save file carry over.
struct Failure {
  int status;
  std::string message;
};

// Splits at whitespace; runs of blanks count as one and never give an empty word. Where blanks
// matter, Line::rest is used instead.
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool number(const std::string& s, double& v) { return rt::parseNumber(s, v); }

// The runner's uses of the game's own code, kept together so that a change of the game's
// interface touches only these few lines.
namespace game {

const char* saveFileName() { return sprout::SaveFile::kFileName; }

// The game is built on the runtime, so the runtime has to outlive the returned object; stopProgram
// keeps that order.
std::unique_ptr<sprout::Game> start(rt::Runtime& runtime) {
  auto g = std::make_unique<sprout::Game>(runtime);
  g->start();
  return g;
}

// The player's settings of one who has seen the guide of a first start and the hint: every run
// starts so, its first start over a screen free to play.
void markGuideSeen(rt::Settings& settings) { sprout::Guide::markSeen(settings); }
// Erasing the entries, rather than blanking them, brings back the state of a player for whom
// nothing was ever stored.
void forgetGuide(std::map<std::string, std::string>& settings) {
  settings.erase(sprout::Guide::kGuideSetting);
  settings.erase(sprout::Guide::kHintSetting);
}

// The window is closed; true when the program ends at once.
bool closeWindow(sprout::Game& g) { return g.closeWindow(); }

std::optional<sprout::Field> field(sprout::Game& g, const std::string& name) {
  return g.state().field(name);
}

std::string text(const sprout::Field& f) { return f.read().text(); }

// The value converted by the field's type, as the save-file reader converts it.
void assign(const sprout::Field& f, const std::string& text) {
  // The type decides how the text is cut: "12.9" stays 12.9 in a Real field and becomes 12 in
  // others. Text that is no number, such as "12abc", gives NaN or 0 and no error.
  f.write(f.type == sprout::FieldType::Real ? sprout::parseReal(text) : sprout::parseInt(text));
}

// What the game writes for a freshly started state: every default, the run's timing unset.
std::string defaultSaveText() {
  sprout::GameState s;
  s.setDefaults();
  return sprout::encodeSave(s);
}

// The saved fields' names in the file's order.
std::vector<std::string> savedFieldNames() {
  sprout::GameState s;
  std::vector<std::string> names;
  for (auto& f : s.savedFields()) names.push_back(f.name);
  return names;
}

}  // namespace game

// The default save text with the value text of each FIELD=TEXT in words[from...] replaced by
// TEXT as it is; the error message (and text unchanged) when a word is no such assignment.
std::string saveTextWith(const std::vector<std::string>& words, std::size_t from,
                         std::string& text) {
  // A vector and not a map, because the file order of the fields must survive into the result.
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string defaults = game::defaultSaveText();
  // Cuts "a=1&b=2" into (a, 1) and (b, 2). The last piece has no '&' after it; npos as the length
  // then takes the rest of the string.
  for (std::size_t start = 0;;) {
    std::size_t end = defaults.find('&', start);
    std::string pair = defaults.substr(start, end == std::string::npos ? end : end - start);
    std::size_t eq = pair.find('=');
    pairs.emplace_back(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::vector<std::string> names = game::savedFieldNames();
  // The sizes are compared first, so that pairs[i] below stays in range. The check guards the
  // splitting: a default value holding an '&' would shift the names and be noticed here.
  bool inOrder = pairs.size() == names.size();
  for (std::size_t i = 0; inOrder && i < names.size(); ++i) inOrder = pairs[i].first == names[i];
  if (!inOrder) return "the default save text is not the saved fields in order";
  // Marks the fields already replaced, so that "a=1 a=2" is an error and not a silent win for the
  // last one.
  std::vector<bool> given(pairs.size(), false);
  for (std::size_t i = from; i < words.size(); ++i) {
    auto eq = words[i].find('=');
    if (eq == std::string::npos) return "expected FIELD=TEXT";
    std::string name = words[i].substr(0, eq);
    std::size_t at = 0;
    while (at < pairs.size() && pairs[at].first != name) ++at;
    if (at == pairs.size()) return "unknown saved field " + name;
    if (given[at]) return "saved field " + name + " given twice";
    given[at] = true;
    // Everything after the first '=' goes in unescaped, so a scenario can also write values the
    // game would not.
    pairs[at].second = words[i].substr(eq + 1);
  }
  // Touched only now, after the last possible error, which keeps the caller's text unchanged on
  // failure.
  text.clear();
  for (auto& [name, value] : pairs)
    text.append(text.empty() ? "" : "&").append(name).append("=").append(value);
  return "";
}

// One line of a scenario: its words (the command first) and the text after the command word.
struct Line {
  // Never empty when a handler sees it: blank lines are skipped before command() splits the text,
  // and name() relies on that.
  std::vector<std::string> w;
  std::string rest;
  const std::string& name() const { return w[0]; }
};

// Holds one run from opening the file to clearing up. The handlers share its members: platform_ is
// set before the first command, while runtime_ and game_ are set together by start and emptied
// together by stopProgram, so a null runtime_ means that no program is running.
class Runner {
 public:
  Runner(const Options& opt, std::ostream& out) : opt_(opt), out_(out) {}

  // Returns the exit status: 2 when the scenario, the art or the storage cannot be had, otherwise
  // the status of the first failure, or 0 at the end of the file.
  int run() {
    std::ifstream in(opt_.file);
    if (!in) {
      out_ << opt_.file << ": cannot open\n";
      return 2;
    }
    std::string err = rt::loadArtFolder(opt_.assetDir + "/art", art_);
    if (!err.empty()) {
      out_ << "art: " << err << "\n";
      return 2;
    }
    if (!prepareStorage()) return 2;
    // Log lines are printed as they arrive, so they stand between the outputs of the commands that
    // caused them.
    platform_ = std::make_unique<platform::headless::HeadlessPlatform>(
        opt_.assetDir + "/sounds", storage_, [this](const std::string& l) { out_ << l << "\n"; });
    game::markGuideSeen(*platform_->services().settings);
    std::string line;
    int status = 0;
    while (std::getline(in, line)) {
      ++lineNo_;
      // getline leaves the '\r' of a file with Windows line ends, which would otherwise become
      // part of a compared text.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::size_t first = line.find_first_not_of(" \t");
      // Only a '#' at the start of the line makes a comment; further on it belongs to the
      // command's text. Indentation is dropped, trailing blanks are kept.
      if (first == std::string::npos || line[first] == '#') continue;
      try {
        command(line.substr(first));
      } catch (const Failure& f) {
        // The first failure ends the run, since later lines build on the state this one should
        // have left.
        out_ << opt_.file << ":" << lineNo_ << ": " << f.message << "\n";
        status = f.status;
        break;
      }
    }
    // Reached after a failure as well. The program goes before its storage directory does, and
    // without the window-closing step that quit takes.
    stopProgram();
    if (tempStorage_) {
      // The error_code form does not throw, so a failed clean-up leaves the scenario's own status
      // standing.
      std::error_code ec;
      fs::remove_all(storage_, ec);
    }
    return status;
  }

 private:
  using Handler = void (Runner::*)(const Line&);
  struct Command {
    std::string_view name;
    std::string_view words;  // what follows the name, for the usage text
    Handler handler;
  };

 public:
  // Reads the same table that command() searches, so the help cannot list a command that is not
  // there.
  static void listCommands(std::ostream& out) {
    for (const Command& c : commands()) {
      out << "  " << c.name;
      if (!c.words.empty()) out << " " << c.words;
      out << "\n";
    }
  }

 private:
  // Every command by name. A handler checks its own words, so each keeps its own message.
  static const std::vector<Command>& commands() {
    // Built once, on first use. Some handlers stand under two names, such as clock and wait, and
    // tell them apart by Line::name().
    static const std::vector<Command> table = {
        {"start", "", &Runner::start},
        {"quit", "", &Runner::quit},
        {"frame", "[N]", &Runner::frame},
        {"tick", "[N]", &Runner::tick},
        {"clock", "MS", &Runner::clockOrWait},
        {"wait", "MS", &Runner::clockOrWait},
        {"random", "U ...", &Runner::random},
        {"random-default", "U", &Runner::randomDefault},
        {"click", "NAME", &Runner::click},
        {"press", "NAME | X Y", &Runner::pressOrMove},
        {"move", "NAME | X Y", &Runner::pressOrMove},
        {"release", "", &Runner::release},
        {"key", "escape | left | right | 1..5 | m | minus | plus", &Runner::key},
        {"setting", "NAME=VALUE ...", &Runner::setting},
        {"new-player", "", &Runner::newPlayer},
        {"expect-setting", "NAME=VALUE ...", &Runner::expectSetting},
        {"expect-volume", "LEVEL", &Runner::expectVolume},
        {"background", "", &Runner::focus},
        {"foreground", "", &Runner::focus},
        {"set", "FIELD=VALUE ...", &Runner::set},
        {"savefile", "TEXT", &Runner::savefile},
        {"savefile-with", "[FIELD=TEXT ...]", &Runner::savefileWith},
        {"nosavefile", "", &Runner::nosavefile},
        {"storage-fail", "read | write | none", &Runner::storageFail},
        {"print", "FIELD ...", &Runner::print},
        {"view", "NAME", &Runner::view},
        {"screen", "", &Runner::screen},
        {"file", "", &Runner::file},
        {"expect", "FIELD=TEXT ...", &Runner::expect},
        {"expect-view", "NAME KEY=VALUE ...", &Runner::expectView},
        {"expect-text", "NAME TEXT", &Runner::expectText},
        {"expect-screen", "LABEL | POSITION", &Runner::expectScreen},
        {"expect-file", "TEXT", &Runner::expectFile},
        {"expect-file-with", "[FIELD=TEXT ...]", &Runner::expectFileWith},
        {"expect-nofile", "", &Runner::expectNofile},
        {"expect-log", "LINE", &Runner::expectLog},
        {"expect-nolog", "LINE", &Runner::expectLog},
        {"expect-log-saved", "[FIELD=TEXT ...]", &Runner::expectLogSaved},
        {"expect-nolog-saved", "[FIELD=TEXT ...]", &Runner::expectLogSaved},
        {"expect-play", "SOUND", &Runner::expectPlay},
        {"expect-noplay", "", &Runner::expectNoplay},
        {"expect-program", "running | ended", &Runner::expectProgram},
    };
    return table;
  }

  // Runs one line: splits it, marks the platform's record if the command is no expectation, then
  // calls the handler whose name matches exactly. Because expectations set no mark, several in a
  // row after one click all look at the same log lines and sounds.
  void command(const std::string& text) {
    Line line{words(text), {}};
    const std::string& c = line.name();
    // Skips just the one character after the command word, so further blanks belong to the text:
    // "savefile  a" writes " a".
    line.rest = text.size() > c.size() ? text.substr(c.size() + 1) : "";
    // Expectations look back at what happened since the last command that was no expectation.
    if (c.rfind("expect", 0) != 0) platform_->mark();
    for (const Command& cmd : commands()) {
      if (cmd.name != c) continue;
      (this->*cmd.handler)(line);
      // The game asked for the end (the player chose to quit without saving).
      if (runtime_ && runtime_->endRequested()) stopProgram();
      return;
    }
    malformed("unknown command " + c);
  }

  // Both helpers only throw. Being noreturn, they let needView and needField use their result
  // right after the check. A line that cannot be carried out gives status 2, an unmet expectation
  // 1.
  [[noreturn]] void malformed(const std::string& why) { throw Failure{2, why}; }
  [[noreturn]] void failed(const std::string& expected, const std::string& got) {
    throw Failure{1, "expected " + expected + ", got " + got};
  }

  // Storage, program and views.

  bool prepareStorage() {
    // A directory named by the user is kept after the run, with whatever files it held before;
    // tempStorage_ stays false for it.
    if (!opt_.storageDir.empty()) {
      storage_ = opt_.storageDir;
      std::error_code ec;
      fs::create_directories(storage_, ec);
      return true;
    }
    std::string tmpl = (fs::temp_directory_path() / "sprout-scenario-XXXXXX").string();
    // mkdtemp writes the chosen name over the XXXXXX, so it needs a writable buffer with its own
    // terminator.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
      out_ << "cannot make a temporary storage directory\n";
      return false;
    }
    storage_ = buf.data();
    tempStorage_ = true;
    return true;
  }

  std::string savePath() const { return storage_ + "/" + game::saveFileName(); }

  // False means that the file could not be opened, and text is then left alone. Binary mode keeps
  // each byte, as the comparison with the wanted text is exact.
  bool readSave(std::string& text) {
    std::ifstream in(savePath(), std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
  }

  // Replaces the whole file. The stream closes on return, so the text is on file before the next
  // command runs.
  void writeSave(const std::string& text) {
    std::ofstream f(savePath(), std::ios::binary | std::ios::trunc);
    f << text;
  }

  // Does nothing without a program, so handlers may call it freely.
  void deliver() {
    if (runtime_) runtime_->deliverEvents();
  }

  void needProgram() {
    if (!runtime_) malformed("the program is not running (use start)");
  }

  // The game goes before the runtime it was built on. Calling this with no program running is
  // harmless, which run() relies on at its end.
  void stopProgram() {
    game_.reset();
    runtime_.reset();
    platform_->queue().deliverAll();  // nothing left over reaches a later run
  }

  // A missing view counts as a mistake in the scenario (status 2), not as a failed expectation.
  // Views are looked up afresh for each command, so the name has to exist on the current screen.
  rt::View& needView(const std::string& name) {
    needProgram();
    rt::View* v = runtime_->find(name);
    if (!v) malformed("unknown view " + name);
    return *v;
  }

  sprout::Field needField(const std::string& name) {
    needProgram();
    std::optional<sprout::Field> f = game::field(*game_, name);
    if (!f) malformed("unknown field " + name);
    return *f;
  }

  // The point named by the words from i on: a view's centre (NAME) or stage units (X Y).
  void pointAt(const std::vector<std::string>& w, std::size_t i, double& x, double& y) {
    // The number of words left decides: one is a view, two are coordinates. A view with its box at
    // x 100 and width 40 is hit at x 120.
    if (w.size() == i + 1) {
      rt::Rect b = needView(w[i]).stageBox();
      x = b.x + b.w / 2;
      y = b.y + b.h / 2;
    } else if (w.size() == i + 2 && number(w[i], x) && number(w[i + 1], y)) {
      // The branch with a name checks this through needView; plain coordinates need the check of
      // their own.
      needProgram();
    } else {
      malformed("expected NAME or X Y");
    }
  }

  // No word means once and 0 means not at all; a fraction is cut, so 2.9 runs twice.
  int count(const std::vector<std::string>& w) {
    if (w.size() == 1) return 1;
    double n;
    if (w.size() != 2 || !number(w[1], n) || n < 0) malformed("expected a count");
    return static_cast<int>(n);
  }

  // expectView takes this line apart again at blanks and '=', so a new KEY=VALUE added here can be
  // expected at once.
  std::string viewLine(const std::string& name) {
    rt::View& v = needView(name);
    if (v.kind() == rt::ViewKind::Field)
      return name + " text=" + v.text() + " shown=" + (v.shown() ? "1" : "0");
    return name + " pose=" + std::to_string(v.pose()) + " shown=" + (v.shown() ? "1" : "0") +
           " width=" + sprout::numberText(v.width());
  }

  std::string screenLine() {
    needProgram();
    const std::string& label = runtime_->label();
    return "screen=" + std::to_string(runtime_->position()) +
           " label=" + (label.empty() ? "-" : label) +
           " playing=" + (runtime_->playing() ? "1" : "0");
  }

  // Clock, randomness and storage.

  void clockOrWait(const Line& l) {
    double ms;
    if (l.w.size() != 2 || !number(l.w[1], ms)) malformed("expected milliseconds");
    // clock sets the time and wait adds to it: clock 1000 and then wait 500 give 1500. Only the
    // time moves; frames and timer ticks have their own commands.
    platform_->clockMs = l.name() == "clock" ? ms : platform_->clockMs + ms;
  }

  void random(const Line& l) {
    if (l.w.size() < 2) malformed("expected uniform reals");
    for (std::size_t i = 1; i < l.w.size(); ++i) {
      double u;
      // The interval is half open: 0 is accepted, 1 is not.
      if (!number(l.w[i], u) || u < 0 || u >= 1) malformed("a uniform real lies in [0, 1)");
      platform_->queueRandom(u);
    }
  }

  void randomDefault(const Line& l) {
    double u;
    if (l.w.size() != 2 || !number(l.w[1], u) || u < 0 || u >= 1) malformed("expected U in [0, 1)");
    platform_->randomDefault = u;
  }

  // Without a text this writes an empty file, which differs from nosavefile, where there is none.
  void savefile(const Line& l) { writeSave(l.rest); }

  // The default save text with the given fields' value texts; a malformed line otherwise.
  std::string saveTextOf(const Line& l) {
    std::string text;
    std::string err = saveTextWith(l.w, 1, text);
    if (!err.empty()) malformed(err);
    return text;
  }

  void savefileWith(const Line& l) { writeSave(saveTextOf(l)); }

  // An already missing file is no error, so the command can stand at the head of any scenario.
  void nosavefile(const Line&) {
    std::error_code ec;
    fs::remove(savePath(), ec);
  }

  // The switches add up: read followed by write leaves both failing, and only none clears them.
  void storageFail(const Line& l) {
    if (l.w.size() != 2) malformed("expected read, write or none");
    const std::string& what = l.w[1];
    if (what == "read")
      platform_->failReads = true;
    else if (what == "write")
      platform_->failWrites = true;
    else if (what == "none")
      platform_->failReads = platform_->failWrites = false;
    else
      malformed("expected read, write or none");
  }

  // The program and its input.

  void start(const Line&) {
    if (runtime_) malformed("the program is already running");
    // Each start gets a new runtime and game on the same art and platform, so a second start meets
    // the save file and settings the first one left.
    runtime_ = std::make_unique<rt::Runtime>(art_, platform_->services());
    game_ = game::start(*runtime_);
    deliver();
  }

  // The window is closed: the program ends, unless the game stays open to ask (its save failed).
  void quit(const Line&) {
    needProgram();
    bool ends = game::closeWindow(*game_);
    // Events raised by closing are delivered while game and runtime still exist; only then may the
    // program be torn down.
    deliver();
    if (ends) stopProgram();
  }

  void expectProgram(const Line& l) {
    if (l.w.size() != 2 || (l.w[1] != "running" && l.w[1] != "ended"))
      malformed("expected running or ended");
    std::string now = runtime_ ? "running" : "ended";
    if (now != l.w[1]) failed("the program " + l.w[1], now);
  }

  // Delivers after each frame, so the events of one frame act before the next. A request to end is
  // looked at only after the handler returns, so all N frames run first.
  void frame(const Line& l) {
    needProgram();
    for (int i = count(l.w); i > 0; --i) {
      runtime_->frame();
      deliver();
    }
  }

  // Like frame, but drives the runtime's timer; neither command advances the other or the clock.
  void tick(const Line& l) {
    needProgram();
    for (int i = count(l.w); i > 0; --i) {
      runtime_->timerTick();
      deliver();
    }
  }

  // Moves first, so the pointer is over the spot when it goes down. The press is delivered before
  // the release, so the game reacts to them as two separate steps. The point is worked out once
  // and kept, even if the press changes the screen.
  void click(const Line& l) {
    if (l.w.size() != 2) malformed("expected a button name");
    double x, y;
    pointAt(l.w, 1, x, y);
    runtime_->pointerMove(x, y);
    runtime_->pointerDown(x, y);
    deliver();
    runtime_->pointerUp(x, y);
    deliver();
  }

  // Leaves the button down after press, so press, move and release together make a drag.
  void pressOrMove(const Line& l) {
    double x, y;
    pointAt(l.w, 1, x, y);
    runtime_->pointerMove(x, y);
    if (l.name() == "press") runtime_->pointerDown(x, y);
    deliver();
  }

  // Lets go wherever the last move or press left the pointer.
  void release(const Line&) {
    needProgram();
    runtime_->pointerUp(runtime_->pointerX(), runtime_->pointerY());
    deliver();
  }

  void key(const Line& l) {
    static const std::map<std::string, rt::Key> keys = {
        {"escape", rt::Key::Escape}, {"left", rt::Key::Left}, {"right", rt::Key::Right},
        {"1", rt::Key::Digit1},      {"2", rt::Key::Digit2},  {"3", rt::Key::Digit3},
        {"4", rt::Key::Digit4},      {"5", rt::Key::Digit5},  {"m", rt::Key::M},
        {"minus", rt::Key::Minus},   {"plus", rt::Key::Plus},
    };
    // Checked before the lookup, since at() would throw something the read loop does not catch.
    if (l.w.size() != 2 || !keys.count(l.w[1])) malformed("expected a key name");
    needProgram();
    runtime_->keyPress(keys.at(l.w[1]));
    deliver();
  }

  // The player's settings as the platform keeps them (they outlive a quit and a start).
  void setting(const Line& l) {
    if (l.w.size() < 2) malformed("expected NAME=VALUE");
    for (std::size_t i = 1; i < l.w.size(); ++i) {
      auto eq = l.w[i].find('=');
      if (eq == std::string::npos || eq == 0) malformed("expected NAME=VALUE");
      // Writes straight into the platform's map, so it works before start too. The value may be
      // empty, the name may not.
      platform_->settings[l.w[i].substr(0, eq)] = l.w[i].substr(eq + 1);
    }
  }

  // A player who has not seen the guide or the hint yet (a run starts with both seen).
  void newPlayer(const Line& l) {
    if (l.w.size() != 1) malformed("new-player takes no words");
    game::forgetGuide(platform_->settings);
  }

  void expectSetting(const Line& l) {
    if (l.w.size() < 2) malformed("expected NAME=VALUE");
    for (std::size_t i = 1; i < l.w.size(); ++i) {
      auto eq = l.w[i].find('=');
      if (eq == std::string::npos || eq == 0) malformed("expected NAME=VALUE");
      std::string name = l.w[i].substr(0, eq);
      auto it = platform_->settings.find(name);
      // A setting that was never stored reads "(none)", which keeps it apart from one stored
      // empty; NAME=(none) therefore expects its absence.
      std::string got = it == platform_->settings.end() ? "(none)" : it->second;
      if (got != l.w[i].substr(eq + 1)) failed(l.w[i], name.append("=").append(got));
    }
  }

  // The level the game last gave the sound device (0 silent .. 1 full).
  void expectVolume(const Line& l) {
    double want;
    if (l.w.size() != 2 || !number(l.w[1], want)) malformed("expected a level");
    // Compared exactly, without tolerance, so the scenario must give the level in full.
    if (platform_->volume != want)
      failed("volume " + l.w[1], "volume " + sprout::numberText(platform_->volume));
  }

  void focus(const Line& l) {
    needProgram();
    runtime_->focus(l.name() == "foreground");
    deliver();
  }

  // Writes the fields from left to right while the program runs, past any game action that would
  // normally change them.
  void set(const Line& l) {
    if (l.w.size() < 2) malformed("expected FIELD=VALUE");
    for (std::size_t i = 1; i < l.w.size(); ++i) {
      auto eq = l.w[i].find('=');
      if (eq == std::string::npos) malformed("expected FIELD=VALUE");
      game::assign(needField(l.w[i].substr(0, eq)), l.w[i].substr(eq + 1));
    }
  }

  // Printing.

  void print(const Line& l) {
    // Needs a running program, as the values come from the live state; the file command shows what
    // was saved. The "> " sets such output apart from log lines.
    for (std::size_t i = 1; i < l.w.size(); ++i)
      out_ << "> " << l.w[i] << "=" << game::text(needField(l.w[i])) << "\n";
  }

  void view(const Line& l) {
    if (l.w.size() != 2) malformed("expected a view name");
    out_ << "> " << viewLine(l.w[1]) << "\n";
  }

  void screen(const Line&) { out_ << "> " << screenLine() << "\n"; }

  void file(const Line&) {
    std::string text;
    out_ << (readSave(text) ? "> file=" + text : std::string("> nofile")) << "\n";
  }

  // Expectations.

  void expect(const Line& l) {
    // Compares printed text, not numbers: a field holding 5 prints "5", so FIELD=5.0 fails. The
    // first mismatch ends the line.
    if (l.w.size() < 2) malformed("expected FIELD=TEXT");
    for (std::size_t i = 1; i < l.w.size(); ++i) {
      auto eq = l.w[i].find('=');
      if (eq == std::string::npos) malformed("expected FIELD=TEXT");
      std::string name = l.w[i].substr(0, eq), want = l.w[i].substr(eq + 1);
      std::string got = game::text(needField(name));
      if (got == want) continue;
      std::string wanted = std::string(name).append("=").append(want);
      failed(wanted, name.append("=").append(got));
    }
  }

  void expectView(const Line& l) {
    const auto& w = l.w;
    if (w.size() < 3) malformed("expected NAME KEY=VALUE ...");
    std::string got = viewLine(w[1]);
    std::map<std::string, std::string> have;
    // The name is cut off first, so that only the KEY=VALUE parts are read. Splitting at blanks
    // keeps just the first word of a field's text; expect-text compares it whole.
    for (auto& kv : words(got.substr(w[1].size()))) {
      auto eq = kv.find('=');
      if (eq != std::string::npos) have[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (std::size_t i = 2; i < w.size(); ++i) {
      auto eq = w[i].find('=');
      if (eq == std::string::npos) malformed("expected KEY=VALUE");
      auto it = have.find(w[i].substr(0, eq));
      // Asking a text field for its pose is a mistake in the scenario (status 2), unlike a wrong
      // value (status 1).
      if (it == have.end()) malformed("view " + w[1] + " has no " + w[i].substr(0, eq));
      if (it->second != w[i].substr(eq + 1)) failed(w[1] + " " + w[i], got);
    }
  }

  // A text field's text, the rest of the line as it stands (blanks and all; none for an empty
  // text).
  void expectText(const Line& l) {
    if (l.w.size() < 2) malformed("expected NAME [TEXT]");
    rt::View& v = needView(l.w[1]);
    if (v.kind() != rt::ViewKind::Field) malformed(l.w[1] + " is no text field");
    // Skips the name and one blank, so "expect-text title  hi" wants " hi". This counts on a
    // single blank between command and name.
    std::string want = l.rest.size() > l.w[1].size() ? l.rest.substr(l.w[1].size() + 1) : "";
    if (v.text() != want) failed(l.w[1] + " text \"" + want + "\"", "\"" + v.text() + "\"");
  }

  void expectScreen(const Line& l) {
    if (l.w.size() != 2) malformed("expected a label or a position");
    needProgram();
    double pos;
    // A number is compared with the position, anything else with the label.
    bool ok = number(l.w[1], pos) ? runtime_->position() == static_cast<int>(pos)
                                  : runtime_->label() == l.w[1];
    if (!ok) failed("screen " + l.w[1], screenLine());
  }

  // A missing file fails even when the wanted text is empty, and the message then says nofile.
  void expectFileText(const std::string& want) {
    std::string text;
    if (!readSave(text)) failed("file=" + want, "nofile");
    if (text != want) failed("file=" + want, "file=" + text);
  }

  void expectFile(const Line& l) { expectFileText(l.rest); }

  void expectFileWith(const Line& l) { expectFileText(saveTextOf(l)); }

  void expectNofile(const Line&) {
    std::string text;
    if (readSave(text)) failed("nofile", "file=" + text);
  }

  // Serves expect-log and expect-nolog; the name tells which of the two is meant.
  void expectLog(const Line& l) {
    if (l.rest.empty()) malformed("expected a debug line");
    checkLog(l.name() == "expect-log", l.rest);
  }

  // The save's success line: "書き込み完了" and the text written, given as savefile-with gives it.
  void expectLogSaved(const Line& l) {
    checkLog(l.name() == "expect-log-saved", "書き込み完了" + saveTextOf(l));
  }

  // A line matches only as a whole, not in part, and only if it was logged since the last command
  // that was no expectation.
  void checkLog(bool wanted, const std::string& line) {
    bool found = false;
    for (auto& logged : platform_->linesSinceMark()) found = found || logged == line;
    if (wanted && !found) failed("debug line '" + line + "'", "none");
    if (!wanted && found) failed("no debug line '" + line + "'", "one");
  }

  void expectPlay(const Line& l) {
    if (l.w.size() != 2) malformed("expected a sound file");
    bool found = false;
    std::string all;
    for (auto& p : platform_->playsSinceMark()) {
      found = found || p == l.w[1];
      // Collects every sound played, so that the message shows what was heard instead.
      all += (all.empty() ? "" : " ") + p;
    }
    if (!found) failed("play " + l.w[1], all.empty() ? "no sound" : "play " + all);
  }

  void expectNoplay(const Line&) {
    if (!platform_->playsSinceMark().empty())
      failed("no sound", "play " + platform_->playsSinceMark().front());
  }

  // Held by reference, so the options and the stream must outlive the Runner; run() below keeps it
  // within one call.
  const Options& opt_;
  std::ostream& out_;
  // Members are destroyed from the last to the first: game, runtime, platform and then art, each
  // before what it was built on.
  rt::Art art_;
  std::string storage_;
  bool tempStorage_ = false;
  int lineNo_ = 0;
  std::unique_ptr<platform::headless::HeadlessPlatform> platform_;
  std::unique_ptr<rt::Runtime> runtime_;
  std::unique_ptr<sprout::Game> game_;
};

}  // namespace

int run(const Options& options, std::ostream& out) {
  Runner r(options, out);
  return r.run();
}

std::string saveText(const std::vector<std::string>& assignments, std::string& text) {
  // Starts at word 0, as there is no command word in front here; a scenario line starts at 1.
  return saveTextWith(assignments, 0, text);
}

void listCommands(std::ostream& out) { Runner::listCommands(out); }

}  // namespace scenario
