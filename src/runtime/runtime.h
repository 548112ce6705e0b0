// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The display runtime that the game is written against: the main timeline of numbered positions,
// the views of the current screen, event bindings, the one event queue, timer, sound and files.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/art.h"
#include "runtime/services.h"
#include "runtime/view.h"

namespace rt {

enum class Event { Frame, Timer, StageDown, StageUp, FocusLost, FocusGained };

// The keys the game answers; the platform turns its own key codes into these.
enum class Key { Escape, Left, Right, Digit1, Digit2, Digit3, Digit4, Digit5, M, Minus, Plus };

class Runtime {
 public:
  static constexpr double kStageWidth = 960;
  static constexpr double kStageHeight = 640;

  Runtime(const Art& art, const Services& services);

  // --- Timeline ---
  int position() const { return position_; }
  int positionOf(const std::string& label) const { return art_.positionOf(label); }
  const std::string& label() const;
  bool playing() const { return playing_; }
  const Art& art() const { return art_; }
  // The art's words of that name (see Art::word).
  std::string word(const std::string& name) const { return art_.word(name); }
  void onArrive(int position, std::function<void()> action);
  // The same for the position that a label or a mark names; false when the art has none.
  bool onArrive(const std::string& name, std::function<void()> action);
  // The timeline stands still at the position of a label or a mark.
  bool stoppedAt(const std::string& name) const;
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(const std::string& label);
  void gotoPosition(int position, bool play);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // Starts the timeline at position 1 (runs its entry actions).
  void begin();

  // --- Views of the current screen ("name" or "parent.child") ---
  View* find(std::string_view path);
  // Like find, but a missing view gives a detached stand-in, so game code never trips on art.
  View& view(std::string_view path);
  const std::vector<std::unique_ptr<View>>& roots() const { return roots_; }
  const std::string& sceneName() const { return sceneName_; }
  std::uint64_t sceneGeneration() const { return sceneGeneration_; }

  // --- Bindings: binding a handler that is already bound (same name) does nothing ---
  // A frame handler bound here looks at every frame: while it is bound, frames are wanted
  // without pause (see framesWanted).
  void bind(Event event, const std::string& handler, std::function<void()> fn);
  // A frame handler that only reacts to what has changed. It runs in every frame that runs, in
  // the order of binding like any other, but wants no frames of its own: those after something
  // happened are enough for it (see framesWanted). Only while watching() is true (it watches the
  // clock, say) does it want every frame; without a watching(), never.
  void bindReactive(const std::string& handler, std::function<void()> fn,
                    std::function<bool()> watching = nullptr);
  void unbind(Event event, const std::string& handler);
  bool isBound(Event event, const std::string& handler) const;
  void bindClick(const std::string& button, const std::string& handler, std::function<void()> fn);
  // A key on one screen (the label of the position shown; "" for every screen). A press runs
  // the screen's handlers of that key, then those for every screen.
  void bindKey(Key key, const std::string& screen, const std::string& handler,
               std::function<void()> fn);
  // The click of a button as a click at the centre of its box would give it: only when it is
  // the topmost button there and on the stage (a hidden or covered button gets nothing). False
  // when it got no click.
  bool clickButton(const std::string& button);

  // --- Sound ---
  int loadSound(const std::string& file, std::function<void(bool ok)> done);
  int playSound(int sound);  // the new channel, or -1 when nothing plays
  void bindSoundEnd(int channel, const std::string& handler, std::function<void()> fn);
  void unbindSoundEnd(int channel, const std::string& handler);

  // --- Files in the storage directory ---
  const std::string& storageDirectory() const { return services_.storageDirectory; }
  FileSystem& files() { return *services_.files; }
  // Reads a whole file now and hands the bytes over as a later event of the queue.
  void readFileAsync(const std::string& path, std::function<void(bool ok, std::string)> done);

  // --- Timer (one repeating timer) ---
  void startTimer(double intervalMs);
  bool timerRunning() const { return timerRunning_; }
  double timerInterval() const { return timerInterval_; }
  std::uint64_t timerEpoch() const { return timerEpoch_; }  // changes at every start

