// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The runtime: timeline moves, screen views, bindings, input to clicks, timer and sound glue.
#include "runtime/runtime.h"

#include <algorithm>

namespace rt {

void EventQueue::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  items_.push_back(std::move(fn));
}

bool EventQueue::deliverOne() {
  std::function<void()> fn;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (items_.empty()) return false;
    fn = std::move(items_.front());
    items_.pop_front();
  }
  fn();
  return true;
}

void EventQueue::deliverAll() {
  while (deliverOne()) {
  }
}

bool EventQueue::empty() {
  std::lock_guard<std::mutex> lock(mutex_);
  return items_.empty();
}

namespace {

// The settings of a platform that keeps none.
class NoSettings : public Settings {
 public:
  std::string get(const std::string&) const override { return ""; }
  void set(const std::string&, const std::string&) override {}
};

}  // namespace

Runtime::Runtime(const Art& art, const Services& services)
    : art_(art), services_(services), log_(services.log) {
  if (!services_.settings) {
    noSettings_ = std::make_unique<NoSettings>();
    services_.settings = noSettings_.get();
  }
  standIn_ = std::make_unique<View>(art_, standInPlace_, nullptr, nullptr);
  // Scenes named "overlay_..." lie over every screen, in the order of their names.
  for (const auto& [name, scene] : art_.scenes) {
    if (name.rfind(kOverlayPrefix, 0) != 0) continue;
    for (const Placement& p : scene.places) {
      overlays_.push_back(std::make_unique<View>(art_, p, nullptr, &dirty_));
      overlays_.back()->hide();
    }
  }
  for (auto [scene, views] : {std::pair{"notice", &notice_}, {"notice_question", &question_}}) {
    if (const Scene* over = art_.scene(scene)) {
      for (const Placement& p : over->places) {
        views->push_back(std::make_unique<View>(art_, p, nullptr, &dirty_));
        views->back()->hide();
      }
    }
  }
}

void Runtime::setModal(std::vector<std::string> views) {
  modal_ = std::move(views);
  updateButtonLooks();
}

bool Runtime::isModal(const std::string& view) const {
  for (const std::string& m : modal_)
    if (m == view) return true;
  return false;
}

void Runtime::showNotice(const std::string& line1, const std::string& line2) {
  for (auto& v : notice_) {
    if (v->name() == "notice_line1") v->setText(line1);
    if (v->name() == "notice_line2") v->setText(line2);
    v->show();
  }
  noticeShown_ = !notice_.empty();
}

void Runtime::hideNotice() {
  for (auto& v : notice_) v->hide();
  noticeShown_ = false;
}

void Runtime::showNoticeQuestion() {
  for (auto& v : question_) v->show();
  questionShown_ = !question_.empty();
  // What was under the pointer is covered now (or, without a question in the art, stays).
  updateButtonLooks();
}

void Runtime::hideNoticeQuestion() {
  for (auto& v : question_) v->hide();
  questionShown_ = false;
  updateButtonLooks();
}

const std::string& Runtime::label() const {
  static const std::string none;
  if (position_ < 1 || position_ > static_cast<int>(art_.frames.size())) return none;
  return art_.frames[static_cast<std::size_t>(position_ - 1)].label;
}

void Runtime::onArrive(int position, std::function<void()> action) {
  entry_[position] = std::move(action);
}

bool Runtime::onArrive(const std::string& name, std::function<void()> action) {
  int p = art_.positionOf(name);
  if (p > 0) onArrive(p, std::move(action));
  return p > 0;
}

bool Runtime::stoppedAt(const std::string& name) const {
  int p = art_.positionOf(name);
  return p > 0 && position_ == p && !playing_;
}

void Runtime::begin() { arrive(1, true); }

void Runtime::gotoAndStop(const std::string& label) {
  int p = art_.positionOf(label);
  if (p > 0) arrive(p, false);
}

void Runtime::gotoAndPlay(const std::string& label) {
  int p = art_.positionOf(label);
  if (p > 0) arrive(p, true);
}

void Runtime::gotoPosition(int position, bool play) {
  if (position >= 1 && position <= static_cast<int>(art_.frames.size())) arrive(position, play);
}

