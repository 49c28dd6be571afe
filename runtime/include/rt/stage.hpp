// The stage: game area and screen mapping, the tick with its phases, frame scripts, deferred destruction,
// touch dispatch and drag. One stage per process.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/display.hpp"
#include "rt/registry.hpp"

namespace rt {

enum class Align { Centre, Bottom, Top };

class Stage : public Owner, public EventSource {
 public:
  static constexpr int kFrameRate = 24;

  Stage(const ArtLibrary& lib, double gameWidth = 640, double gameHeight = 960);
  ~Stage() override;
  /// The one live stage, or null.
  static Stage* current();

  const ArtFactory& factory() const { return factory_; }
  const ArtLibrary& library() const { return lib_; }

  /// Puts the document root in place (it becomes on the display).
  void setRoot(std::shared_ptr<DisplayObject> root);
  DisplayObject* root() const { return root_.get(); }

  // Game area and screen.
  double gameWidth() const { return gameW_; }
  double gameHeight() const { return gameH_; }
  void setScreenSize(int w, int h);
  int fullScreenWidth() const { return screenW_; }
  int fullScreenHeight() const { return screenH_; }
  void setAlign(Align a);
  Align align() const { return align_; }
  std::string alignName() const;
  void setScaleMode(std::string m) { scaleMode_ = std::move(m); }
  const std::string& scaleMode() const { return scaleMode_; }
  void setQuality(std::string q) { quality_ = std::move(q); }
  const std::string& quality() const { return quality_; }
  /// Game-area to screen mapping (show-all scale and the aligned offset).
  double screenScale() const;
  Point screenOffset() const;
  Point screenToStage(Point screen) const;
  Point stageToScreen(Point stagePoint) const;

  // The tick.
  /// Runs one frame: queued calls, timelines, frame scripts, enter-frame listeners, destruction.
  void tick();
  long long frameCount() const { return frames_; }
  /// True when no clip on the display is playing and no enter-frame listener is registered.
  bool quiet() const;
  /// Runs fn between frames, at the start of the next tick (safe from any phase).
  void post(std::function<void()> fn);
  /// Runs queued frame scripts now (after a handler that made or moved clips).
  void runScripts();
  /// Destroys what was removed during the phase that just ended.
  void collect();

  // Frame scripts and deferred destruction (used by Clip and Container).
  /// Queues a frame script; it runs if the clip is still on the display and still on that frame visit.
  void queueScript(Clip* c, unsigned visit, std::function<void()> fn);
  /// Keeps a removed object alive until the current phase ends.
  void bury(std::shared_ptr<DisplayObject> o);
  /// Ends a phase: queued frame scripts run, then what was removed is destroyed.
  void endPhase();

  // Touch: one finger, screen coordinates.
  void pointerDown(Point screen);
  void pointerMove(Point screen);
  void pointerUp(Point screen);
  /// Cancels a press (deactivation, focus lost) as a release outside its target: the pressed object gets
  /// its roll-out (unless it had one) and release-outside; no release or tap follows. Not during a dispatch.
  void cancelPress();
  Point pointerStage() const { return pointer_; }
  bool pressed() const { return pressTarget_.lock() != nullptr; }
  /// The innermost object that takes a tap at a stage point, or null.
  DisplayObject* hitTest(Point stagePoint) const;

  // Drag (used by DisplayObject::startDrag).
  void beginDrag(DisplayObject* o, std::optional<Rect> limits);
  void endDrag(DisplayObject* o);

  /// Bumped by every visible change; a renderer draws only when it moved.
  unsigned long long revision() const { return revision_; }
  void touch() { ++revision_; }
  /// True while a handler or script is running.
  bool dispatching() const { return depth_ > 0; }
  /// Reports an art-contract error once per message on standard error.
  void reportError(const std::string& msg);
  const std::vector<std::string>& errors() const { return errors_; }
  /// Runs fn, catching art-contract errors (reported, the game goes on).
  void guarded(const std::function<void()>& fn);

 private:
  void advanceTimelines();
  void deliverEnterFrame();
  void dispatchPointer(const char* type, DisplayObject* target);
  void applyDrag();
  DisplayObject* hitIn(Container* c, Point local) const;

  const ArtLibrary& lib_;
  ArtFactory factory_;
  std::shared_ptr<DisplayObject> root_;
  double gameW_, gameH_;
  int screenW_ = 1080, screenH_ = 1920;
  Align align_ = Align::Centre;
  std::string scaleMode_ = "showAll", quality_ = "high";
  long long frames_ = 0;
  unsigned long long revision_ = 1;
  int depth_ = 0;

  struct Script {
    std::weak_ptr<DisplayObject> clip;
    unsigned visit;
    std::function<void()> fn;
  };
  bool runningScripts_ = false;
  std::deque<Script> scripts_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::shared_ptr<DisplayObject>> graveyard_;
  std::vector<std::string> errors_;

  Point pointer_;
  std::weak_ptr<DisplayObject> pressTarget_;
  bool rolledOut_ = false;
  std::weak_ptr<DisplayObject> drag_;
  Point dragOffset_;
  std::optional<Rect> dragLimits_;
  friend class DisplayObject;
};

}  // namespace rt
