// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Reader of the line-based .art format (see docs/art-format.md).
#include "runtime/art.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

namespace rt {

// Turns the text of .art files into an Art and answers look-ups on it. Reading goes from folder to
// file to line: readArtFolder sorts the files and hands each to parseShared, whose Parser splits a
// line into words and passes them to the reader its first word selects. The readers fill the Art
// in place, and the symbol or scene block that is open decides which directives are accepted. One
// SharedParts serves a whole folder, so equal file names and equal styled texts are held once.
// Checks across files wait until every file has been read without a problem, because a scene may
// place a symbol that a later file defines.
bool parseNumber(const std::string& word, double& value) {
  try {
    std::size_t used = 0;
    value = std::stod(word, &used);
    return used == word.size();
  } catch (...) {
    return false;
  }
}

// An empty side is skipped so that its origin does not stretch the result: a default Rect would
// otherwise pull the union to 0,0. Uniting {0,0,10,10} with {20,5,10,10} gives corners 0,0 and
// 30,15, so {0,0,30,15}. A box with only one side at zero is not empty and still counts.
Rect Rect::unite(const Rect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The pointer leads into the map itself, so it holds as long as that entry stays in the art;
// adding other symbols does not move it.
const Symbol* Art::symbol(const std::string& name) const {
  auto it = symbols.find(name);
  return it == symbols.end() ? nullptr : &it->second;
}

std::string Art::word(const std::string& name) const {
  auto it = words.find(name);
  return it == words.end() ? "[" + name + "]" : it->second;
}

const Scene* Art::scene(const std::string& name) const {
  auto it = scenes.find(name);
  return it == scenes.end() ? nullptr : &it->second;
}

// The three make functions set kind and part_ together, and the accessors rely on that pairing.
// The pointer must not be null, since file() follows it without a check.
Layer Layer::makeImage(std::shared_ptr<const std::string> file, const Rect& box, double alpha) {
  Layer l;
  l.kind = Kind::Image;
  l.box = box;
  l.alpha = alpha;
  l.part_ = std::move(file);
  return l;
}

// Alpha stays at its default of 1: a text's transparency comes from its colour and from the views
// around it.
Layer Layer::makeText(std::shared_ptr<const Words> words, const Rect& box) {
  Layer l;
  l.kind = Kind::Text;
  l.box = box;
  l.part_ = std::move(words);
  return l;
}

// The placement moves into a shared constant object, so copying the layer copies a pointer and not
// the whole placement.
Layer Layer::makeChild(Placement child) {
  Layer l;
  l.kind = Kind::Child;
  l.part_ = std::make_shared<const Placement>(std::move(child));
  return l;
}

// Returns a reference, so a layer of another kind needs an object that outlives the call: the
// static empty one. The other accessors below work the same way.
const std::string& Layer::file() const {
  static const std::string none;
  auto* file = std::get_if<std::shared_ptr<const std::string>>(&part_);
  return file ? **file : none;
}

const std::string& Layer::text() const {
  static const std::string none;
  auto* words = std::get_if<std::shared_ptr<const Words>>(&part_);
  return words ? (*words)->text : none;
}

const TextStyle& Layer::style() const {
  static const TextStyle none;
  auto* words = std::get_if<std::shared_ptr<const Words>>(&part_);
  return words ? (*words)->style : none;
}

const Placement& Layer::child() const {
  static const Placement none;
  auto* child = std::get_if<std::shared_ptr<const Placement>>(&part_);
  return child ? **child : none;
}

// The set both drops repeated names and puts them in order before they are copied into the vector.
std::vector<std::string> Art::imageFiles() const {
  std::set<std::string> files;
  for (const auto& [name, sym] : symbols)
    for (const Pose& pose : sym.poses)
      for (const Layer& l : pose.layers)
        if (l.kind == Layer::Kind::Image) files.insert(l.file());
  return {files.begin(), files.end()};
}

int Art::positionOf(const std::string& name) const {
  // Frames without a label or mark hold empty strings, so an empty name would otherwise match the
  // first of them.
  if (name.empty()) return 0;
  // The lowest position wins when several carry the name, by label or by mark. Index 0 is position
  // 1, which leaves 0 free to mean not found.
  for (std::size_t i = 0; i < frames.size(); ++i)
    if (frames[i].label == name || frames[i].mark == name) return static_cast<int>(i) + 1;
  return 0;
}

namespace {

// Splits a line into words; a word in double quotes may hold blanks.
bool splitWords(const std::string& line, std::vector<std::string>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Only blanks were left, so the line ends here without adding an empty word.
    if (i >= line.size()) break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          w += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          closed = true;
          break;
        } else {
          w += line[i++];
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
    }
    // A quoted word may be empty and is still added, so "" fills its place in a directive.
    out.push_back(w);
  }
  return true;
}

bool toNumber(const std::string& s, double& v) { return parseNumber(s, v); }

bool toColor(const std::string& s, std::uint32_t& rgba) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  // The digits are checked one by one because std::stoul would also take blanks, a sign or a 0x
  // prefix. Eight hex digits at most also fit 32 bits, so the conversion below cannot overflow.
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  std::uint32_t v = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
  // Six digits get an opaque alpha byte appended, eight already end in one: "#ff8000" becomes
  // 0xff8000ff, while "#ff800080" stays 0xff800080.
  rgba = s.size() == 7 ? (v << 8) | 0xffu : v;
  return true;
}

