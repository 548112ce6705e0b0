// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The lock that keeps a second copy of the game off a data folder: refused while another open
// holds it, in this process or another; free again however the holder ended, SIGKILL included;
// never passed on to a program started from the game; and, when the folder is unusable, an
// Unavailable that lets the game start rather than a refusal.
#include "platform/posix/instance_lock.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;
using State = InstanceLock::State;

const char* name(State s) {
  switch (s) {
    case State::Held:
      return "Held";
    case State::HeldByOther:
      return "HeldByOther";
    case State::Unavailable:
      return "Unavailable";
  }
  return "?";
}

// A child's answer: the state it got, as its exit status.
int exitCodeOf(State s) { return 10 + static_cast<int>(s); }

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/sprout-lock-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    ::chmod(root_.c_str(), 0755);  // the unprivileged child below must get through
    dir_ = root_ + "/sprout-academy";
    fs::create_directory(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(root_, ec);
  }

  // Runs what() in a child process and returns its exit status, or -1 when it did not exit.
  template <typename F>
  static int inChild(F what) {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(what());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  std::string root_, dir_;
};

TEST_F(InstanceLockTest, ASecondTakeInTheSameProcessIsRefusedUntilTheFirstIsGivenUp) {
  InstanceLock first = InstanceLock::take(dir_);
  ASSERT_EQ(first.state(), State::Held) << first.problem();
  EXPECT_TRUE(fs::is_regular_file(dir_ + "/" + InstanceLock::kFileName));

  EXPECT_EQ(InstanceLock::take(dir_).state(), State::HeldByOther);
  // Moved, the lock is still held, by its new owner only.
  InstanceLock moved = std::move(first);
  EXPECT_EQ(moved.state(), State::Held);
  EXPECT_EQ(InstanceLock::take(dir_).state(), State::HeldByOther);

  moved.release();
  InstanceLock again = InstanceLock::take(dir_);
  EXPECT_EQ(again.state(), State::Held) << again.problem();
}

TEST_F(InstanceLockTest, AHolderInAnotherProcessKeepsItUntilItEnds) {
  struct Case {
    const char* ending;
    bool killed;  // SIGKILL, else the holder is told to exit
  };
  const Case cases[] = {{"killed with SIGKILL", true}, {"exits on its own", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      InstanceLock lock = InstanceLock::take(dir_);
      char got = static_cast<char>(lock.state());
      if (::write(ready[1], &got, 1) != 1) ::_exit(2);
      char byte;
      while (::read(go[0], &byte, 1) < 0 && errno == EINTR) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char got = -1;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(static_cast<State>(got), State::Held);

    EXPECT_EQ(InstanceLock::take(dir_).state(), State::HeldByOther);

    if (c.killed) {
      ASSERT_EQ(::kill(holder, SIGKILL), 0);
    } else {
      ASSERT_EQ(::write(go[1], "x", 1), 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    ::close(go[1]);
    if (c.killed) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // The file stays behind; the lock on it went with the process.
    EXPECT_TRUE(fs::is_regular_file(dir_ + "/" + InstanceLock::kFileName));
    InstanceLock after = InstanceLock::take(dir_);
    EXPECT_EQ(after.state(), State::Held) << after.problem();
  }
}

TEST_F(InstanceLockTest, AProgramStartedByTheHolderDoesNotInheritIt) {
  InstanceLock lock = InstanceLock::take(dir_);
  ASSERT_EQ(lock.state(), State::Held) << lock.problem();
  // The write end of this pipe closes when the child's exec succeeds, so the end of the pipe
  // tells that the new program is running with whatever descriptors it kept.
  int execed[2];
  ASSERT_EQ(::pipe2(execed, O_CLOEXEC), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execlp("sleep", "sleep", "1000", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(execed[1]);
  char byte;
  ssize_t n;
  while ((n = ::read(execed[0], &byte, 1)) < 0 && errno == EINTR) {
  }
  ::close(execed[0]);
  EXPECT_EQ(n, 0);

  lock.release();
  InstanceLock next = InstanceLock::take(dir_);
  EXPECT_EQ(next.state(), State::Held) << "the started program holds the lock";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST_F(InstanceLockTest, AFolderThatCannotHoldTheLockIsUnavailableNotRefused) {
  std::ofstream(root_ + "/plain-file") << "x";
  struct Case {
    const char* what;
    std::string folder;
  };
  const Case cases[] = {
      {"no data folder", ""},
      {"the folder is missing", root_ + "/missing"},
      {"the folder is a file", root_ + "/plain-file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstanceLock lock = InstanceLock::take(c.folder);
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_FALSE(lock.problem().empty());
  }
  EXPECT_FALSE(fs::exists(root_ + "/missing"));
}

// A folder the player may read but not write (a read-only mount, a folder of another user): the
// lock file cannot be made there, but the folder itself is locked, and a lock file that is there
// through a read-only open, so two copies on such a folder still see each other. Run as a user that
// file permissions bind (as nobody when the tests run as root).
TEST_F(InstanceLockTest, AReadOnlyFolderIsLockedAsWell) {
  struct Case {
    const char* what;
    bool lockFileThere;
    bool gameHoldsIt;  // this process holds the lock while the child tries
    State expected;
  };
  const Case cases[] = {
      {"no lock file yet", false, false, State::Held},
      {"a lock file from an earlier start", true, false, State::Held},
      {"a lock file held by a running game", true, true, State::HeldByOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string lockFile = dir_ + "/" + InstanceLock::kFileName;
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove(lockFile);
    InstanceLock game;
    if (c.lockFileThere) {
      game = InstanceLock::take(dir_);
      ASSERT_EQ(game.state(), State::Held) << game.problem();
      ::chmod(lockFile.c_str(), 0444);
      if (!c.gameHoldsIt) game.release();
    }
    ::chmod(dir_.c_str(), 0555);

    int got = inChild([&] {
      if (::geteuid() == 0) {
        const uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
          return 3;
      }
      // Proof that the folder is read-only for this process.
      std::string probe = dir_ + "/probe";
      int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      if (fd >= 0) return 4;
      return exitCodeOf(InstanceLock::take(dir_).state());
    });
    ASSERT_NE(got, 3) << "cannot run as an unprivileged user";
    ASSERT_NE(got, 4) << "the folder can be written: the case is not set up";
    EXPECT_EQ(got, exitCodeOf(c.expected)) << "expected " << name(c.expected);
  }
}

}  // namespace
}  // namespace platform
