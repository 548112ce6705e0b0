// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Views: poses, play, show/hide by moving, display width, boxes and child placement.
#include "runtime/view.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Hidden views are moved this far to the left of their place, well off the stage.
constexpr double kHideOffset = -100000;
}  // namespace

// A child is built from the first placement met under its name; applyPose() later moves it to the
// place each pose gives it. A field gets no symbol and no children, so it stays at pose 1.
View::View(const Art& art, const Placement& place, View* parent, bool* dirty)
    : art_(art), place_(place), parent_(parent), dirty_(dirty) {
  sx_ = place_.sx;
  if (place_.kind == ViewKind::Field) {
    text_ = place_.text;
    return;
  }
  symbol_ = art_.symbol(place_.symbol);
  if (symbol_) {
    // A child named in any pose is one view for the life of its parent.
    for (const Pose& p : symbol_->poses) {
      for (const Layer& l : p.layers) {
        if (l.kind != Layer::Kind::Child) continue;
        bool known = false;
        for (auto& c : children_) known = known || c->name() == l.child().name;
        if (!known) children_.push_back(std::make_unique<View>(art_, l.child(), this, dirty_));
      }
    }
  }
  pose_ = 1;
  setPose(place_.pose);
  // setPose() returns early when the placement asks for pose 1, so the children's first places and
  // active flags are set here.
  applyPose();
}

// Children are copied recursively with the new view as their parent; the art and symbol are shared
// and must outlive the copy.
View::View(const View& other, View* parent, bool* dirty)
    : art_(other.art_),
      place_(other.place_),
      symbol_(other.symbol_),
      parent_(parent),
      dirty_(dirty),
      pose_(other.pose_),
      playing_(other.playing_),
      hidden_(other.hidden_),
      inactive_(other.inactive_),
      active_(other.active_),
      widthSet_(other.widthSet_),
      width_(other.width_),
      widthPose_(other.widthPose_),
      sx_(other.sx_),
      text_(other.text_) {
  for (const auto& c : other.children_)
    children_.push_back(std::unique_ptr<View>(new View(*c, this, dirty)));
}

std::unique_ptr<View> View::copy(bool* dirty) const {
  // With no parent, the copy's stage coordinates end at its own placement. The constructor is
  // private, so make_unique cannot call it.
  return std::unique_ptr<View>(new View(*this, nullptr, dirty));
}

void View::touch() {
  if (dirty_) *dirty_ = true;
}

int View::poseCount() const { return symbol_ ? static_cast<int>(symbol_->poses.size()) : 1; }

const Pose* View::currentPose() const {
  if (!symbol_ || symbol_->poses.empty()) return nullptr;
  return &symbol_->poses[static_cast<std::size_t>(pose_ - 1)];
}

// Leaves playing_ alone: a view that is playing goes on from the new pose.
void View::setPose(double pose) {
  // NaN would fail both range tests below and reach the cast to int, which is undefined for it.
  if (std::isnan(pose)) return;
  int count = poseCount();
  // Clamped before the cast, so huge values cannot overflow; of 5 poses, 2.9 gives 2 and 9 gives
  // 5.
  int p = pose <= 1 ? 1 : pose >= count ? count : static_cast<int>(pose);
  if (p == pose_) return;
  pose_ = p;
  applyPose();
  touch();
}

void View::applyPose() {
  const Pose* p = currentPose();
  for (auto& c : children_) {
    const Placement* where = nullptr;
    if (p)
      for (const Layer& l : p->layers)
        if (l.kind == Layer::Kind::Child && l.child().name == c->name()) where = &l.child();
    // A child absent from this pose keeps its last place and its own pose, but no longer advances
    // or counts in the box.
    c->active_ = where != nullptr;
    if (where) {
      c->place_.x = where->x;
      c->place_.y = where->y;
      c->place_.sy = where->sy;
      c->place_.alpha = where->alpha;
      c->place_.sx = where->sx;
      // A width set by setWidth() outlasts pose changes; only the placement's own scale is
      // replaced.
      if (!c->widthSet_) c->sx_ = where->sx;
    }
  }
}