void Runtime::arrive(int position, bool play) {
  position_ = position;
  playing_ = play;
  if (position >= 1 && position <= static_cast<int>(art_.frames.size())) {
    const Frame& f = art_.frames[static_cast<std::size_t>(position - 1)];
    if (f.scene != sceneName_) buildScene(f.scene);
    for (auto& [inst, pose] : f.sets) view(inst).setPose(pose);
  }
  dirty_ = true;
  stir();  // the entry action, the new screen's handlers and its views are seen from now on
  auto it = entry_.find(position);
  if (it != entry_.end()) {
    auto action = it->second;  // the action may replace the table entry while it runs
    action();
  }
}

void Runtime::buildScene(const std::string& name) {
  // A press that started on the old screen does not turn into a click on the new one.
  pressed_.clear();
  roots_.clear();
  index_.clear();
  sceneName_ = name;
  ++sceneGeneration_;
  const Scene* scene = art_.scene(name);
  if (!scene) return;
  for (const Placement& p : scene->places) {
    roots_.push_back(std::make_unique<View>(art_, p, nullptr, &dirty_));
    index_.emplace(p.name, roots_.back().get());
  }
  updateButtonLooks();
}

namespace {

// The view at a path ("name" or "parent.child") whose root rootNamed finds (null when missing).
View* viewAt(std::string_view path, const std::function<View*(std::string_view)>& rootNamed) {
  auto dot = path.find('.');
  View* v = rootNamed(path.substr(0, dot));
  while (v && dot != std::string_view::npos) {
    path.remove_prefix(dot + 1);
    dot = path.find('.');
    v = v->child(path.substr(0, dot));
  }
  return v;
}

}  // namespace

View* Runtime::find(std::string_view path) {
  return viewAt(path, [this](std::string_view root) -> View* {
    auto it = index_.find(std::string(root));
    if (it != index_.end()) return it->second;
    for (auto* over : {&overlays_, &notice_, &question_})  // found on every screen
      for (auto& n : *over)
        if (n->name() == root) return n.get();
    return nullptr;
  });
}

View& Runtime::view(std::string_view path) {
  View* v = find(path);
  return v ? *v : *standIn_;
}

bool Runtime::add(Bindings& list, const std::string& name, std::function<void()> fn,
                  std::function<bool()> wantsFrame) {
  for (auto& b : list)
    if (b.name == name) return false;
  list.push_back({name, std::move(fn), std::move(wantsFrame)});
  return true;
}

void Runtime::remove(Bindings& list, const std::string& name) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& b) { return b.name == name; }),
             list.end());
}

void Runtime::fire(const Bindings& list) {
  // Handlers may bind and unbind while they run: work on a copy, as the event saw it.
  Bindings copy = list;
  for (auto& b : copy) b.fn();
}

void Runtime::bind(Event event, const std::string& handler, std::function<void()> fn) {
  // A new frame handler has not seen the state yet: it gets frames to react in.
  if (add(bindings_[event], handler, std::move(fn)) && event == Event::Frame) stir();
}

void Runtime::bindReactive(const std::string& handler, std::function<void()> fn,
                           std::function<bool()> watching) {
  if (!watching) watching = [] { return false; };
  if (add(bindings_[Event::Frame], handler, std::move(fn), std::move(watching))) stir();
}

void Runtime::unbind(Event event, const std::string& handler) { remove(bindings_[event], handler); }

bool Runtime::isBound(Event event, const std::string& handler) const {
  auto it = bindings_.find(event);
  if (it == bindings_.end()) return false;
  for (auto& b : it->second)
    if (b.name == handler) return true;
  return false;
}

void Runtime::bindClick(const std::string& button, const std::string& handler,
                        std::function<void()> fn) {
  add(clicks_[button], handler, std::move(fn));
}

void Runtime::bindKey(Key key, const std::string& screen, const std::string& handler,
                      std::function<void()> fn) {
  add(keys_[{key, screen}], handler, std::move(fn));
}

bool Runtime::clickButton(const std::string& button) {
  View* v = find(button);
  if (!v || !v->isButton()) return false;
  Rect box = v->stageBox();
  double x = box.x + box.w / 2, y = box.y + box.h / 2;
  if (topButtonAt(x, y) != v) return false;
  auto it = clicks_.find(button);
  if (it == clicks_.end()) return false;
  stir();
  fire(it->second);
  updateButtonLooks();  // the click may have changed the screen under the pointer
  return true;
}

