// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The desktop debug log: its lines kept in memory and written in blocks, yet every line in its
// file, whole and in order, after a flush, at the end, and from several threads at once.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_services.h"
#include "runtime/services.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

class DebugLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "sprout-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/log.txt";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string file() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string dir_, path_;
};

TEST_F(DebugLogTest, AFlushPutsEveryLineWrittenInTheFileInOrder) {
  EnvDebugLog log(path_.c_str());
  ASSERT_TRUE(log.enabled());
  rt::Log game(&log);
  // Every way a line is written: as a string, as a fixed text, as a label and a value's text,
  // and as two parts; empty ones too.
  struct Number {
    std::string text() const { return "42"; }
  };
  log.line("読み込み中");
  game("ループ２", Number{});
  game("タイムオーバー2");
  game(std::string("12"));
  log.lineOf("", "");
  log.lineOf("head ", "tail");
  log.flush();
  EXPECT_EQ(file(), "読み込み中\nループ２42\nタイムオーバー2\n12\n\nhead tail\n");
  // A second flush adds only what came since.
  log.line("again");
  log.flush();
  log.flush();
  EXPECT_EQ(file(), "読み込み中\nループ２42\nタイムオーバー2\n12\n\nhead tail\nagain\n");
}

TEST_F(DebugLogTest, NothingIsLostAtTheEndWithoutAFlush) {
  {
    std::ofstream(path_) << "an earlier run\n";
    EnvDebugLog log(path_.c_str());
    for (int i = 0; i < 1000; ++i) log.line("line " + std::to_string(i));
  }
  std::string want = "an earlier run\n";
  for (int i = 0; i < 1000; ++i) want += "line " + std::to_string(i) + "\n";
  EXPECT_EQ(file(), want);
}

TEST_F(DebugLogTest, ABlockWorthIsWrittenAsWholeLinesBeforeAnyFlush) {
  const std::string text(999, 'x');  // a line of 1000 bytes with its end
  const std::size_t lines = EnvDebugLog::kBlockBytes / 1000 * 3 + 7;
  std::string want;
  for (std::size_t i = 0; i < lines; ++i) want += text + "\n";
  {
    EnvDebugLog log(path_.c_str());
    for (std::size_t i = 0; i < lines; ++i) log.line(text);
    std::string early = file();
    // At least two blocks are out, each of whole lines, and the rest waits.
    EXPECT_GE(early.size(), 2 * EnvDebugLog::kBlockBytes);
    EXPECT_LT(early.size(), want.size());
    EXPECT_EQ(early.size() % 1000, 0u);
    EXPECT_EQ(early, want.substr(0, early.size()));
  }
  EXPECT_EQ(file(), want);
}

TEST_F(DebugLogTest, LinesFromSeveralThreadsStayWholeWhileFlushesRun) {
  constexpr int kWriters = 3, kLines = 60000;
  auto lineOf = [](int writer, int i) {
    return "writer " + std::to_string(writer) + " line " + std::to_string(i) +
           std::string(static_cast<std::size_t>(i % 50), '.');
  };
  {
    EnvDebugLog log(path_.c_str());
    std::atomic<int> done{0};
    std::vector<std::thread> writers;
    writers.reserve(kWriters);
    for (int w = 0; w < kWriters; ++w) {
      writers.emplace_back([&, w] {
        for (int i = 0; i < kLines; ++i) {
          std::string line = lineOf(w, i);
          // Both ways in: whole, and in two parts split inside the text.
          if (i % 2)
            log.line(line);
          else
            log.lineOf(std::string_view(line).substr(0, 7), std::string_view(line).substr(7));
        }
        ++done;
      });
    }
    // Flushes while the lines come, until every writer is through.
    while (done < kWriters) log.flush();
    for (std::thread& t : writers) t.join();
  }
  // Every line whole, and each writer's lines in the order it wrote them.
  std::istringstream in(file());
  std::vector<int> next(kWriters, 0);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    int writer = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "writer %d", &writer), 1) << line;
    ASSERT_TRUE(writer >= 0 && writer < kWriters) << line;
    ASSERT_EQ(line, lineOf(writer, next[writer])) << "after " << count << " lines";
    ++next[writer];
    ++count;
  }
  EXPECT_EQ(count, kWriters * kLines);
}

TEST_F(DebugLogTest, OffWithoutASettingAndNoFileIsMade) {
  for (const char* setting : {static_cast<const char*>(nullptr), ""}) {
    EnvDebugLog log(setting);
    EXPECT_FALSE(log.enabled());
    log.line("nothing");
    log.flush();
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace platform::sdl