void View::play(double fromPose) {
  if (std::isnan(fromPose)) return;
  setPose(fromPose);
  const Pose* p = currentPose();
  playing_ = !(p && p->stop);
}

void View::advance() {
  if (playing_ && symbol_) {
    const Pose* p = currentPose();
    // The jump is read from the pose being left, so that pose is shown first. Without one, the
    // last pose wraps to 1.
    int next = p && p->gotoPose > 0 ? p->gotoPose : pose_ + 1;
    if (next > poseCount()) next = 1;
    setPose(next);
    const Pose* np = currentPose();
    if (np && np->stop) playing_ = false;
  }
  // Runs after the pose change, so a child that has just become active advances in this same
  // frame.
  for (auto& c : children_)
    if (c->active_) c->advance();
}

void View::hide() {
  if (hidden_) return;
  hidden_ = true;
  touch();
}

void View::show() {
  if (!hidden_) return;
  hidden_ = false;
  touch();
}

void View::setWidth(double w) {
  if (!std::isfinite(w)) return;
  if (w < 0) w = 0;
  // The same width in another pose is worked out again, since that pose's box may differ: width 50
  // is scale 0.25 on a box of 200, 0.5 on 100.
  if (widthSet_ && width_ == w && widthPose_ == pose_) return;  // nothing to change
  Rect box = localBox();
  widthSet_ = true;
  width_ = w;
  widthPose_ = pose_;
  // An empty box gives no scale to work out, so the old one stays while width() reports the new
  // width.
  if (box.w > 0) sx_ = w / box.w;
  touch();
}

double View::width() const {
  if (widthSet_) return width_;
  return localBox().w * std::abs(place_.sx);
}

void View::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  touch();
}

View* View::child(std::string_view name) {
  for (auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

Rect View::localBox() const {
  if (place_.kind == ViewKind::Field) return place_.box;
  Rect box;
  const Pose* p = currentPose();
  if (!p) return box;
  for (const Layer& l : p->layers) {
    if (l.kind == Layer::Kind::Child) continue;
    box = box.unite(l.box);
  }
  for (auto& c : children_)
    if (c->active_) box = box.unite(c->boxInParent());
  return box;
}

Rect View::toParent(const Rect& r) const {
  double x = place_.x + (hidden_ ? kHideOffset : 0);
  Rect out{x + r.x * sx_, place_.y + r.y * place_.sy, r.w * sx_, r.h * place_.sy};
  // A negative scale mirrors the box; the corner moves so that sizes stay positive: x 100, w -10
  // becomes x 90, w 10.
  if (out.w < 0) out = {out.x + out.w, out.y, -out.w, out.h};
  if (out.h < 0) out = {out.x, out.y + out.h, out.w, -out.h};
  return out;
}

Rect View::boxInParent() const { return toParent(localBox()); }

Rect View::toStage(const Rect& r) const {
  Rect out = toParent(r);
  // Goes from the nearest parent outwards, so a hidden ancestor carries this box off the stage
  // too.
  for (const View* p = parent_; p; p = p->parent_) out = p->toParent(out);
  return out;
}

Rect View::stageBox() const {
  Rect local = localBox();
  return toStage(local);
}

double View::stageScaleY() const {
  double s = place_.sy;
  for (const View* p = parent_; p; p = p->parent_) s *= p->place_.sy;
  return s;
}

// Alphas multiply up the chain: 0.5 inside 0.5 gives 0.25. Hiding does not change the result.
double View::stageAlpha() const {
  double a = place_.alpha;
  for (const View* p = parent_; p; p = p->parent_) a *= p->place_.alpha;
  return a;
}

void View::setButtonLook(int pose) {
  if (!isButton()) return;
  // With fewer than four poses, an inactive button keeps following the pointer's look.
  setPose(inactive_ && poseCount() >= 4 ? 4 : pose);
}

void View::setInactive(bool inactive) {
  if (!isButton() || inactive == inactive_) return;
  // Must precede setButtonLook(), which reads it to choose between pose 4 and pose 1.
  inactive_ = inactive;
  setButtonLook(1);  // the pointer's look comes back with its next move
}

}  // namespace rt
