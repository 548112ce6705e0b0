// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// C++ names are English: the save file's romanized words (its keys, the scenario language's
// fields, the operations and the art's views) appear in src/ and tools/scenario/ only inside
// string literals and comments, never as an identifier or a part of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// How a word is looked for in an identifier.
enum class Match {
  Part,      // the identifier or any of its camelCase or snake_case parts (zenView, bt_enterue1)
  Whole,     // the whole identifier, or it without its number (loop1; tmp for tmp3); as a part
             // it is plain English (tmpPath, loopCount)
  GameWhole  // as Whole, but bare only in the game's folders: elsewhere k is any counter, so
             // there only a numbered one (k1) counts
};

struct Word {
  const char* word;
  Match match;
};

const Word kWords[] = {
    // The save keys' words ("point" is English).
    {"k", Match::GameWhole},
    {"timhouti", Match::Part},
    {"hun", Match::Part},
    {"timeset", Match::Part},
    {"imanorank", Match::Part},
    {"senzokuhisyo", Match::Part},
    {"hisyokounyuu", Match::Part},
    {"kyoukan", Match::Part},
    {"kyoukankounyuu", Match::Part},
    {"sisetu", Match::Part},
    {"sisetukounyuu", Match::Part},
    {"situtyou", Match::Part},
    {"situtyoukounyuu", Match::Part},
    {"seito", Match::Part},
    {"itema", Match::Part},
    {"itemno", Match::Part},
    {"itemflg", Match::Part},
    {"kuriaflg", Match::Part},
    // The scenario language's other fields (the staged twins are "tmp" and a key's word).
    {"tmp", Match::Whole},
    {"timkidou", Match::Part},
    {"loop1", Match::Whole},
    {"loop2", Match::Whole},
    {"hasseikakuritu", Match::Part},
    {"karerukakuritu", Match::Part},
    {"haneiflg", Match::Part},
    {"kaitenflg", Match::Part},
    {"gamenflg", Match::Part},
    {"mousedownflg", Match::Part},
    {"sentaku", Match::Part},
    {"imanopage", Match::Part},
    {"imanobangou", Match::Part},
    {"imanokaisetu", Match::Part},
    // Operations.
    {"kakuritu", Match::Part},
    {"jikanset", Match::Part},
    {"hutuuloop", Match::Part},
    {"ijouloop", Match::Part},
    {"kinokoset", Match::Part},
    {"entersita", Match::Part},
    {"enterue", Match::Part},
    {"kuria", Match::Part},
    {"syokika", Match::Part},
    {"checkimg", Match::Part},
    {"checksuru", Match::Part},
    {"arara", Match::Part},
    {"steprotation", Match::Whole},
    // The art's views.
    {"mk", Match::Part},
    {"zen", Match::Part},
    {"hito", Match::Part},
    {"timbar", Match::Part},
    {"timkaku", Match::Part},
    {"loadmc", Match::Part},
    {"hisyo", Match::Part},
    {"kyoukanmc", Match::Part},
    {"sisetumc", Match::Part},
    {"situtyoumc", Match::Part},
    {"itemmc", Match::Part},
    {"meibo", Match::Part},
    {"rankmc", Match::Part},
    {"kazu", Match::Part},
    {"seitokai", Match::Part},
    {"mcsentakusi", Match::Part},
    {"zukan", Match::Part},
    {"zentai", Match::Part},
    {"kaisetu", Match::Part},
    {"mckaisetu", Match::Part},
};

bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The source with every comment and string or character literal blanked out (line breaks kept,
// so that lines still count).
std::string codeOnly(std::string_view src) {
  std::string out;
  out.reserve(src.size());
  auto blank = [&](std::size_t from, std::size_t to) {
    for (std::size_t j = from; j < to && j < src.size(); ++j) out += src[j] == '\n' ? '\n' : ' ';
  };
  std::size_t i = 0;
  while (i < src.size()) {
    char c = src[i];
    std::string_view rest = src.substr(i);
    if (rest.starts_with("//")) {
      std::size_t end = src.find('\n', i);
      if (end == std::string_view::npos) end = src.size();
      blank(i, end);
      i = end;
    } else if (rest.starts_with("/*")) {
      std::size_t end = src.find("*/", i + 2);
      end = end == std::string_view::npos ? src.size() : end + 2;
      blank(i, end);
      i = end;
    } else if (c == '"' && i > 0 && src[i - 1] == 'R') {
      // A raw string: R"delim( ... )delim".
      std::size_t open = src.find('(', i);
      std::string close = ")" + std::string(src.substr(i + 1, open - i - 1)) + "\"";
      std::size_t end = open == std::string_view::npos ? src.size() : src.find(close, open);
      end = end == std::string_view::npos ? src.size() : end + close.size();
      blank(i, end);
      i = end;
    } else if (c == '"' || (c == '\'' && !(i > 0 && isIdentChar(src[i - 1])))) {
      // A string or character literal (a quote after a digit separates digits: 1'000).
      std::size_t j = i + 1;
      while (j < src.size() && src[j] != c && src[j] != '\n') j += src[j] == '\\' ? 2 : 1;
      blank(i, j + 1);
      i = j + 1;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

// The camelCase and snake_case parts of an identifier, lower-cased, without its digits:
// "bt_enterue1" -> bt, enterue; "zenView" -> zen, view; "kPlots" -> k, plots.
std::vector<std::string> partsOf(std::string_view id) {
  std::vector<std::string> parts;
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) parts.push_back(cur);
    cur.clear();
  };
  for (std::size_t i = 0; i < id.size(); ++i) {
    char c = id[i];
    bool upper = std::isupper(static_cast<unsigned char>(c));
    bool nextLower = i + 1 < id.size() && std::islower(static_cast<unsigned char>(id[i + 1]));
    bool prevUpper = i > 0 && std::isupper(static_cast<unsigned char>(id[i - 1]));
    bool prevLower = i > 0 && std::islower(static_cast<unsigned char>(id[i - 1]));
    if (c == '_' || std::isdigit(static_cast<unsigned char>(c))) {
      flush();
      continue;
    }
    // A capital starts a part after a small letter, or ends a run of capitals (HTTPServer).
    if (upper && (prevLower || (prevUpper && nextLower))) flush();
    cur += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  flush();
  return parts;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The romanized word an identifier uses, or "" for an English one. inGame: the identifier is in
// one of the game's folders.
std::string romanizedWord(std::string_view id, bool inGame) {
  std::string whole = lower(id);
  std::string bare = whole;
  while (!bare.empty() && std::isdigit(static_cast<unsigned char>(bare.back()))) bare.pop_back();
  bool numbered = bare.size() < whole.size();
  std::vector<std::string> parts = partsOf(id);
  for (const Word& w : kWords) {
    switch (w.match) {
      case Match::Part:
        if (std::find(parts.begin(), parts.end(), w.word) != parts.end()) return w.word;
        break;
      case Match::GameWhole:
        if (bare == w.word && (inGame || numbered)) return w.word;
        break;
      case Match::Whole:
        if (whole == w.word || bare == w.word) return w.word;
        break;
    }
  }
  // A staged twin's name: tmp and a save key's word or "point" (tmpkyoukan, tmppoint).
  if (bare.starts_with("tmp")) {
    std::string rest = bare.substr(3);
    if (rest == "point") return bare;
    for (const Word& w : kWords)
      if (w.match == Match::Part && rest == w.word) return bare;
  }
  return "";
}

// "FILE:LINE: IDENTIFIER (WORD)" for every romanized identifier of a source text.
std::vector<std::string> findRomanized(const std::string& name, std::string_view src, bool inGame) {
  std::vector<std::string> found;
  std::string code = codeOnly(src);
  int line = 1;
  for (std::size_t i = 0; i < code.size();) {
    char c = code[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      while (i < code.size() && (isIdentChar(code[i]) || code[i] == '.')) ++i;  // 1e5, 0x1Fu
    } else if (isIdentChar(c)) {
      std::size_t start = i;
      while (i < code.size() && isIdentChar(code[i])) ++i;
      std::string_view id(code.data() + start, i - start);
      std::string word = romanizedWord(id, inGame);
      if (!word.empty())
        found.push_back(std::string(name)
                            .append(":" + std::to_string(line) + ": ")
                            .append(id)
                            .append(" (" + word + ")"));
    } else {
      ++i;
    }
  }
  return found;
}

TEST(EnglishNames, TheCheckFindsRomanizedIdentifiersOnlyInCode) {
  struct Case {
    const char* source;
    bool inGame;
    std::vector<std::string> found;
  } cases[] = {
      {"rt::View* mk = nullptr;", true, {"f:1: mk (mk)"}},
      {"rt::View* zenView;\nvoid checkimg2();",
       true,
       {"f:1: zenView (zen)", "f:2: checkimg2 (checkimg)"}},
      {"rt.bindClick(\"bt_enterue1\", \"enterue1\", [] { toCouncil(); });", true, {}},
      {"void bt_enterue1click();", true, {"f:1: bt_enterue1click (enterue)"}},
      {"Value tmpkyoukan, tmp3, loop1;",
       true,
       {"f:1: tmpkyoukan (tmpkyoukan)", "f:1: tmp3 (tmp)", "f:1: loop1 (loop1)"}},
      {"int loop, loopCount, tmpPath, kPlots, mkdtemp, hunk;", true, {}},
      {"// kakuritu\n/* hun\n sentaku */ int x = 'k';\nauto s = R\"x(haneiflg \")x\";", true, {}},
      {"auto s = u8\"seito\"; int n = 1'000'000;", true, {}},
      {"p.k[n] = 0;", true, {"f:1: k (k)"}},
      {"for (int k = 0; k < n; ++k) {}", false, {}},
      {"int k1 = 0;", false, {"f:1: k1 (k)"}},
      {"void MainScreen::stepRotation() { kuria(); }",
       true,
       {"f:1: stepRotation (steprotation)", "f:1: kuria (kuria)"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(findRomanized("f", c.source, c.inGame), c.found) << c.source;
}

TEST(EnglishNames, NoRomanizedIdentifierInTheSources) {
  const fs::path root = SPROUT_SOURCE_DIR;
  // Below the game: the runtime and the platforms, which know nothing of its words.
  auto inGame = [&](const fs::path& p) {
    std::string rel = p.lexically_relative(root).generic_string();
    return !rel.starts_with("src/runtime/") && !rel.starts_with("src/platform/");
  };
  std::vector<std::string> found;
  int files = 0;
  for (const char* folder : {"src", "tools/scenario"}) {
    ASSERT_TRUE(fs::is_directory(root / folder)) << root / folder;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      std::string name = entry.path().lexically_relative(root).generic_string();
      for (auto& f : findRomanized(name, text.str(), inGame(entry.path()))) found.push_back(f);
      ++files;
    }
  }
  EXPECT_GT(files, 50) << "the sources were not found under " << root;
  std::string all;
  for (auto& f : found) all += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "romanized words used as C++ names:" << all;
}

}  // namespace
