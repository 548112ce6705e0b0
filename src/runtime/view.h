// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// A view of the display: a sprite with numbered poses, a button or a text field, placed by the
// art under an instance name; sprites may hold child views.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art.h"

namespace rt {

class View {
 public:
  View(const Art& art, const Placement& place, View* parent, bool* dirty);

  const std::string& name() const { return place_.name; }
  ViewKind kind() const { return place_.kind; }
  bool isButton() const { return place_.kind == ViewKind::Button; }

  int pose() const { return pose_; }
  int poseCount() const;
  // Poses outside 1..poseCount are brought to the nearest pose; a value that is not a number
  // leaves the pose as it is.
  void setPose(double pose);
  // Shows a pose and advances one pose per frame from there until a pose marked stop.
  void play(double fromPose);
  bool playing() const { return playing_; }
  void advance();  // one frame of play, for itself and its children

  // Hiding moves the view off the visible area; showing moves it back to its place.
  void hide();
  void show();
  bool shown() const { return !hidden_; }

  // Display width in the parent's units: the art's width until set.
  void setWidth(double w);
  double width() const;

  void setText(const std::string& text);
  const std::string& text() const { return text_; }

  View* child(std::string_view name);
  const std::vector<std::unique_ptr<View>>& children() const { return children_; }
  bool active() const { return active_; }  // present in its parent's current pose

  // The box of the current pose in the parent's units / in stage units.
  Rect localBox() const;
  Rect boxInParent() const;
  Rect stageBox() const;

  // Applies this view's placement transform to a point/box of its own units.
  Rect toParent(const Rect& r) const;
  Rect toStage(const Rect& r) const;
  double stageScaleY() const;
  double stageAlpha() const;

  void setButtonLook(int pose);  // runtime use: up, hover, pressed
  // A button that can do nothing now shows its inactive look (its fourth pose, where the art
  // gives one) whatever the pointer does; it still gets its clicks, which its handler refuses.
  void setInactive(bool inactive);
  bool inactive() const { return inactive_; }

  const Pose* currentPose() const;
  const std::string& symbolName() const { return place_.symbol; }
  // A copy of this view and all it holds as they stand, whose changes mark dirty (which may be
  // null) instead: for drawing what may come next without touching the stage.
  std::unique_ptr<View> copy(bool* dirty) const;
  const Placement& placement() const { return place_; }

 private:
  View(const View& other, View* parent, bool* dirty);  // see copy; copies every member below
  void applyPose();
  void touch();

  const Art& art_;
  Placement place_;
  const Symbol* symbol_ = nullptr;
  View* parent_;
  bool* dirty_;
  int pose_ = 1;
  bool playing_ = false;
  bool hidden_ = false;
  bool inactive_ = false;
  bool active_ = true;
  bool widthSet_ = false;
  double width_ = 0;
  int widthPose_ = 0;  // the pose whose box the width was worked out from
  double sx_ = 1;      // horizontal scale in use (the placement's or the one set through the width)
  std::string text_;
  std::vector<std::unique_ptr<View>> children_;
};

}  // namespace rt