bool toAlign(const std::string& s, Align& a) {
  if (s == "left")
    a = Align::Left;
  else if (s == "center")
    a = Align::Center;
  else if (s == "right")
    a = Align::Right;
  else
    return false;
  return true;
}

// One copy of each image file name and of each text with its style, for all the layers that name
// them; kept while a folder is read.
struct SharedParts {
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> files;
  // The size by its bits, so that every number (even one that is not a number) is its own key.
  using WordsKey = std::tuple<std::string, std::uint64_t, std::uint32_t, Align, bool>;
  // The key holds the text and every field of TextStyle. A field added to the style must join the
  // key too, or texts that differ only in it would share one copy and lose their own look.
  std::map<WordsKey, std::shared_ptr<const Layer::Words>> words;

  // The map and the layers own the string jointly, so the layers keep it after this object is
  // gone.
  std::shared_ptr<const std::string> file(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end())
      it = files.emplace(name, std::make_shared<const std::string>(name)).first;
    return it->second;
  }
  // memcpy reads the bits without breaking the aliasing rules, and the assertion makes sure the
  // two sizes agree. As a result 0.0 and -0.0 are separate keys, which costs a second copy at
  // most.
  static std::uint64_t bitsOf(double d) {
    static_assert(sizeof(std::uint64_t) == sizeof(double));
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
  }
  // The box is left out of the key, so the same words in the same style are shared wherever they
  // stand.
  std::shared_ptr<const Layer::Words> text(const std::string& text, const TextStyle& st) {
    WordsKey key{text, bitsOf(st.size), st.rgba, st.align, st.bold};
    auto it = words.find(key);
    if (it == words.end())
      it = words.emplace(key, std::make_shared<const Layer::Words>(Layer::Words{text, st})).first;
    return it->second;
  }
};

// The state of reading one file. The members are filled by position in parseShared, so their order
// matters there. At most one of symbol and scene is set, as neither block may open inside another;
// both point into the maps of art, whose entries stay in place when others are added.
struct Parser {
  Art& art;
  SharedParts& shared;
  std::string file;
  int lineNo = 0;
  std::string error;
  Symbol* symbol = nullptr;
  Scene* scene = nullptr;

  // Keeps the first message only, and returns false so that a reader can fail and return in one
  // statement.
  bool fail(const std::string& msg) {
    if (error.empty()) error = file + ":" + std::to_string(lineNo) + ": " + msg;
    return false;
  }