  // --- Frame rate ---
  void setFrameRate(double fps);
  double frameRate() const { return frameRate_; }
  // Whether the next frame can change anything, so that a platform running frames on a beat may
  // leave out those that cannot; one that runs them all anyway behaves just the same. It can while
  // the timeline plays, a sprite plays, the pointer's button is held, a frame handler bound with
  // bind() is bound or a reactive one is watching, and for the first kSettleFrames frames after
  // anything else happened (input, a key, the focus, a timer tick that reached a handler, a
  // delivered completion, an arrival on the timeline, a new frame handler): the first frame reacts
  // to it, the second to what the first did (after a catch-up, which ends its frame, the main
  // screen's handler sets the plots and the item's look in the next).
  static constexpr int kSettleFrames = 2;
  bool framesWanted() const;
  // Whether a timer tick would reach a handler (a tick that reaches none does nothing).
  bool ticksWanted() const;

  // --- Services ---
  double now() { return services_.clock->nowMs(); }
  double random() { return services_.random->uniform(); }
  bool logging() const { return log_.on(); }
  const Log& log() const { return log_; }
  void log(const std::string& line) const { log_(line); }
  template <class V>
  void log(const char* label, const V& value) const {
    log_(label, value);
  }
  Random& randomSource() { return *services_.random; }
  // The player's settings (never null: a platform without any gives a store that keeps nothing).
  Settings& settings() { return *services_.settings; }
  SoundDevice& soundDevice() { return *services_.sound; }
  Clock& clock() { return *services_.clock; }
  EventQueue& queue() { return *services_.queue; }

  // --- Entry points for the platform ---
  void frame();      // one frame: timeline, playing sprites, then frame handlers
  void timerTick();  // the timer fired
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void focus(bool gained);
  void keyPress(Key key);
  void deliverEvents() { services_.queue->deliverAll(); }
  double pointerX() const { return px_; }
  double pointerY() const { return py_; }
  bool pointerHeld() const { return down_; }

  // --- Overlays: the views of the art's scenes named "overlay_...", laid over every screen
  // (under the notice) and found by name on every screen; hidden until shown ---
  static constexpr const char* kOverlayPrefix = "overlay_";
  const std::vector<std::unique_ptr<View>>& overlays() const { return overlays_; }
  // While modal views are set (views of the screen or of an overlay, by name), they are all the
  // player can reach: buttons elsewhere get no click and no hover look (a key's button too), and
  // a press reaches no stage handler. An empty list ends it.
  void setModal(std::vector<std::string> views);
  bool modal() const { return !modal_.empty(); }

  // --- The notice: a banner over every screen, from the art's scene "notice" (a view named
  // "notice" and the fields notice_line1 and notice_line2); hidden until shown ---
  void showNotice(const std::string& line1, const std::string& line2);
  void hideNotice();
  bool noticeShown() const { return noticeShown_; }
  // The question under the notice, from the art's scene "notice_question" (its buttons are bound
  // like any other); hidden until asked. While it shows it is the only thing the player can
  // reach: buttons under it get no click and no hover look, a press reaches no stage handler and
  // keys do nothing. Timers, frames and the focus go on as ever.
  void showNoticeQuestion();
  void hideNoticeQuestion();
  bool noticeQuestionShown() const { return questionShown_; }

  // --- The end of the program: the game asks for it, and the platform ends its run then ---
  void requestEnd() { endRequested_ = true; }
  bool endRequested() const { return endRequested_; }

