// The scenario runner: commands that drive the headless game and expectations that check it.
#include "scenario_runner.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"

namespace scenario {

namespace {

namespace fs = std::filesystem;

struct Failure {
  int status;
  std::string message;
};

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool number(const std::string& s, double& v) { return rt::parseNumber(s, v); }

class Runner {
 public:
  Runner(const Options& opt, std::ostream& out) : opt_(opt), out_(out) {}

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
    platform_ = std::make_unique<platform::headless::HeadlessPlatform>(
        opt_.assetDir + "/sounds", storage_, [this](const std::string& l) { out_ << l << "\n"; });
    std::string line;
    int status = 0;
    while (std::getline(in, line)) {
      ++lineNo_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::size_t first = line.find_first_not_of(" \t");
      if (first == std::string::npos || line[first] == '#') continue;
      try {
        command(line.substr(first));
      } catch (const Failure& f) {
        out_ << opt_.file << ":" << lineNo_ << ": " << f.message << "\n";
        status = f.status;
        break;
      }
    }
    stopProgram();
    if (tempStorage_) {
      std::error_code ec;
      fs::remove_all(storage_, ec);
    }
    return status;
  }

 private:
  [[noreturn]] void malformed(const std::string& why) { throw Failure{2, why}; }
  [[noreturn]] void failed(const std::string& expected, const std::string& got) {
    throw Failure{1, "expected " + expected + ", got " + got};
  }