void Runtime::keyPress(Key key) {
  if (questionShown_) return;  // the question covers the keys' buttons too
  // Both lists are read before either runs: a handler that changes the screen does not hand
  // the same press on to the next screen.
  Bindings screen, every;
  if (auto it = keys_.find({key, label()}); it != keys_.end() && !label().empty())
    screen = it->second;
  if (auto it = keys_.find({key, ""}); it != keys_.end()) every = it->second;
  stir();
  fire(screen);
  fire(every);
}

int Runtime::loadSound(const std::string& file, std::function<void(bool ok)> done) {
  int id = ++nextSound_;
  // Every completion handed over through the queue is something that happened.
  services_.sound->load(id, file, [this, done = std::move(done)](bool ok) {
    stir();
    done(ok);
  });
  return id;
}

int Runtime::playSound(int sound) {
  int channel = ++nextChannel_;
  bool ok = services_.sound->play(sound, [this, channel] {
    stir();
    auto it = soundEnds_.find(channel);
    if (it == soundEnds_.end()) return;
    Bindings list = it->second;
    soundEnds_.erase(channel);  // a channel ends once
    fire(list);
  });
  return ok ? channel : -1;
}

void Runtime::bindSoundEnd(int channel, const std::string& handler, std::function<void()> fn) {
  if (channel < 0) return;
  add(soundEnds_[channel], handler, std::move(fn));
}

void Runtime::unbindSoundEnd(int channel, const std::string& handler) {
  auto it = soundEnds_.find(channel);
  if (it == soundEnds_.end()) return;
  remove(it->second, handler);
  if (it->second.empty()) soundEnds_.erase(it);
}

void Runtime::readFileAsync(const std::string& path,
                            std::function<void(bool ok, std::string)> done) {
  std::string bytes;
  bool ok = services_.files->readFile(path, bytes);
  services_.queue->post([this, done = std::move(done), ok, bytes = std::move(bytes)]() mutable {
    stir();
    done(ok, std::move(bytes));
  });
}

void Runtime::startTimer(double intervalMs) {
  timerInterval_ = intervalMs;
  timerRunning_ = true;
  ++timerEpoch_;
}

void Runtime::setFrameRate(double fps) {
  if (fps > 0) frameRate_ = fps;
}

namespace {

// Whether the coming frame moves a sprite: one that plays, at the root of the screen or in the
// current pose of its parent (the views a frame advances).
bool spritePlays(const View& v) {
  if (v.playing() && v.currentPose()) return true;
  for (auto& c : v.children())
    if (c->active() && spritePlays(*c)) return true;
  return false;
}

}  // namespace

bool Runtime::frameNeeded() const {
  if (playing_ || down_) return true;  // the main screen's sweep looks at a held pointer
  if (auto it = bindings_.find(Event::Frame); it != bindings_.end())
    for (auto& b : it->second)
      if (!b.wantsFrame || b.wantsFrame()) return true;
  for (auto* views : {&roots_, &overlays_})
    for (auto& r : *views)
      if (spritePlays(*r)) return true;
  return false;
}

bool Runtime::framesWanted() const { return quietFrames_ < kSettleFrames || frameNeeded(); }

bool Runtime::ticksWanted() const {
  auto it = bindings_.find(Event::Timer);
  return timerRunning_ && it != bindings_.end() && !it->second.empty();
}

void Runtime::frame() {
  bool needed = frameNeeded();
  stirred_ = false;
  // Handlers bound while this frame's timeline step runs (by an entry action) start with the
  // next frame; those unbound meanwhile do not run.
  Bindings before = bindings_[Event::Frame];
  if (playing_) {
    if (position_ < static_cast<int>(art_.frames.size()))
      arrive(position_ + 1, true);
    else
      playing_ = false;
  }
  std::uint64_t gen = sceneGeneration_;
  for (std::size_t i = 0; i < roots_.size() && gen == sceneGeneration_; ++i) roots_[i]->advance();
  for (auto& o : overlays_) o->advance();
  Bindings run;
  for (auto& b : before)
    if (isBound(Event::Frame, b.name)) run.push_back(b);
  fire(run);
  // A frame that had a reason of its own, or in which something happened, may have left
  // something for the handlers to react to: the settling starts again after it.
  if (needed || stirred_)
    quietFrames_ = 0;
  else if (quietFrames_ < kSettleFrames)
    ++quietFrames_;
}

