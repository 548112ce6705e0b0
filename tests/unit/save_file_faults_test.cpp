// The save file under storage faults: every step of the file replacement failing on its own, a
// full disk that takes half the bytes, and a file on disk that cannot be decoded.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "platform/headless/headless_platform.h"
#include "platform/posix/posix_files.h"
#include "runtime/art.h"
#include "runtime/runtime.h"
#include "state/game_state.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaved = "書き込み完了";
constexpr const char* kFailed = "書き込み失敗";

enum class Step { Open, Write, PartialWrite, Sync, Close, Rename, SyncDirectory };

// Real files, with one chosen step failing every time it is reached until the fault is cleared.
class FaultyFiles : public platform::PosixFiles {
 public:
  std::optional<Step> fault;
  int hits = 0;  // how often the fault struck

  int openForWrite(const std::string& path) override {
    if (strikes(Step::Open)) return -1;
    return PosixFiles::openForWrite(path);
  }
  bool write(int fd, const std::string& bytes) override {
    if (strikes(Step::Write)) return false;
    if (strikes(Step::PartialWrite)) {
      // A full disk: the first half lands, then the write fails.
      PosixFiles::write(fd, bytes.substr(0, bytes.size() / 2));
      return false;
    }
    return PosixFiles::write(fd, bytes);
  }
  bool sync(int fd) override { return !strikes(Step::Sync) && PosixFiles::sync(fd); }
  bool close(int fd) override {
    bool closed = PosixFiles::close(fd);  // a failing close still releases the descriptor
    return !strikes(Step::Close) && closed;
  }
  bool rename(const std::string& from, const std::string& to) override {
    return !strikes(Step::Rename) && PosixFiles::rename(from, to);
  }
  bool syncDirectory(const std::string& dir) override {
    return !strikes(Step::SyncDirectory) && PosixFiles::syncDirectory(dir);
  }

 private:
  bool strikes(Step s) {
    if (fault != s) return false;
    ++hits;
    return true;
  }
};

std::string makeTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "sprout-save-faults-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return "";
  return buf.data();
}

// A save file in a fresh directory, on the headless platform with the faulty files underneath.
struct Harness {
  std::string dir = makeTempDir();
  platform::headless::HeadlessPlatform platform{"/nonexistent", dir};
  FaultyFiles files;
  rt::Art art;
  std::unique_ptr<rt::Runtime> runtime;
  GameState s;
  std::unique_ptr<SaveFile> save;