  bool prepareStorage() {
    if (!opt_.storageDir.empty()) {
      storage_ = opt_.storageDir;
      std::error_code ec;
      fs::create_directories(storage_, ec);
      return true;
    }
    std::string tmpl = (fs::temp_directory_path() / "sprout-scenario-XXXXXX").string();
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

  std::string savePath() const { return storage_ + "/" + sprout::SaveFile::kFileName; }

  void deliver() {
    if (runtime_) runtime_->deliverEvents();
  }

  void needProgram() {
    if (!runtime_) malformed("the program is not running (use start)");
  }

  void stopProgram() {
    game_.reset();
    runtime_.reset();
    platform_->queue().deliverAll();  // nothing left over reaches a later run
  }

  rt::View& needView(const std::string& name) {
    needProgram();
    rt::View* v = runtime_->find(name);
    if (!v) malformed("unknown view " + name);
    return *v;
  }

  void pointAt(const std::vector<std::string>& w, std::size_t i, double& x, double& y) {
    if (w.size() == i + 1) {
      rt::Rect b = needView(w[i]).stageBox();
      x = b.x + b.w / 2;
      y = b.y + b.h / 2;
    } else if (w.size() == i + 2 && number(w[i], x) && number(w[i + 1], y)) {
    } else {
      malformed("expected NAME or X Y");
    }
  }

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

  bool readSave(std::string& text) {
    std::ifstream in(savePath(), std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
  }

  sprout::Value& needField(const std::string& name, sprout::FieldType* type = nullptr) {
    needProgram();
    sprout::Value* v = game_->state().field(name, type);
    if (!v) malformed("unknown field " + name);
    return *v;
  }

  int count(const std::vector<std::string>& w) {
    if (w.size() == 1) return 1;
    double n;
    if (w.size() != 2 || !number(w[1], n) || n < 0) malformed("expected a count");
    return static_cast<int>(n);
  }

  void command(const std::string& line) {
    std::vector<std::string> w = words(line);
    const std::string& c = w[0];
    std::string rest = line.size() > c.size() ? line.substr(c.size() + 1) : "";
    bool expectation = c.rfind("expect", 0) == 0;
    if (!expectation) platform_->mark();

    if (c == "clock" || c == "wait") {
      double ms;
      if (w.size() != 2 || !number(w[1], ms)) malformed("expected milliseconds");
      platform_->clockMs = c == "clock" ? ms : platform_->clockMs + ms;
    } else if (c == "random") {
      if (w.size() < 2) malformed("expected uniform reals");
      for (std::size_t i = 1; i < w.size(); ++i) {
        double u;
        if (!number(w[i], u) || u < 0 || u >= 1) malformed("a uniform real lies in [0, 1)");
        platform_->queueRandom(u);
      }
    } else if (c == "random-default") {
      double u;
      if (w.size() != 2 || !number(w[1], u) || u < 0 || u >= 1) malformed("expected U in [0, 1)");
      platform_->randomDefault = u;
    } else if (c == "savefile") {
      std::ofstream f(savePath(), std::ios::binary | std::ios::trunc);
      f << rest;
    } else if (c == "nosavefile") {
      std::error_code ec;
      fs::remove(savePath(), ec);
    } else if (c == "storage-fail") {
      if (w.size() != 2) malformed("expected read, write or none");
      if (w[1] == "read")
        platform_->failReads = true;
      else if (w[1] == "write")
        platform_->failWrites = true;
      else if (w[1] == "none")
        platform_->failReads = platform_->failWrites = false;
      else
        malformed("expected read, write or none");
    } else if (c == "start") {
      if (runtime_) malformed("the program is already running");
      runtime_ = std::make_unique<rt::Runtime>(art_, platform_->services());
      game_ = std::make_unique<sprout::Game>(*runtime_);
      game_->start();
      deliver();
    } else if (c == "quit") {
      needProgram();
      game_->quit();
      deliver();
      stopProgram();
    } else if (c == "frame") {
      needProgram();
      for (int i = count(w); i > 0; --i) {
        runtime_->frame();
        deliver();
      }
    } else if (c == "tick") {
      needProgram();
      for (int i = count(w); i > 0; --i) {
        runtime_->timerTick();
        deliver();
      }
    } else if (c == "click") {
      if (w.size() != 2) malformed("expected a button name");
      double x, y;
      pointAt(w, 1, x, y);
      runtime_->pointerMove(x, y);
      runtime_->pointerDown(x, y);
      deliver();
      runtime_->pointerUp(x, y);
      deliver();
    } else if (c == "press" || c == "move") {
      double x, y;
      pointAt(w, 1, x, y);
      runtime_->pointerMove(x, y);
      if (c == "press") runtime_->pointerDown(x, y);
      deliver();
    } else if (c == "release") {
      needProgram();
      runtime_->pointerUp(runtime_->pointerX(), runtime_->pointerY());
      deliver();
    } else if (c == "background" || c == "foreground") {
      needProgram();
      runtime_->focus(c == "foreground");
      deliver();
    } else if (c == "set") {
      if (w.size() < 2) malformed("expected FIELD=VALUE");
      for (std::size_t i = 1; i < w.size(); ++i) {
        auto eq = w[i].find('=');
        if (eq == std::string::npos) malformed("expected FIELD=VALUE");
        sprout::FieldType type;
        sprout::Value& v = needField(w[i].substr(0, eq), &type);
        std::string text = w[i].substr(eq + 1);
        v = type == sprout::FieldType::Real ? sprout::parseReal(text) : sprout::parseInt(text);
      }
    } else if (c == "print") {
      for (std::size_t i = 1; i < w.size(); ++i)
        out_ << "> " << w[i] << "=" << needField(w[i]).text() << "\n";
    } else if (c == "view") {
      if (w.size() != 2) malformed("expected a view name");
      out_ << "> " << viewLine(w[1]) << "\n";
    } else if (c == "screen") {
      out_ << "> " << screenLine() << "\n";
    } else if (c == "file") {
      std::string text;
      out_ << (readSave(text) ? "> file=" + text : std::string("> nofile")) << "\n";
    } else if (c == "expect") {
      if (w.size() < 2) malformed("expected FIELD=TEXT");
      for (std::size_t i = 1; i < w.size(); ++i) {
        auto eq = w[i].find('=');
        if (eq == std::string::npos) malformed("expected FIELD=TEXT");
        std::string name = w[i].substr(0, eq), want = w[i].substr(eq + 1);
        std::string got = needField(name).text();
        if (got != want) failed(name + "=" + want, name + "=" + got);
      }
    } else if (c == "expect-view") {
      if (w.size() < 3) malformed("expected NAME KEY=VALUE ...");
      std::string got = viewLine(w[1]);
      std::map<std::string, std::string> have;
      for (auto& kv : words(got.substr(w[1].size()))) {
        auto eq = kv.find('=');
        if (eq != std::string::npos) have[kv.substr(0, eq)] = kv.substr(eq + 1);
      }
      for (std::size_t i = 2; i < w.size(); ++i) {
        auto eq = w[i].find('=');
        if (eq == std::string::npos) malformed("expected KEY=VALUE");
        auto it = have.find(w[i].substr(0, eq));
        if (it == have.end()) malformed("view " + w[1] + " has no " + w[i].substr(0, eq));
        if (it->second != w[i].substr(eq + 1)) failed(w[1] + " " + w[i], got);
      }
    } else if (c == "expect-screen") {
      if (w.size() != 2) malformed("expected a label or a position");
      needProgram();
      double pos;
      bool ok = number(w[1], pos) ? runtime_->position() == static_cast<int>(pos)
                                  : runtime_->label() == w[1];
      if (!ok) failed("screen " + w[1], screenLine());
    } else if (c == "expect-file") {
      std::string text;
      if (!readSave(text)) failed("file=" + rest, "nofile");
      if (text != rest) failed("file=" + rest, "file=" + text);
    } else if (c == "expect-nofile") {
      std::string text;
      if (readSave(text)) failed("nofile", "file=" + text);
    } else if (c == "expect-log" || c == "expect-nolog") {
      if (rest.empty()) malformed("expected a debug line");
      bool found = false;
      for (auto& l : platform_->linesSinceMark()) found = found || l == rest;
      if (c == "expect-log" && !found) failed("debug line '" + rest + "'", "none");
      if (c == "expect-nolog" && found) failed("no debug line '" + rest + "'", "one");
    } else if (c == "expect-play") {
      if (w.size() != 2) malformed("expected a sound file");
      bool found = false;
      std::string all;
      for (auto& p : platform_->playsSinceMark()) {
        found = found || p == w[1];
        all += (all.empty() ? "" : " ") + p;
      }
      if (!found) failed("play " + w[1], all.empty() ? "no sound" : "play " + all);
    } else if (c == "expect-noplay") {
      if (!platform_->playsSinceMark().empty())
        failed("no sound", "play " + platform_->playsSinceMark().front());
    } else {
      malformed("unknown command " + c);
    }
  }

  const Options& opt_;
  std::ostream& out_;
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

}  // namespace scenario