void Runtime::timerTick() {
  if (!ticksWanted()) return;
  stir();
  fire(bindings_[Event::Timer]);
}

View* Runtime::topButtonAt(double x, double y) {
  // Only points on the stage hit anything: hidden views lie far outside it.
  if (x < 0 || y < 0 || x > kStageWidth || y > kStageHeight) return nullptr;
  View* hit = nullptr;
  std::function<void(View*)> visit = [&](View* v) {
    if (!v->active()) return;
    if (v->isButton() && v->stageBox().contains(x, y)) hit = v;
    for (auto& c : v->children()) visit(c.get());
  };
  // The question lies over everything and, while it shows, is all that can be hit; the modal
  // views likewise below it.
  if (!questionShown_) {
    for (auto* views : {&roots_, &overlays_})
      for (auto& r : *views)
        if (modal_.empty() || isModal(r->name())) visit(r.get());
  }
  for (auto& q : question_) visit(q.get());
  return hit;
}

void Runtime::updateButtonLooks() {
  View* over = topButtonAt(px_, py_);
  std::function<void(View*)> visit = [&](View* v) {
    if (v->isButton()) {
      int look = 1;
      if (v == over) look = down_ ? (v->name() == pressed_ ? 3 : 1) : 2;
      v->setButtonLook(look);
    }
    for (auto& c : v->children()) visit(c.get());
  };
  for (auto* views : {&roots_, &overlays_, &question_})
    for (auto& r : *views) visit(r.get());
}

void Runtime::pointerMove(double x, double y) {
  stir();
  px_ = x;
  py_ = y;
  updateButtonLooks();
}

void Runtime::pointerDown(double x, double y) {
  stir();
  px_ = x;
  py_ = y;
  down_ = true;
  View* b = topButtonAt(x, y);
  pressed_ = b ? b->name() : "";
  updateButtonLooks();
  // Nothing under the question or the modal views is hit.
  if (!questionShown_ && modal_.empty()) fire(bindings_[Event::StageDown]);
}

void Runtime::pointerUp(double x, double y) {
  stir();
  px_ = x;
  py_ = y;
  release(true);
}

void Runtime::release(bool allowClick) {
  if (!down_) return;
  down_ = false;
  std::string pressed = pressed_;
  pressed_.clear();
  fire(bindings_[Event::StageUp]);
  View* b = topButtonAt(px_, py_);
  bool click = allowClick && b && !pressed.empty() && b->name() == pressed;
  updateButtonLooks();
  if (click) {
    auto it = clicks_.find(pressed);
    if (it != clicks_.end()) fire(it->second);
    updateButtonLooks();  // the click may have changed the screen under the pointer
  }
}

void Runtime::focus(bool gained) {
  stir();
  if (!gained) release(false);  // a release missed while away is a release
  fire(bindings_[gained ? Event::FocusGained : Event::FocusLost]);
}

namespace {

// Paints views and what they hold onto a canvas, in order (those not shown leave nothing).
void paintViews(const std::vector<std::unique_ptr<View>>& views, Canvas& canvas) {
  std::function<void(View&)> paint = [&](View& v) {
    if (!v.active() || !v.shown()) return;
    double alpha = v.stageAlpha();
    if (alpha <= 0) return;
    if (v.kind() == ViewKind::Field) {
      canvas.text(v.text(), v.placement().style, v.stageScaleY(), v.stageBox(), alpha);
      return;
    }
    const Pose* p = v.currentPose();
    if (!p) return;
    double scale = v.stageScaleY();
    for (const Layer& l : p->layers) {
      if (l.kind == Layer::Kind::Image) {
        canvas.image(l.file(), v.toStage(l.box), alpha * l.alpha);
      } else if (l.kind == Layer::Kind::Text) {
        canvas.text(l.text(), l.style(), scale, v.toStage(l.box), alpha * l.alpha);
      } else if (View* c = v.child(l.child().name)) {
        paint(*c);
      }
    }
  };
  for (auto& v : views) paint(*v);
}

}  // namespace