  Harness() {
    rt::Services services = platform.services();
    services.files = &files;
    runtime = std::make_unique<rt::Runtime>(art, services);
    s.setDefaults();
    save = std::make_unique<SaveFile>(*runtime, s);
    save->locate();
  }
  ~Harness() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }

  // The start-up read, with its completion delivered.
  void start() {
    save->startupRead();
    runtime->deliverEvents();
  }
  void read() {
    save->readData();
    runtime->deliverEvents();
  }

  std::string path() const { return dir + "/" + SaveFile::kFileName; }
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string fileText() const { return contents(path()); }
  void writeFile(const std::string& text) const {
    std::ofstream out(path(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Debug lines since the last mark that start with a prefix.
  std::vector<std::string> lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& l : platform.linesSinceMark())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

// Two distinct stages of progress.
void earlyProgress(GameState& s) {
  s.point = 120;
  s.k[1] = 3;
  s.seito[3] = 1;
  s.hun = 1767227400000.0;
  s.timeset = 1;
}

void laterProgress(GameState& s) {
  s.point = 4567;
  s.k[2] = 7;
  s.k[27] = 12;
  s.seito[7] = 1;
  s.seito[12] = 1;
  s.kyoukankounyuu[2] = 1;
  s.hun = 1767229200000.0;
}

std::string stepName(Step s) {
  switch (s) {
    case Step::Open:
      return "Open";
    case Step::Write:
      return "Write";
    case Step::PartialWrite:
      return "PartialWrite";
    case Step::Sync:
      return "Sync";
    case Step::Close:
      return "Close";
    case Step::Rename:
      return "Rename";
    case Step::SyncDirectory:
      return "SyncDirectory";
  }
  return "Unknown";
}

struct FaultCase {
  Step step;
  const char* failedStep;  // as named in the debug line
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << stepName(c.step); }

class SaveFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveFault, FailedSaveKeepsTheOldFileAndTheGameGoesOn) {
  const FaultCase& c = GetParam();
  Harness h;
  ASSERT_FALSE(h.dir.empty());
  h.start();
  earlyProgress(h.s);
  h.save->saveData();
  const std::string old = h.fileText();
  ASSERT_EQ(old, encodeSave(h.s));
  ASSERT_NE(old.find("&point=120&"), std::string::npos);

  // Progress moves on; the next save fails at the chosen step.
  laterProgress(h.s);
  h.files.fault = c.step;
  h.platform.mark();
  h.save->saveData();
  EXPECT_GE(h.files.hits, 1) << "the fault was never reached";

  EXPECT_EQ(h.fileText(), old) << "the old file must stay whole";
  EXPECT_EQ(h.entries(), std::vector<std::string>{"userdata.txt"}) << "no temporary file is left";
  EXPECT_EQ(h.lines(kFailed), std::vector<std::string>{std::string(kFailed) + " " + c.failedStep});
  EXPECT_TRUE(h.lines(kSaved).empty());

  // A read now finds older progress than memory: memory stays, the time away is still replayed.
  h.files.fault.reset();
  h.s.haneiflg = 0;
  h.platform.mark();
  h.read();
  ASSERT_EQ(h.lines("読み取り完了").size(), 1u) << "the read did not complete";
  EXPECT_EQ(h.s.point.text(), "4567");
  EXPECT_EQ(h.s.k[2].text(), "7");
  EXPECT_EQ(h.s.seito[12].text(), "1");
  EXPECT_EQ(h.s.haneiflg.text(), "1");

  // With the fault gone the next save goes through and holds the new progress.
  h.platform.mark();
  h.save->saveData();
  const std::string now = h.fileText();
  EXPECT_EQ(now, encodeSave(h.s));
  EXPECT_NE(now.find("&point=4567&"), std::string::npos);
  EXPECT_NE(now.find("k2=7&"), std::string::npos);
  EXPECT_EQ(h.lines(kSaved), std::vector<std::string>{std::string(kSaved) + now});
  EXPECT_TRUE(h.lines(kFailed).empty());
  EXPECT_EQ(h.entries(), std::vector<std::string>{"userdata.txt"});

  // Once saved, reads apply the file again.
  h.s.point = 1;
  h.s.k[2] = 0;
  h.s.haneiflg = 0;
  h.read();
  EXPECT_EQ(h.s.point.text(), "4567");
  EXPECT_EQ(h.s.k[2].text(), "7");
  EXPECT_EQ(h.s.haneiflg.text(), "1");
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, SaveFault,
    ::testing::Values(FaultCase{Step::Open, "open"}, FaultCase{Step::Write, "write"},
                      FaultCase{Step::PartialWrite, "write"}, FaultCase{Step::Sync, "sync"},
                      FaultCase{Step::Close, "close"}, FaultCase{Step::Rename, "rename"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return stepName(info.param.step); });

TEST(SaveFaultDirectoryFlush, FailedDirectoryFlushStillCountsAsSaved) {
  Harness h;
  h.start();
  earlyProgress(h.s);
  h.files.fault = Step::SyncDirectory;
  h.platform.mark();
  h.save->saveData();
  EXPECT_GE(h.files.hits, 1);
  const std::string now = h.fileText();
  EXPECT_EQ(now, encodeSave(h.s));
  EXPECT_EQ(h.lines("書き込み警告"),
            std::vector<std::string>{"書き込み警告 directory flush failed"});
  EXPECT_EQ(h.lines(kSaved), std::vector<std::string>{std::string(kSaved) + now});
  EXPECT_TRUE(h.lines(kFailed).empty());

  // The save counted: a read applies the file.
  h.files.fault.reset();
  h.s.point = 9;
  h.read();
  EXPECT_EQ(h.s.point.text(), "120");
}

struct UnreadableCase {
  const char* name;
  std::string text;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFile, IsKeptAsideBeforeTheNextSave) {
  const std::string junk = GetParam().text;
  Harness h;
  h.writeFile(junk);
  h.start();
  // Nothing was taken from the file.
  EXPECT_EQ(h.s.point.text(), "0");
  EXPECT_EQ(h.s.haneiflg.text(), "0");

  earlyProgress(h.s);
  h.platform.mark();
  h.save->saveData();
  const std::string now = h.fileText();
  EXPECT_EQ(now, encodeSave(h.s));
  EXPECT_EQ(h.lines(kSaved), std::vector<std::string>{std::string(kSaved) + now});
  const std::string aside =
      std::string("userdata.txt.unreadable-") + numberText(h.platform.clockMs);
  ASSERT_EQ(h.entries(), (std::vector<std::string>{"userdata.txt", aside}));
  EXPECT_EQ(Harness::contents(h.dir + "/" + aside), junk);

  // Kept once: the next save just replaces the good file.
  laterProgress(h.s);
  h.platform.clockMs += 60000;
  h.save->saveData();
  EXPECT_EQ(h.fileText(), encodeSave(h.s));
  EXPECT_EQ(h.entries(), (std::vector<std::string>{"userdata.txt", aside}));
  EXPECT_EQ(Harness::contents(h.dir + "/" + aside), junk);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, UnreadableFile,
    ::testing::Values(UnreadableCase{"NoEqualsSign", "this is not a save file"},
                      UnreadableCase{"LastPairCut", "k1=5&k2=0&point"}, UnreadableCase{"Empty", ""},
                      UnreadableCase{"BinaryBytes", std::string("\x00\x01\xff&\xfe", 5)}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST(UnreadableFileKeepAside, FailedKeepAsideLeavesTheFileForTheNextSave) {
  const std::string junk = "no pairs here";
  Harness h;
  h.writeFile(junk);
  h.start();
  earlyProgress(h.s);
  h.files.fault = Step::Rename;
  h.platform.mark();
  h.save->saveData();
  EXPECT_GE(h.files.hits, 1);
  EXPECT_EQ(h.lines(kFailed), std::vector<std::string>{std::string(kFailed) + " keep-aside"});
  EXPECT_TRUE(h.lines(kSaved).empty());
  EXPECT_EQ(h.entries(), std::vector<std::string>{"userdata.txt"});
  EXPECT_EQ(h.fileText(), junk);

  h.files.fault.reset();
  h.save->saveData();
  const std::string aside =
      std::string("userdata.txt.unreadable-") + numberText(h.platform.clockMs);
  ASSERT_EQ(h.entries(), (std::vector<std::string>{"userdata.txt", aside}));
  EXPECT_EQ(Harness::contents(h.dir + "/" + aside), junk);
  EXPECT_EQ(h.fileText(), encodeSave(h.s));
  EXPECT_NE(h.fileText().find("&point=120&"), std::string::npos);
}

}  // namespace
}  // namespace sprout