  // Reads "NAME SYMBOL X Y [scale SX SY] [alpha A] [pose P] [button]" from word i on.
  bool placement(const std::vector<std::string>& w, std::size_t i, Placement& p) {
    if (w.size() < i + 4) return fail("expected NAME SYMBOL X Y");
    p.name = w[i];
    p.symbol = w[i + 1];
    if (!toNumber(w[i + 2], p.x) || !toNumber(w[i + 3], p.y)) return fail("bad position");
    // Options may come in any order, and those left out keep the defaults of Placement. An option
    // too close to the end for its values matches no branch and is reported as an unknown word. In
    // "child d door 10 20 alpha 0.5" the loop starts at word 5, takes word 6 as the alpha and
    // ends.
    for (std::size_t j = i + 4; j < w.size(); ++j) {
      if (w[j] == "scale" && j + 2 < w.size()) {
        if (!toNumber(w[j + 1], p.sx) || !toNumber(w[j + 2], p.sy)) return fail("bad scale");
        j += 2;
      } else if (w[j] == "alpha" && j + 1 < w.size()) {
        if (!toNumber(w[++j], p.alpha)) return fail("bad alpha");
      } else if (w[j] == "pose" && j + 1 < w.size()) {
        double v;
        if (!toNumber(w[++j], v) || v < 1) return fail("bad pose");
        // The fraction is cut off, so 2.7 selects pose 2.
        p.pose = static_cast<int>(v);
      } else if (w[j] == "button") {
        p.kind = ViewKind::Button;
      } else {
        return fail("unknown word '" + w[j] + "'");
      }
    }
    return true;
  }

  // Reads "X Y W H SIZE COLOR ALIGN [bold] TEXT" from word i on.
  bool textBox(const std::vector<std::string>& w, std::size_t i, Rect& box, TextStyle& st,
               std::string& text) {
    if (w.size() < i + 8) return fail("expected X Y W H SIZE COLOR ALIGN [bold] TEXT");
    if (!toNumber(w[i], box.x) || !toNumber(w[i + 1], box.y) || !toNumber(w[i + 2], box.w) ||
        !toNumber(w[i + 3], box.h))
      return fail("bad box");
    if (!toNumber(w[i + 4], st.size)) return fail("bad size");
    if (!toColor(w[i + 5], st.rgba)) return fail("bad colour");
    if (!toAlign(w[i + 6], st.align)) return fail("bad alignment");
    std::size_t j = i + 7;
    // The word counts as the style only if another follows it. In "text 0 0 90 20 16 #000000 left
    // bold" it is the last word, and so it is the text itself.
    if (w[j] == "bold" && j + 1 < w.size()) {
      st.bold = true;
      ++j;
    }
    // A text with blanks must be quoted; without quotes it splits into several words and ends up
    // here.
    if (j + 1 != w.size()) return fail("expected one text after the style");
    text = w[j];
    return true;
  }

  using Words = std::vector<std::string>;

  bool line(const std::string& raw) {
    Words w;
    if (!splitWords(raw, w)) return fail("unclosed quote");
    // Splitting came first, so quotes in a comment line have to be closed as well. Indexing an
    // empty first word is valid and yields the null character, which sends it on to the unknown
    // directive below.
    if (w.empty() || w[0][0] == '#') return true;
    for (const Directive& d : directives())
      if (d.name == w[0]) return (this->*d.read)(w);
    return fail("unknown directive '" + w[0] + "'");
  }

  // Every directive by its first word; the reader checks the rest of the line.
  struct Directive {
    std::string_view name;
    // A reader gets the whole line with the directive still at w[0], which lets frameLine tell
    // "frame" from "frames" and openPose name the directive in its message.
    bool (Parser::*read)(const Words&);
  };
  static const std::vector<Directive>& directives() {
    static const std::vector<Directive> table = {
        {"symbol", &Parser::symbolLine}, {"pose", &Parser::poseLine},
        {"image", &Parser::imageLine},   {"text", &Parser::textLine},
        {"child", &Parser::childLine},   {"field", &Parser::fieldLine},
        {"end", &Parser::endLine},       {"scene", &Parser::sceneLine},
        {"place", &Parser::placeLine},   {"frame", &Parser::frameLine},
        {"frames", &Parser::frameLine},  {"words", &Parser::wordsLine},
        {"scenes", &Parser::scenesLine},
    };
    return table;
  }

