// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The art data: symbols with numbered poses, scenes that place them, and the timeline's frames,
// as read from the .art files in the assets folder.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 && h <= 0; }
  bool contains(double px, double py) const {
    return px >= x && px <= x + w && py >= y && py <= y + h;
  }
  Rect unite(const Rect& o) const;
};

enum class Align { Left, Center, Right };

struct TextStyle {
  double size = 16;
  std::uint32_t rgba = 0x000000ff;
  Align align = Align::Left;
  bool bold = false;
};

enum class ViewKind { Sprite, Button, Field };

// A named view placed inside a pose or a scene.
struct Placement {
  std::string name;
  std::string symbol;  // empty for a field
  ViewKind kind = ViewKind::Sprite;
  double x = 0, y = 0, sx = 1, sy = 1, alpha = 1;
  int pose = 1;
  // Text fields only.
  Rect box;
  TextStyle style;
  std::string text;
};

// One drawing step of a pose: an image, a text or a child view. The box and alpha sit in the
// layer; what its kind adds (an image's file, a text's words and style, a child's placement) is
// held apart, and the many layers that name the same file, or the same words in the same style,
// share one copy. A layer gives the empty value for what its kind does not have.
class Layer {
 public:
  enum class Kind { Image, Text, Child } kind = Kind::Image;
  Rect box;  // image and text
  double alpha = 1;

  const std::string& file() const;  // image: path relative to the art folder
  const std::string& text() const;  // text
  const TextStyle& style() const;   // text
  const Placement& child() const;   // child

  // The words of a text layer.
  struct Words {
    std::string text;
    TextStyle style;
  };
  static Layer makeImage(std::shared_ptr<const std::string> file, const Rect& box, double alpha);
  static Layer makeText(std::shared_ptr<const Words> words, const Rect& box);
  static Layer makeChild(Placement child);

 private:
  std::variant<std::monostate, std::shared_ptr<const std::string>, std::shared_ptr<const Words>,
               std::shared_ptr<const Placement>>
      part_;
};

struct Pose {
  std::vector<Layer> layers;
  bool stop = false;
  int gotoPose = 0;  // 0: the next pose
};

struct Symbol {
  std::string name;
  std::vector<Pose> poses;  // pose n is poses[n - 1]
  std::string file;         // the .art file that holds it
};

struct Scene {
  std::string name;
  std::vector<Placement> places;
  std::string file;  // the .art file that holds it
};

struct Frame {
  std::string label;
  std::string mark;  // a name the code uses for a position that carries no label
  std::string scene;
  std::vector<std::pair<std::string, int>> sets;  // instance, pose
};

struct Art {
  std::map<std::string, Symbol> symbols;
  std::map<std::string, Scene> scenes;
  std::vector<Frame> frames;  // position n is frames[n - 1]
  std::string folder;         // where the files live
  // The words the game writes into fields at run time, by name ("{name}" marks a blank the game
  // fills, see runtime/words.h).
  std::map<std::string, std::string> words;
  // The .art file that holds each scene, as the "scenes" lines say: so that a file that is
  // missing can be named.
  std::map<std::string, std::string> sceneFiles;

  const Symbol* symbol(const std::string& name) const;
  const Scene* scene(const std::string& name) const;
  // The position of a label or a mark; 0 when there is none.
  int positionOf(const std::string& name) const;
  // The words of that name; the name itself in brackets when the art has none, so that a missing
  // one shows plainly rather than as nothing.
  std::string word(const std::string& name) const;
  // Every image file the symbols name, each once, in name order (relative to the folder).
  std::vector<std::string> imageFiles() const;
};

// Reads a whole word as a number (std::stod syntax); false when it is not one.
bool parseNumber(const std::string& word, double& value);

// Parses the text of one .art file into art; returns an error message or an empty string.
std::string parseArt(const std::string& text, const std::string& fileName, Art& art);
// The file that holds the timeline and names the files of the scenes it shows.
inline constexpr const char* kTimelineFile = "timeline.art";

// A file of the game's own that cannot be used: missing (why is empty), or there but unreadable
// or damaged (why says how). The file is named as its folder has it ("" for the folder itself).
struct FileProblem {
  std::string file;
  std::string why;
  bool operator==(const FileProblem&) const = default;
};

// Reads every .art file of a folder in name order and checks that they make whole art: the
// timeline file, every position of it, the files its "scenes" lines name and what they hold, and
// every symbol a scene or a symbol places. Returns the files that are missing or damaged (none
// when the art is whole).
std::vector<FileProblem> readArtFolder(const std::string& folder, Art& art);
// The same, with the problems in one line ("" when the art is whole).
std::string loadArtFolder(const std::string& folder, Art& art);
// One line for problems: "FILE is missing" or "FILE: WHY", joined by "; ".
std::string describeProblems(const std::vector<FileProblem>& problems);

}  // namespace rt
