// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The settings file: what a start reads from it (nothing from a missing, unreadable or foreign
// file, odd lines skipped), how a change replaces it as a whole, where it lives; and the window's
// settings read from it and placed on the displays there are.
#include "platform/posix/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/window_settings.h"
#include "save_file_harness.h"

namespace platform {
namespace {

using sprout::testing::contents;
using sprout::testing::entriesOf;
using sprout::testing::makeTempDir;
using sprout::testing::RemoveAfterwards;
using sprout::testing::writeText;
namespace fs = std::filesystem;

// A fresh folder with the settings file's path in it.
struct Folder {
  // Members are initialised in the order they stand here, and each one below uses an earlier one,
  // so root has to come first. canonical() resolves links on the way to the temporary folder, so
  // paths built from root name the real place.
  std::string root = fs::canonical(makeTempDir("sprout-settings-XXXXXX")).string();
  RemoveAfterwards removed{root};
  // Only the name is made here. The folder itself appears with write(), so a test that never calls
  // it starts with neither folder nor file.
  std::string dir = root + "/sprout-academy";
  std::string path = dir + "/settings.txt";

  void write(const std::string& text) {
    // create_directories does nothing when the folder is already there, so a test may write more
    // than once or make the folder itself beforehand.
    fs::create_directories(dir);
    writeText(path, text);
  }
};

// --- Reading ---

struct ReadCase {
  const char* name;
  std::string text;
  std::map<std::string, std::string> want;  // every name asked for, "" for none
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct instead of the case's name.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, GivesTheValuesOfItsLines) {
  const ReadCase& c = GetParam();
  Folder f;
  // The text has to be in place before the next line, because SettingsFile reads its file while it
  // is constructed; a later write from outside is not what this test looks at.
  f.write(c.text);
  SettingsFile settings(f.path);
  // get() answers "" both for a name without a line and for one with an empty value, so a "" in
  // want cannot tell the two apart.
  for (const auto& [name, value] : c.want) EXPECT_EQ(settings.get(name), value) << name;
}

// A line is split at its first equals sign: "url=a=b==c" gives url the value "a=b==c", and no name
// "url=a" exists. One carriage return before the newline is dropped, other blanks stay part of
// name and value. BinaryJunk passes its length, 6, because the text would otherwise end at its
// leading zero byte. TooBig holds 4 + 71680 + 1 = 71685 bytes and starts with a good line, so the
// "" for a shows that the file is refused as a whole and not cut off.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsRead,
    ::testing::Values(
        ReadCase{"Plain", "a=1\nb=two words\n", {{"a", "1"}, {"b", "two words"}, {"c", ""}}},
        ReadCase{"NoNewlineAtTheEnd", "a=1", {{"a", "1"}}},
        ReadCase{"CarriageReturns", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        ReadCase{"EqualsInTheValue", "url=a=b==c\n", {{"url", "a=b==c"}, {"url=a", ""}}},
        ReadCase{"EmptyValue", "a=\nb=2\n", {{"a", ""}, {"b", "2"}}},
        ReadCase{"LastOfTwoWins", "a=1\na=2\n", {{"a", "2"}}},
        ReadCase{"OddLinesSkipped",
                 "no equals sign\n=nameless\n#a=commented\n\n   \nb=2\n",
                 {{"no equals sign", ""}, {"", ""}, {"#a", ""}, {"a", ""}, {"b", "2"}}},
        ReadCase{"SpacesKept", " a = 1 \n", {{" a ", " 1 "}, {"a", ""}}},
        ReadCase{"BinaryJunk", std::string("\0\xff\x01=\x02\n", 6) + "b=2\n", {{"b", "2"}}},
        // More than a settings file of this game ever holds: not ours, nothing read.
        ReadCase{"TooBig", "a=1\n" + std::string(std::size_t{70} * 1024, 'x') + "\n", {{"a", ""}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A missing or unreadable file gives no values and no error; a first change writes a new file
// (making the folders on the way) or, where the path is taken by a folder, keeps the value for
// this run.
TEST(SettingsFile, MissingFileGivesNothingAndTheFirstChangeMakesIt) {
  Folder f;
  // Three folders are missing above the file, so making just the last one would not be enough.
  const std::string deep = f.root + "/not/yet/there/settings.txt";
  SettingsFile settings(deep);
  EXPECT_EQ(settings.get("a"), "");
  settings.set("a", "1");
  EXPECT_TRUE(settings.lastWriteOk());
  EXPECT_EQ(contents(deep), "a=1\n");
}

TEST(SettingsFile, PathTakenByAFolderGivesNothingAndKeepsChangesForThisRun) {
  Folder f;
  fs::create_directories(f.path);  // opens, but cannot be read
  SettingsFile settings(f.path);
  EXPECT_EQ(settings.get("a"), "");
  settings.set("a", "1");
  EXPECT_FALSE(settings.lastWriteOk());
  // The value outlives the failed write: set() changes what get() answers whether or not the file
  // could be replaced, and lastWriteOk() is the way to learn of the failure.
  EXPECT_EQ(settings.get("a"), "1");
  EXPECT_TRUE(fs::is_directory(f.path));
  // The one entry is the folder that took the file's name. A write that gave up halfway would show
  // here as a second entry.
  EXPECT_EQ(entriesOf(f.dir), std::vector<std::string>{"settings.txt"}) << "no temporary file left";
}

TEST(SettingsFile, EmptyPathKeepsChangesForThisRunOnly) {
  SettingsFile settings("");
  settings.set("a", "1");
  EXPECT_EQ(settings.get("a"), "1");
  // With no file to write to, a change counts as a failed write, though the value is held.
  EXPECT_FALSE(settings.lastWriteOk());
}

// Runs fn in a child process that cannot read or write what only the owner may (root is made
// another user there); returns fn's result, or nullopt when the child could not be run.
std::optional<int> asOtherUser(const std::function<int()>& fn) {
  // The child works on a copy of the memory. What fn changes through its captures is lost to the
  // parent, and so is a failed EXPECT inside it, which is why fn has to report by its result
  // alone. That travels as an exit status, so it must fit in 0 to 255.
  pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    // The group goes first: once setuid has given up root, setgid would be refused. A process that
    // is not root stays as it is, since permission bits bind it already. 100 is kept for a failed
    // switch, so fn must not return it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    // _exit and not exit: the child must not run the test program's exit handlers or flush output
    // buffers it shares as copies with the parent, which would print their text twice.
    _exit(fn());
  }
  int status = 0;
  // A child ended by a signal has no exit status to give, so a crash in fn also comes back as
  // nullopt.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

TEST(SettingsFile, FileWithoutReadPermissionGivesNothing) {
  Folder f;
  f.write("a=1\n");
  // The other user must be able to pass through the folder above. If that were barred, the file
  // would look missing and the test would pass without its own permissions ever being tried.
  ASSERT_EQ(chmod(f.root.c_str(), 0755), 0);
  // Write permission for the owner and nothing else, so the read is refused to the owner too when
  // the tests do not run as root.
  ASSERT_EQ(chmod(f.path.c_str(), 0200), 0);
  // The settings object is made inside the child, because the file is read in its constructor and
  // has to be read as the other user.
  std::optional<int> seen = asOtherUser([&] {
    SettingsFile settings(f.path);
    return settings.get("a").empty() ? 0 : 1;
  });
  // These two checks stop the test: the result may be looked into only if there is one, and 100
  // says nothing about reading.
  ASSERT_TRUE(seen.has_value());
  ASSERT_NE(*seen, 100) << "cannot become another user";
  EXPECT_EQ(*seen, 0) << "read a file it may not read";
}

// --- Writing ---

TEST(SettingsFile, WrittenValuesAreThoseOfAFreshRead) {
  Folder f;
  // The names and values cover what the line format has to carry unharmed: equals signs in a
  // value, blanks at both ends, nothing at all, and text outside ASCII.
  const std::map<std::string, std::string> values{
      {"a", "1"}, {"url", "x=y=z"}, {"empty", ""}, {"spaced", " two words "}, {"日本", "語"}};
  {
    SettingsFile settings(f.path);
    for (const auto& [name, value] : values) settings.set(name, value);
    settings.set("a", "2");  // a change of one keeps the rest
    EXPECT_TRUE(settings.lastWriteOk());
  }
  // A second object knows only what is in the file, so values held just in the first one's memory
  // would be missing here.
  SettingsFile again(f.path);
  for (const auto& [name, value] : values)
    EXPECT_EQ(again.get(name), name == "a" ? "2" : value) << name;
}

TEST(SettingsFile, KeepsTheLinesOfOthersItDoesNotKnow) {
  Folder f;
  f.write("other=kept\nodd line\n");
  SettingsFile settings(f.path);
  settings.set("a", "1");
  // The file is written anew from the names and values that were read, sorted by name: a comes
  // before other though it was added later. "odd line" has no equals sign, was skipped when
  // reading, and so is gone after the first change.
  EXPECT_EQ(contents(f.path), "a=1\nother=kept\n");
}

struct RefusedCase {
  const char* name;
  std::string key, value;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class SettingsRefused : public ::testing::TestWithParam<RefusedCase> {};

// What no line could hold back is never kept: not now, not in the file.
TEST_P(SettingsRefused, IsNotKept) {
  const RefusedCase& c = GetParam();
  Folder f;
  f.write("a=1\n");
  SettingsFile settings(f.path);
  // Both forms of set(), the single value and the group, have to refuse the pair; a check in just
  // one of them would let the other write it.
  settings.set(c.key, c.value);
  settings.set({{c.key, c.value}});
  EXPECT_EQ(settings.get(c.key), "");
  EXPECT_EQ(contents(f.path), "a=1\n");
  // A fresh read proves that the old line can still be taken from the file, not just that its
  // bytes look the same.
  EXPECT_EQ(SettingsFile(f.path).get("a"), "1");
}

// Each pair would come back changed if it were written. "a=b" with 1 makes the line "a=b=1", read
// as a with the value "b=1". "1\nc=2" for b makes two lines and brings in a name c. "a\nb" leaves
// an odd line and sets b. "1\r" loses its carriage return, and a line with an empty name is
// skipped.
INSTANTIATE_TEST_SUITE_P(Names, SettingsRefused,
                         ::testing::Values(RefusedCase{"EmptyName", "", "1"},
                                           RefusedCase{"EqualsInName", "a=b", "1"},
                                           RefusedCase{"NewlineInName", "a\nb", "1"},
                                           RefusedCase{"NewlineInValue", "b", "1\nc=2"},
                                           RefusedCase{"CarriageReturnInValue", "b", "1\r"}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                           return info.param.name;
                         });

// A value that is already kept writes nothing: a file removed meanwhile stays away.
TEST(SettingsFile, UnchangedValuesWriteNothing) {
  Folder f;
  SettingsFile settings(f.path);
  settings.set({{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(contents(f.path), "a=1\nb=2\n");
  // With the file gone, any write shows at once, since it would bring the file back. Comparing
  // contents could not tell a needless write of the same text from none.
  fs::remove(f.path);
  settings.set("a", "1");
  settings.set({{"a", "1"}, {"b", "2"}});
  EXPECT_FALSE(fs::exists(f.path));
  // One differing value in the group is enough for a write, and that write holds the unchanged a
  // as well, taken from memory because no file is left to read.
  settings.set({{"a", "1"}, {"b", "3"}});
  EXPECT_EQ(contents(f.path), "a=1\nb=3\n");
}

// A change replaces the file as a whole: a reader that opened the old one still reads all of
// it, the new one is complete, and no temporary file is left beside it.
TEST(SettingsFile, ChangeReplacesTheWholeFile) {
  Folder f;
  f.write("a=1\nb=2\n");
  SettingsFile settings(f.path);
  // Opened before the changes and read after them. An open file on POSIX stays readable when
  // another is renamed onto its path, while one rewritten in place would show this reader the new
  // text or a part of it.
  std::ifstream before(f.path, std::ios::binary);
  // The values run from 0 to 19 and each differs from the one before, beginning with the 1 in the
  // file, so all twenty calls cause a write.
  for (int i = 0; i < 20; ++i) settings.set("a", std::to_string(i));
  std::stringstream old;
  old << before.rdbuf();
  EXPECT_EQ(old.str(), "a=1\nb=2\n");
  EXPECT_EQ(contents(f.path), "a=19\nb=2\n");
  EXPECT_EQ(entriesOf(f.dir), std::vector<std::string>{"settings.txt"});
}

// In a folder that cannot be written the old file stays as it was, and no temporary file is left.
TEST(SettingsFile, FailedWriteKeepsTheOldFile) {
  Folder f;
  f.write("a=1\n");
  ASSERT_EQ(chmod(f.root.c_str(), 0755), 0);
  // Without write permission on the folder no new file can be made in it or renamed there, however
  // the old file's own permissions stand.
  ASSERT_EQ(chmod(f.dir.c_str(), 0555), 0);
  std::optional<int> seen = asOtherUser([&] {
    SettingsFile settings(f.path);
    settings.set("a", "2");
    // 0: the write failed, the value is kept for the run.
    return !settings.lastWriteOk() && settings.get("a") == "2" ? 0 : 1;
  });
  // Given back before the checks, since an ASSERT may leave the test early and the entries of a
  // folder without write permission cannot be removed by an ordinary user.
  chmod(f.dir.c_str(), 0755);
  ASSERT_TRUE(seen.has_value());
  ASSERT_NE(*seen, 100) << "cannot become another user";
  EXPECT_EQ(*seen, 0) << "the write did not fail as it should";
  EXPECT_EQ(contents(f.path), "a=1\n");
  EXPECT_EQ(entriesOf(f.dir), std::vector<std::string>{"settings.txt"});
}

// A file that cannot be read (here one far too large to be settings, which root cannot read past
// either) is never written over: the first write keeps it aside beside itself, with a line each.
TEST(SettingsFile, UnreadableFileIsKeptAsideBeforeTheFirstWrite) {
  Folder f;
  // 102400 bytes in a single line without an equals sign.
  const std::string junk(std::size_t{100} * 1024, 'x');
  f.write(junk);
  struct Lines : rt::DebugLog {
    std::vector<std::string> lines;
    bool enabled() const override { return true; }
    void line(const std::string& text) override { lines.push_back(text); }
  } log;
  // The log is declared before the settings that are given a pointer to it, so it is destroyed
  // after them.
  SettingsFile settings(f.path, &log);
  // One line is there before any get() or set(): the constructor has tried the file and reported
  // it.
  ASSERT_EQ(log.lines.size(), 1u);
  // rfind with start 0 can match at the beginning only, so this asks whether the line starts with
  // the warning text.
  EXPECT_EQ(log.lines[0].rfind(SettingsFile::kWarning, 0), 0u) << log.lines[0];
  EXPECT_EQ(settings.get("a"), "");
  settings.set("a", "1");
  EXPECT_TRUE(settings.lastWriteOk());
  EXPECT_EQ(contents(f.path), "a=1\n");
  std::vector<std::string> names = entriesOf(f.dir);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "settings.txt");
  // Only the start of the name is fixed. The rest is taken as found, and the log line below must
  // name the same file.
  EXPECT_EQ(names[1].rfind("settings.txt.unreadable-", 0), 0u) << names[1];
  EXPECT_EQ(contents(f.dir + "/" + names[1]), junk);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[1],
            std::string(SettingsFile::kWarning) + "the unreadable file was kept as " + names[1]);
}

// A settings file that is a link stays one: its target is read and replaced.
TEST(SettingsFile, ALinkStaysALink) {
  Folder f;
  fs::create_directories(f.dir);
  fs::create_directories(f.root + "/dotfiles");
  writeText(f.root + "/dotfiles/sprout.txt", "a=1\n");
  // A relative link counts from the folder it lies in: "../dotfiles" from sprout-academy leads to
  // the dotfiles folder under root.
  fs::create_symlink("../dotfiles/sprout.txt", f.path);
  SettingsFile settings(f.path);
  EXPECT_EQ(settings.get("a"), "1");
  settings.set("b", "2");
  EXPECT_TRUE(settings.lastWriteOk());
  // symlink_status looks at the link itself, where status would follow it. Had the new file been
  // renamed onto f.path, the link would now be a plain file and its target would still hold only
  // "a=1".
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(f.path)));
  EXPECT_EQ(contents(f.root + "/dotfiles/sprout.txt"), "a=1\nb=2\n");
  // The folder of the target must be free of temporary files too, as that is where the file is
  // replaced.
  EXPECT_EQ(entriesOf(f.root + "/dotfiles"), std::vector<std::string>{"sprout.txt"});
}

// --- Where it lives ---

// Sets (or with nullopt unsets) an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string, because setenv and unsetenv may make the pointer from
    // getenv invalid.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // A variable that was unset before is unset again and not left empty, a difference code reading
  // the environment can see.
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would put the old value back a second time, perhaps after someone else had set the
  // variable.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Just the pointer is kept, so the name has to live as long as the object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct DirectoryCase {
  const char* name;
  // nullopt stands for an unset variable and "" for one that is set but empty. Both occur in the
  // cases and must lead to the same folder.
  std::optional<std::string> xdg, home;
  std::string want;
};

void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }

class ConfigDirectory : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(ConfigDirectory, IsAbsoluteOrNone) {
  const DirectoryCase& c = GetParam();
  // Both objects live to the end of the test, so the call below sees the case's environment
  // whatever the machine has set.
  EnvVar xdg("XDG_CONFIG_HOME", c.xdg);
  EnvVar home("HOME", c.home);
  EXPECT_EQ(configDirectory(), c.want);
}

// XDG_CONFIG_HOME counts only when it starts with a slash; otherwise the folder is .config under
// HOME, and HOME has to be absolute as well. So "conf" with "/h" gives
// "/h/.config/sprout-academy", while an empty first value with the relative home "h" gives "" and
// no folder relative to wherever the program was started.
INSTANTIATE_TEST_SUITE_P(
    Environment, ConfigDirectory,
    ::testing::Values(DirectoryCase{"Absolute", "/x/conf", "/h", "/x/conf/sprout-academy"},
                      DirectoryCase{"Relative", "conf", "/h", "/h/.config/sprout-academy"},
                      DirectoryCase{"DotRelative", "./conf", "/h", "/h/.config/sprout-academy"},
                      DirectoryCase{"Empty", "", "/h", "/h/.config/sprout-academy"},
                      DirectoryCase{"Unset", std::nullopt, "/h", "/h/.config/sprout-academy"},
                      DirectoryCase{"AbsoluteWithoutHome", "/x/conf", std::nullopt,
                                    "/x/conf/sprout-academy"},
                      DirectoryCase{"NoHome", std::nullopt, std::nullopt, ""},
                      DirectoryCase{"RelativeHome", "", "h", ""}),
    [](const ::testing::TestParamInfo<DirectoryCase>& info) { return info.param.name; });

// --- The window's settings ---

class MapSettings : public rt::Settings {
 public:
  explicit MapSettings(std::map<std::string, std::string> values) : values_(std::move(values)) {}
  std::string get(const std::string& name) const override {
    auto it = values_.find(name);
    // An unknown name gives "", as with SettingsFile, so the reader under test meets the same
    // answers without a file.
    return it == values_.end() ? "" : it->second;
  }
  void set(const std::string& name, const std::string& value) override { values_[name] = value; }

 private:
  std::map<std::string, std::string> values_;
};

class LinesLog : public rt::DebugLog {
 public:
  bool enabled() const override { return true; }
  void line(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// Without a place, placed stays false and x and y keep their defaults, so two windows built
// without one compare equal.
WindowSettings window(int w, int h, std::optional<std::pair<int, int>> at = std::nullopt,
                      bool fullscreen = false) {
  WindowSettings s;
  s.width = w;
  s.height = h;
  if (at) {
    s.placed = true;
    s.x = at->first;
    s.y = at->second;
  }
  s.fullscreen = fullscreen;
  return s;
}

struct WindowReadCase {
  const char* name;
  std::map<std::string, std::string> values;
  WindowSettings want;
  std::vector<std::string> lines;
};

void PrintTo(const WindowReadCase& c, std::ostream* os) { *os << c.name; }

class WindowRead : public ::testing::TestWithParam<WindowReadCase> {};

TEST_P(WindowRead, TakesGoodValuesAndIgnoresBadOnesWithALineEach) {
  const WindowReadCase& c = GetParam();
  MapSettings settings(c.values);
  LinesLog log;
  EXPECT_EQ(readWindowSettings(settings, rt::Log(&log)), c.want);
  // The whole list is compared, order included: width, height, x, y, fullscreen. That is the order
  // of reading, not the sorted order of the map, which would put fullscreen first.
  EXPECT_EQ(log.lines, c.lines);
}

// Limits and OutOfRange sit on both sides of the same edges: width 240 is taken and 239 is not,
// height 16384 is and 16385 is not, and a coordinate may be -32767 but not -32768. The whole text
// must be a number, so "700px", " 5", "1e3" and "+700" are refused. A bad value costs only itself:
// width 1000 with height "+700" gives 1000 by the default 640. A value that is absent gets no
// line, as OnlyX shows.
INSTANTIATE_TEST_SUITE_P(
    Values, WindowRead,
    ::testing::Values(WindowReadCase{"None", {}, window(960, 640), {}},
                      WindowReadCase{"All",
                                     {{"window_width", "1100"},
                                      {"window_height", "700"},
                                      {"window_x", "-20"},
                                      {"window_y", "30"},
                                      {"window_fullscreen", "1"}},
                                     window(1100, 700, std::pair{-20, 30}, true),
                                     {}},
                      WindowReadCase{"Limits",
                                     {{"window_width", "240"},
                                      {"window_height", "16384"},
                                      {"window_x", "-32767"},
                                      {"window_y", "32767"},
                                      {"window_fullscreen", "0"}},
                                     window(240, 16384, std::pair{-32767, 32767}),
                                     {}},
                      WindowReadCase{"NotNumbers",
                                     {{"window_width", "abc"},
                                      {"window_height", "700px"},
                                      {"window_x", " 5"},
                                      {"window_y", "1e3"},
                                      {"window_fullscreen", "yes"}},
                                     window(960, 640),
                                     {"設定無視 window_width=abc", "設定無視 window_height=700px",
                                      "設定無視 window_x= 5", "設定無視 window_y=1e3",
                                      "設定無視 window_fullscreen=yes"}},
                      WindowReadCase{"OutOfRange",
                                     {{"window_width", "239"},
                                      {"window_height", "16385"},
                                      {"window_x", "99999999999"},
                                      {"window_y", "-32768"},
                                      {"window_fullscreen", "2"}},
                                     window(960, 640),
                                     {"設定無視 window_width=239", "設定無視 window_height=16385",
                                      "設定無視 window_x=99999999999", "設定無視 window_y=-32768",
                                      "設定無視 window_fullscreen=2"}},
                      WindowReadCase{"OneBadOneGood",
                                     {{"window_width", "1000"}, {"window_height", "+700"}},
                                     window(1000, 640),
                                     {"設定無視 window_height=+700"}},
                      // A place is both of its values or none.
                      WindowReadCase{"HalfAPlace",
                                     {{"window_x", "10"}, {"window_y", "x"}},
                                     window(960, 640),
                                     {"設定無視 window_y=x"}},
                      WindowReadCase{"OnlyX", {{"window_x", "10"}}, window(960, 640), {}}),
    [](const ::testing::TestParamInfo<WindowReadCase>& info) { return info.param.name; });

// What is written is what the next start reads, through the file itself.
TEST(WindowSettingsFile, WrittenInOneGoAndReadBack) {
  Folder f;
  const WindowSettings placed = window(1100, 700, std::pair{-5, 40}, true);
  // The object is gone after this statement, and the five values go in with a single call, so one
  // write has to put all of them in the file.
  SettingsFile(f.path).set(windowSettingsValues(placed));
  EXPECT_EQ(
      contents(f.path),
      "window_fullscreen=1\nwindow_height=700\nwindow_width=1100\nwindow_x=-5\nwindow_y=40\n");
  LinesLog log;
  EXPECT_EQ(readWindowSettings(SettingsFile(f.path), rt::Log(&log)), placed);
  EXPECT_TRUE(log.lines.empty());
  // Coordinates written for a window without a place would be read at the next start as a place of
  // its own.
  EXPECT_EQ(windowSettingsValues(window(960, 640)).count("window_x"), 0u) << "no place, none kept";
}

struct PlaceCase {
  const char* name;
  WindowSettings window;
  std::vector<DesktopBox> displays;
  // An index into displays, or -1 when there is none to open on.
  int display;
  // The place is in desktop coordinates, not counted from the display's corner: on a display
  // starting at x 1280, a window at its left edge has x 1280.
  DesktopBox box;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class WindowPlacing : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlacing, OpensOnADisplayWithRoomForIt) {
  const PlaceCase& c = GetParam();
  WindowPlace place = placeWindow(c.window, c.displays);
  EXPECT_EQ(place.display, c.display);
  EXPECT_EQ(place.box, c.box) << place.box.x << "," << place.box.y << " " << place.box.w << "x"
                              << place.box.h;
  // An index of -1 would become a huge number in the cast below, far outside the vector. These
  // checks hold for any display chosen, whatever box the case expects.
  if (place.display >= 0) {
    const DesktopBox& d = c.displays[static_cast<std::size_t>(place.display)];
    EXPECT_GE(place.box.x, d.x);
    EXPECT_GE(place.box.y, d.y);
    EXPECT_LE(place.box.x + place.box.w, d.x + d.w) << "never bigger than its display";
    EXPECT_LE(place.box.y + place.box.h, d.y + d.h) << "never bigger than its display";
  }
}

const DesktopBox kLeft{0, 0, 1280, 800};
// Starts exactly where kLeft ends, so x 1280 belongs to this display and 1279 to the other.
const DesktopBox kRight{1280, 0, 1920, 1080};
const DesktopBox kPanel{0, 30, 1280, 770};  // below a panel along the top

// Centring halves the room left over: on kPanel x is (1280 - 960) / 2 = 160 and y is 30 + (770 -
// 640) / 2 = 95. A placed window is moved just as far as needed: x 700 becomes 1280 - 960 = 320.
// One that its display cannot hold goes centred to one that can, so 1600 wide on kRight starts at
// 1280 + 160 = 1440. If none can, only the side that is too long shrinks: 2400 by 1000 becomes
// 1920 by 1000.
INSTANTIATE_TEST_SUITE_P(
    Displays, WindowPlacing,
    ::testing::Values(
        PlaceCase{"NoPlaceCentred", window(960, 640), {kLeft}, 0, {160, 80, 960, 640}},
        PlaceCase{"CentredBelowAPanel", window(960, 640), {kPanel}, 0, {160, 95, 960, 640}},
        PlaceCase{
            "OwnPlaceKept", window(960, 640, std::pair{10, 20}), {kLeft}, 0, {10, 20, 960, 640}},
        PlaceCase{"StickingOutMovedIn",
                  window(960, 640, std::pair{700, -10}),
                  {kLeft},
                  0,
                  {320, 0, 960, 640}},
        PlaceCase{"UnderThePanelMovedDown",
                  window(960, 640, std::pair{0, 0}),
                  {kPanel},
                  0,
                  {0, 30, 960, 640}},
        PlaceCase{"OnTheSecondDisplay",
                  window(1200, 900, std::pair{1400, 100}),
                  {kLeft, kRight},
                  1,
                  {1400, 100, 1200, 900}},
        PlaceCase{"DisplayGoneCentredOnTheFirst",
                  window(1200, 700, std::pair{1400, 100}),
                  {kLeft},
                  0,
                  {40, 50, 1200, 700}},
        PlaceCase{"OwnDisplayTooSmallMovedToOneWithRoom",
                  window(1600, 900, std::pair{0, 0}),
                  {kLeft, kRight},
                  1,
                  {1440, 90, 1600, 900}},
        PlaceCase{"TooBigForTheFirstCentredOnTheSecond",
                  window(1600, 900),
                  {kLeft, kRight},
                  1,
                  {1440, 90, 1600, 900}},
        PlaceCase{"TooBigForAllShrunkOnTheLargest",
                  window(2400, 1000),
                  {kLeft, kRight},
                  1,
                  {1280, 40, 1920, 1000}},
        PlaceCase{"TooBigForTheOnlyOne",
                  window(1400, 900, std::pair{0, 0}),
                  {kPanel},
                  0,
                  {0, 30, 1280, 770}},
        PlaceCase{"NoDisplaysKnown", window(1100, 700, std::pair{5, 6}), {}, -1, {5, 6, 1100, 700}},
        PlaceCase{"NoDisplayReadable", window(1100, 700), {DesktopBox{}}, -1, {0, 0, 1100, 700}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace platform