  bool symbolLine(const Words& w) {
    if (symbol || scene) return fail("'symbol' inside another block");
    if (w.size() != 2) return fail("expected: symbol NAME");
    // The art is common to all files of a folder, so this also catches a name that another file
    // has defined.
    if (art.symbols.count(w[1])) return fail("symbol '" + w[1] + "' defined twice");
    // The entry exists from here on, before its block is whole: after a failed read the art may
    // hold a symbol with only some of its poses.
    symbol = &art.symbols[w[1]];
    symbol->name = w[1];
    symbol->file = file;
    return true;
  }

  bool sceneLine(const Words& w) {
    if (symbol || scene) return fail("'scene' inside another block");
    if (w.size() != 2) return fail("expected: scene NAME");
    if (art.scenes.count(w[1])) return fail("scene '" + w[1] + "' defined twice");
    scene = &art.scenes[w[1]];
    scene->name = w[1];
    scene->file = file;
    return true;
  }

  // A symbol needs at least one pose, while a scene may end without any places.
  bool endLine(const Words&) {
    if (symbol && symbol->poses.empty()) return fail("symbol without poses");
    if (!symbol && !scene) return fail("'end' outside a block");
    // The block is whole: its lists keep no room to grow.
    if (symbol) {
      for (Pose& p : symbol->poses) p.layers.shrink_to_fit();
      symbol->poses.shrink_to_fit();
    }
    if (scene) scene->places.shrink_to_fit();
    symbol = nullptr;
    scene = nullptr;
    return true;
  }

  // Opens a pose without layers; the image, text, child and field lines that follow add to it
  // until the next pose line or the end of the block.
  bool poseLine(const Words& w) {
    if (!symbol) return fail("'pose' outside a symbol");
    Pose p;
    for (std::size_t j = 1; j < w.size(); ++j) {
      if (w[j] == "stop") {
        p.stop = true;
      } else if (w[j] == "goto" && j + 1 < w.size()) {
        double v;
        if (!toNumber(w[++j], v) || v < 1) return fail("bad goto");
        p.gotoPose = static_cast<int>(v);
      } else {
        return fail("unknown word '" + w[j] + "'");
      }
    }
    // Growing the list may move the poses already in it, which is why openPose looks up the last
    // one anew for each line and no pointer is kept between lines.
    symbol->poses.push_back(p);
    return true;
  }

  // The pose that image, text and child lines add their layer to; nullptr (after failing) when
  // no pose is open.
  Pose* openPose(const std::string& directive) {
    if (!symbol || symbol->poses.empty()) {
      fail("'" + directive + "' outside a pose");
      return nullptr;
    }
    return &symbol->poses.back();
  }

  bool imageLine(const Words& w) {
    Pose* pose = openPose(w[0]);
    if (!pose) return false;
    // Six words are the plain form, eight the one with alpha; seven would be an alpha without its
    // value.
    if (w.size() != 6 && w.size() != 8) return fail("expected: image FILE X Y W H [alpha A]");
    Rect box;
    double alpha = 1;
    if (!toNumber(w[2], box.x) || !toNumber(w[3], box.y) || !toNumber(w[4], box.w) ||
        !toNumber(w[5], box.h))
      return fail("bad box");
    if (w.size() == 8 && (w[6] != "alpha" || !toNumber(w[7], alpha))) return fail("bad alpha");
    pose->layers.push_back(Layer::makeImage(shared.file(w[1]), box, alpha));
    return true;
  }

  bool textLine(const Words& w) {
    Pose* pose = openPose(w[0]);
    if (!pose) return false;
    Rect box;
    TextStyle style;
    std::string text;
    // textBox has already recorded what was wrong, so false is passed on as it is.
    if (!textBox(w, 1, box, style, text)) return false;
    pose->layers.push_back(Layer::makeText(shared.text(text, style), box));
    return true;
  }

  bool childLine(const Words& w) {
    Pose* pose = openPose(w[0]);
    if (!pose) return false;
    Placement child;
    if (!placement(w, 1, child)) return false;
    pose->layers.push_back(Layer::makeChild(std::move(child)));
    return true;
  }