void Runtime::draw(Canvas& canvas) {
  paintViews(roots_, canvas);
  paintViews(overlays_, canvas);
  paintViews(notice_, canvas);
  paintViews(question_, canvas);
  dirty_ = false;
}

void Runtime::setNextScreens(const std::string& from, std::vector<std::string> to) {
  next_[from] = std::move(to);
}

void Runtime::setArrivalLook(const std::string& screen,
                             std::function<void(const ViewFinder&)> look) {
  if (int p = art_.positionOf(screen)) looks_[p] = std::move(look);
}

const std::function<void(const Runtime::ViewFinder&)>* Runtime::arrivalLook(int position) const {
  auto it = looks_.find(position);
  return it == looks_.end() ? nullptr : &it->second;
}

std::vector<std::unique_ptr<View>> Runtime::sceneAhead(const std::string& scene,
                                                       bool* dirty) const {
  std::vector<std::unique_ptr<View>> views;
  if (const Scene* sc = art_.scene(scene))
    for (const Placement& place : sc->places)
      views.push_back(std::make_unique<View>(art_, place, nullptr, dirty));
  return views;
}

void Runtime::arriveAhead(int position, std::vector<std::unique_ptr<View>>& views) const {
  ViewFinder find = [&](std::string_view path) -> View& {
    View* v = viewAt(path, [&](std::string_view root) -> View* {
      for (auto& r : views)
        if (r->name() == root) return r.get();
      return nullptr;
    });
    return v ? *v : *standIn_;
  };
  for (const auto& [inst, pose] : art_.frames[static_cast<std::size_t>(position - 1)].sets)
    find(inst).setPose(pose);
  if (auto* look = arrivalLook(position)) (*look)(find);
}

void Runtime::drawAhead(Canvas& canvas) const {
  const int count = static_cast<int>(art_.frames.size());
  auto frame = [&](int p) -> const Frame& { return art_.frames[static_cast<std::size_t>(p - 1)]; };
  // The positions the timeline plays on to from p: those with neither label nor mark (reached
  // only by playing), then the labelled or marked one they lead into.
  std::vector<int> positions;
  auto sequence = [&](int p) {
    int q = p + 1;
    while (q <= count && frame(q).label.empty() && frame(q).mark.empty()) positions.push_back(q++);
    if (q > p + 1 && q <= count) positions.push_back(q);
  };
  if (position_ < 1 || position_ > count) return;
  sequence(position_);
  const Frame& here = frame(position_);
  auto it = next_.find(here.label.empty() ? here.mark : here.label);
  if (it != next_.end())
    for (const std::string& name : it->second)
      if (int p = art_.positionOf(name)) {
        positions.push_back(p);
        sequence(p);
      }
  // Each position as an arrival there first shows it: its scene built anew, then what the
  // arrival sets.
  std::vector<std::unique_ptr<View>> views;
  std::string scene;
  bool scratch = false;  // the views' changes go nowhere
  for (int p : positions) {
    const Frame& f = frame(p);
    if (views.empty() || f.scene != scene) {
      scene = f.scene;
      views = sceneAhead(scene, &scratch);
    }
    arriveAhead(p, views);
    paintViews(views, canvas);
  }
}

bool Runtime::drawComingFrame(Canvas& canvas) const {
  const int count = static_cast<int>(art_.frames.size());
  if (!playing_ || position_ < 1 || position_ > count) return false;
  bool scratch = false;  // the views' changes go nowhere
  std::vector<std::unique_ptr<View>> views;
  const Frame* next =
      position_ < count ? &art_.frames[static_cast<std::size_t>(position_)] : nullptr;
  if (next && next->scene != sceneName_) {
    views = sceneAhead(next->scene, &scratch);
  } else {
    for (const auto& root : roots_) views.push_back(root->copy(&scratch));
  }
  // As frame() goes: the timeline's step (at its end it only stops), then the sprites play on.
  if (next) arriveAhead(position_ + 1, views);
  for (auto& v : views) v->advance();
  paintViews(views, canvas);
  paintViews(overlays_, canvas);
  paintViews(notice_, canvas);
  paintViews(question_, canvas);
  return true;
}

}  // namespace rt