  // Draws the current screen; dirty() says whether anything changed since the last draw.
  void draw(Canvas& canvas);
  // Where the player can go from a screen (by label or mark): the screens whose pictures the
  // platform may get ready ahead of need.
  void setNextScreens(const std::string& from, std::vector<std::string> to);
  // Draws, for getting pictures ready, what may show next, each position as an arrival there
  // first shows it: the positions the timeline plays on to from here (those with neither label
  // nor mark, then the one they lead into), then each next screen of this one with the positions
  // it plays on to. The stage is not touched.
  void drawAhead(Canvas& canvas) const;
  // A view of a screen drawn ahead, by path ("name" or "parent.child"); a detached stand-in when
  // it is missing.
  using ViewFinder = std::function<View&(std::string_view path)>;
  // The stage's own views as a finder (what view finds), for code that sets a screen's look on
  // the stage or on views drawn ahead alike.
  ViewFinder stageViews() {
    return [this](std::string_view path) -> View& { return view(path); };
  }
  // How the game's arrival at a screen (by label or mark) sets its views, as far as the game can
  // tell before it comes: what is drawn ahead of that screen shows it so.
  void setArrivalLook(const std::string& screen, std::function<void(const ViewFinder&)> look);
  // The look given for a position; null when none was.
  const std::function<void(const ViewFinder&)>* arrivalLook(int position) const;
  // Draws what the coming frame shows if nothing but the timeline moves on meanwhile: while the
  // timeline plays, its next position with the sprites played on; within the scene, the views
  // as they stand with that position's poses; in another one, its views as an arrival there
  // shows them. False, with nothing drawn, when the timeline stands. The stage is not touched.
  bool drawComingFrame(Canvas& canvas) const;
  bool dirty() const { return dirty_; }

 private:
  struct Binding {
    std::string name;
    std::function<void()> fn;
    // Frame handlers only: whether it wants the coming frame itself (null: always).
    std::function<bool()> wantsFrame;
  };
  using Bindings = std::vector<Binding>;
  static bool add(Bindings& list, const std::string& name, std::function<void()> fn,
                  std::function<bool()> wantsFrame = nullptr);
  static void remove(Bindings& list, const std::string& name);
  static void fire(const Bindings& list);

  void arrive(int position, bool play);
  // Views drawn ahead: a scene's as it is built, and what an arrival at a position sets on them
  // (the frame's poses, then the game's look for it).
  std::vector<std::unique_ptr<View>> sceneAhead(const std::string& scene, bool* dirty) const;
  void arriveAhead(int position, std::vector<std::unique_ptr<View>>& views) const;
  void buildScene(const std::string& scene);
  View* topButtonAt(double x, double y);
  void updateButtonLooks();
  void release(bool allowClick);
  // Something happened that the coming frames may have to react to.
  void stir() {
    quietFrames_ = 0;
    stirred_ = true;
  }
  // A reason of its own for the coming frame (framesWanted without the settling frames).
  bool frameNeeded() const;

  const Art& art_;
  Services services_;
  Log log_;
  int position_ = 0;
  bool playing_ = false;
  std::map<int, std::function<void()>> entry_;
  std::string sceneName_;
  std::uint64_t sceneGeneration_ = 0;
  std::vector<std::unique_ptr<View>> roots_;
  std::unordered_map<std::string, View*> index_;
  std::map<Event, Bindings> bindings_;
  std::map<std::string, Bindings> clicks_;
  std::map<std::string, std::vector<std::string>> next_;         // setNextScreens
  std::map<int, std::function<void(const ViewFinder&)>> looks_;  // by position
  std::map<std::pair<Key, std::string>, Bindings> keys_;
  std::unique_ptr<Settings> noSettings_;
  std::map<int, Bindings> soundEnds_;
  int nextSound_ = 0;
  int nextChannel_ = 0;
  bool timerRunning_ = false;
  double timerInterval_ = 1000;
  std::uint64_t timerEpoch_ = 0;
  double frameRate_ = 24;
  double px_ = -1, py_ = -1;
  bool down_ = false;
  std::string pressed_;  // the button the current press started on
  bool dirty_ = true;
  int quietFrames_ = 0;   // frames run since something last happened (up to kSettleFrames)
  bool stirred_ = false;  // something happened during the frame that runs
  bool isModal(const std::string& view) const;

  std::vector<std::unique_ptr<View>> overlays_;  // kept across screens
  std::vector<std::string> modal_;
  std::vector<std::unique_ptr<View>> notice_;  // the notice's views, kept across screens
  bool noticeShown_ = false;
  std::vector<std::unique_ptr<View>> question_;  // the question's views, kept likewise
  bool questionShown_ = false;
  bool endRequested_ = false;
  std::unique_ptr<View> standIn_;
  Placement standInPlace_;
};

}  // namespace rt