  // The same line serves both blocks: in a scene it becomes a place, in a symbol a child layer of
  // the last pose. The position goes into the box, while x and y stay 0 and the symbol stays
  // empty, which is why the checks on symbols pass over fields.
  bool fieldLine(const Words& w) {
    Placement p;
    p.kind = ViewKind::Field;
    if (w.size() < 2) return fail("expected: field NAME ...");
    p.name = w[1];
    if (!textBox(w, 2, p.box, p.style, p.text)) return false;
    if (scene) {
      scene->places.push_back(p);
    } else if (symbol && !symbol->poses.empty()) {
      symbol->poses.back().layers.push_back(Layer::makeChild(p));
    } else {
      return fail("'field' outside a scene or pose");
    }
    return true;
  }

  bool wordsLine(const Words& w) {
    if (symbol || scene) return fail("'words' inside a block");
    if (w.size() != 3) return fail("expected: words NAME \"TEXT\"");
    // emplace leaves an existing entry alone and reports it, so the first text stays and the
    // second definition fails, across files too.
    if (!art.words.emplace(w[1], w[2]).second) return fail("words '" + w[1] + "' defined twice");
    return true;
  }

  // "scenes FILE SCENE...": the scenes that the .art file FILE of the same folder holds.
  bool scenesLine(const Words& w) {
    if (symbol || scene) return fail("'scenes' inside a block");
    if (w.size() < 3) return fail("expected: scenes FILE SCENE...");
    const std::string& holder = w[1];
    // The length test rejects a bare ".art" and also keeps the subtraction below from wrapping
    // round on shorter names. "a.art" is the shortest form that passes.
    if (holder.find('/') != std::string::npos || holder.size() <= 4 ||
        holder.compare(holder.size() - 4, 4, ".art") != 0)
      return fail("expected the name of an .art file of this folder, not '" + holder + "'");
    // A scene may belong to one file only, even if two lines name the same file for it.
    for (std::size_t j = 2; j < w.size(); ++j)
      if (!art.sceneFiles.emplace(w[j], holder).second)
        return fail("scene '" + w[j] + "' named twice");
    return true;
  }

  bool placeLine(const Words& w) {
    if (!scene) return fail("'place' outside a scene");
    Placement p;
    if (!placement(w, 1, p)) return false;
    scene->places.push_back(p);
    return true;
  }

  // The words after a frame's position: each takes a fixed number of words after it; label and
  // mark name one position, so a range of positions cannot take them.
  struct FrameWord {
    // A word added to the table needs args equal to what its reader takes: frameLine checks the
    // line's length by it before the call, so the readers index w without checks of their own, and
    // then skips that many words.
    std::string_view word;
    std::size_t args;
    bool singlePosition;
    bool (Parser::*read)(const Words&, std::size_t, Frame&);
  };
  static const std::vector<FrameWord>& frameWords() {
    static const std::vector<FrameWord> table = {
        {"label", 1, true, &Parser::frameLabel},
        {"mark", 1, true, &Parser::frameMark},
        {"scene", 1, false, &Parser::frameScene},
        {"set", 2, false, &Parser::frameSet},
    };
    return table;
  }

  bool frameLabel(const Words& w, std::size_t at, Frame& f) {
    f.label = w[at];
    return true;
  }
  bool frameMark(const Words& w, std::size_t at, Frame& f) {
    f.mark = w[at];
    return true;
  }
  bool frameScene(const Words& w, std::size_t at, Frame& f) {
    f.scene = w[at];
    return true;
  }
  // The first word after "set" is the instance, the second its pose. A frame may hold several
  // sets, kept in the order written.
  bool frameSet(const Words& w, std::size_t at, Frame& f) {
    double v;
    if (!toNumber(w[at + 1], v) || v < 1) return fail("bad pose in set");
    f.sets.push_back({w[at], static_cast<int>(v)});
    return true;
  }

  bool frameLine(const Words& w) {
    const std::string& d = w[0];
    bool single = d == "frame";
    if (symbol || scene) return fail("'" + d + "' inside a block");
    if (w.size() < 2) return fail("expected a position");
    int from = 0, to = 0;
    if (single) {
      double v;
      // The upper limit bounds how far one line can make the list of frames grow.
      if (!toNumber(w[1], v) || v < 1 || v > 1000) return fail("bad position");
      from = to = static_cast<int>(v);
    } else {
      // For "3..5" the dots are found at index 1, leaving "3" and "5" as the two numbers. A range
      // of one position such as "3..3" is accepted, a falling one is not.
      auto dots = w[1].find("..");
      double a, b;
      if (dots == std::string::npos || !toNumber(w[1].substr(0, dots), a) ||
          !toNumber(w[1].substr(dots + 2), b) || a < 1 || b < a || b > 1000)
        return fail("bad range A..B");
      from = static_cast<int>(a);
      to = static_cast<int>(b);
    }
    Frame f;
    for (std::size_t j = 2; j < w.size(); ++j) {
      const FrameWord* found = nullptr;
      // An entry matches only if its arguments fit on the line and its kind suits the directive.
      // In "frame 4 scene hall set door 2", "set" is word 4 of 7, and 4 + 2 < 7 lets it pass.
      for (const FrameWord& fw : frameWords())
        if (fw.word == w[j] && j + fw.args < w.size() && (single || !fw.singlePosition))
          found = &fw;
      if (!found) return fail("unknown word '" + w[j] + "'");
      if (!(this->*found->read)(w, j + 1, f)) return false;
      j += found->args;
    }
    if (f.scene.empty()) return fail("frame without a scene");
    // Positions may come in any order. Those skipped over become blank frames, and because a
    // finished frame must name a scene, an empty scene marks a position as not yet defined.
    if (art.frames.size() < static_cast<std::size_t>(to)) art.frames.resize(to);
    for (int n = from; n <= to; ++n) {
      if (!art.frames[n - 1].scene.empty())
        return fail("position " + std::to_string(n) + " defined twice");
      // Each position of a range gets its own copy: "frames 3..5" fills indexes 2 to 4.
      art.frames[n - 1] = f;
    }
    return true;
  }
};

}  // namespace

namespace {

// Stops at the first bad line and returns its message; what earlier lines added stays in art.
std::string parseShared(const std::string& text, const std::string& fileName, Art& art,
                        SharedParts& shared) {
  Parser p{art, shared, fileName, 0, {}, nullptr, nullptr};
  // Line by line, without a second copy of the whole text.
  std::string raw;
  for (std::size_t at = 0; at < text.size();) {
    // A last line without a newline finds npos, which the minimum turns into the end of the text.
    // For "a\nb" the lines end at 1 and 3, and the start moves from 0 to 2 to 4, which ends the
    // loop.
    std::size_t end = std::min(text.find('\n', at), text.size());
    raw.assign(text, at, end - at);
    at = end + 1;
    ++p.lineNo;
    // Files are read as bytes, so Windows line ends still carry their carriage return here; left
    // in place it would stick to the last word.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (!p.line(raw)) return p.error;
  }
  // This error belongs to no single line, so it carries no number; readArtFolder tells the two
  // forms apart by the blank after the colon.
  if (p.symbol || p.scene) return fileName + ": block not closed with 'end'";
  return "";
}

}  // namespace

// Adds to art without clearing it, so several texts can be read into one. Sharing reaches only as
// far as this one call.
std::string parseArt(const std::string& text, const std::string& fileName, Art& art) {
  SharedParts shared;
  return parseShared(text, fileName, art, shared);
}

std::vector<FileProblem> readArtFolder(const std::string& folder, Art& art) {
  namespace fs = std::filesystem;
  // Nothing from an earlier read survives, even if this one fails.
  art = Art{};
  art.folder = folder;
  std::vector<FileProblem> problems;
  // The first thing wrong with a file is the one told.
  auto damaged = [&](const std::string& file, const std::string& why) {
    for (const FileProblem& p : problems)
      if (p.file == file) return;
    problems.push_back({file, why});
  };
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".art") files.push_back(it->path());
  // Covers a folder that could not be opened as well as a listing that broke off, since both leave
  // the loop with ec set. The empty file name stands for the folder itself.
  if (ec) return {{"", ec.message()}};
  // Directory order is unspecified. Sorting gives the same result on each run, and makes a double
  // definition the fault of the later file by name.
  std::sort(files.begin(), files.end());
  std::set<std::string> read;  // the files that were read whole
  SharedParts shared;          // the files share their parts too
  for (auto& f : files) {
    const std::string name = f.filename().string();
    std::ifstream in(f, std::ios::binary);
    std::ostringstream ss;
    if (in) ss << in.rdbuf();
    if (!in || in.bad()) {
      damaged(name, in ? "cannot be read" : std::strerror(errno));
      continue;
    }
    std::string err = parseShared(std::move(ss).str(), name, art, shared);
    // The reader's "NAME:LINE: what" as "line LINE: what", and "NAME: what" as "what".
    if (err.rfind(name + ": ", 0) == 0)
      err = err.substr(name.size() + 2);
    else if (err.rfind(name + ":", 0) == 0)
      err = "line " + err.substr(name.size() + 1);
    if (!err.empty()) {
      damaged(name, err);
      // Reading goes on with the next file, so one pass reports every damaged file and not just
      // the first.
      continue;
    }
    read.insert(name);
  }
  art.frames.shrink_to_fit();
  // The comparison works on whole paths, which match because the directory listing builds its
  // paths from the same folder.
  if (!std::count(files.begin(), files.end(), fs::path(folder) / kTimelineFile))
    problems.insert(problems.begin(), {kTimelineFile, ""});
  // The files the timeline names for its scenes, each once, in name order.
  std::set<std::string> named;
  for (const auto& [scene, file] : art.sceneFiles) named.insert(file);
  for (const std::string& file : named)
    if (!std::count(files.begin(), files.end(), fs::path(folder) / file))
      problems.push_back({file, ""});
  // The rest asks for whole files: what a missing or damaged one lacks says nothing more.
  if (!problems.empty()) return problems;

  const std::string timeline = kTimelineFile;
  if (art.frames.empty()) return {{timeline, "it has no timeline positions"}};
  // Each position needs a frame, and its scene must be named on a "scenes" line. The first gap
  // ends the check, as all of these concern the timeline file alone.
  for (std::size_t i = 0; i < art.frames.size(); ++i) {
    const Frame& f = art.frames[i];
    const std::string position = "position " + std::to_string(i + 1);
    if (f.scene.empty()) return {{timeline, position + " has no frame"}};
    auto holder = art.sceneFiles.find(f.scene);
    if (holder == art.sceneFiles.end())
      return {{timeline, position + " shows scene " + f.scene + ", which no 'scenes' line names"}};
  }
  for (const auto& [scene, file] : art.sceneFiles) {
    const Scene* s = art.scene(scene);
    // Finding the scene is not enough: it must have been read from the very file the "scenes" line
    // names.
    if (!s || s->file != file) damaged(file, "it has no scene " + scene);
  }
  // Possible only now that all symbols are known. Since damaged keeps one entry per file, a file
  // with several unknown symbols is reported with the first.
  for (auto& [name, sc] : art.scenes)
    for (auto& p : sc.places)
      if (p.kind != ViewKind::Field && !art.symbol(p.symbol))
        damaged(sc.file, "scene " + name + " places unknown symbol " + p.symbol);
  // Looks through every pose, including those the timeline may never show.
  for (auto& [name, sym] : art.symbols)
    for (auto& pose : sym.poses)
      for (auto& l : pose.layers)
        if (l.kind == Layer::Kind::Child && l.child().kind != ViewKind::Field &&
            !art.symbol(l.child().symbol))
          damaged(sym.file, "symbol " + name + " uses unknown symbol " + l.child().symbol);
  return problems;
}

std::string describeProblems(const std::vector<FileProblem>& problems) {
  std::string line;
  for (const FileProblem& p : problems) {
    if (!line.empty()) line += "; ";
    line +=
        (p.file.empty() ? "the folder" : p.file) + (p.why.empty() ? " is missing" : ": " + p.why);
  }
  return line;
}

// The art is filled as far as reading got even when the result is not empty, so callers must look
// at the text before they use it.
std::string loadArtFolder(const std::string& folder, Art& art) {
  return describeProblems(readArtFolder(folder, art));
}

}  // namespace rt
