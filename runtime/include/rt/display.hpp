// The display tree: objects, containers, clips with timelines, and the graphic, text and bitmap leaves.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/event.hpp"
#include "rt/geom.hpp"

namespace rt {

class Container;
class Clip;
class Stage;

/// Raised when code requires a child or label the art does not hold. Caught by the dispatcher.
class ArtContractError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where a timeline-placed child came from: its layer and span id in the parent's symbol.
struct TimelineSlot {
  int layer = -1;
  int span = 0;
  bool valid() const { return layer >= 0; }
};

/// What the drawing side keeps of an object between frames, in screen pixels.
struct DrawNote {
  Rect box;                        // where the object and everything inside it were drawn last
  unsigned long long content = 0;  // moves whenever anything inside the object changes
  bool noted = false;              // already in the stage's list of changed objects
  // The renderer's own bookkeeping.
  unsigned long long measured = 0;  // `content` when the last frame was drawn
  long long measuredFrame = -1, movedFrame = -1;
  bool still = false;               // unchanged inside since the frame before
  unsigned long long shapeKey = 0;  // content hash of a shape leaf (0: not yet taken)
};

class DisplayObject : public Owner, public EventSource, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  ~DisplayObject() override = default;

  const std::string& name() const { return name_; }
  void setName(std::string n);
  Container* parent() const { return parent_; }
  /// The stage when this object is on the display, else null.
  Stage* stage() const;
  bool onDisplay() const { return stage() != nullptr; }

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  bool mouseEnabled() const { return mouseEnabled_; }
  bool handCursor() const { return handCursor_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double px, double py);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);
  /// Kept within -180..180.
  void setRotation(double deg);
  /// Clamped to 0..1.
  void setAlpha(double v);
  void setVisible(bool v);
  void setMouseEnabled(bool v);
  void setHandCursor(bool v);

  /// Width and height of the bounds in the parent's coordinates; setting one scales the object.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  Matrix localMatrix() const;
  Matrix globalMatrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  /// The pointer's position in this object's coordinates.
  Point pointer() const;
  /// Bounds in `space`'s coordinates (the parent's when null), whether or not the object is visible.
  Rect bounds(const DisplayObject* space = nullptr) const;
  /// Bounds of the content in the object's own coordinates.
  virtual Rect localBounds() const;
  /// Does the object's own graphics (not its children) contain the local point?
  virtual bool hitsOwn(Point local) const { return false; }

  /// An object whose bounds clip this one's drawing and taps (a rectangular mask), or null.
  void setMask(DisplayObject* m);
  DisplayObject* mask() const;
  /// True for an object serving as another's mask: it is neither drawn nor hit.
  bool isMask() const { return isMask_; }

  /// Makes the object follow the pointer, keeping the grab offset, within `limits` (parent coordinates).
  void startDrag(std::optional<Rect> limits = std::nullopt);
  void stopDrag();

  /// Dispatches e with this as target, bubbling to the stage when e.bubbles. Safe during a dispatch.
  void dispatchEvent(Event& e);

  /// Removes this object from its parent, if any. Safe during a dispatch.
  void removeFromParent();

  virtual Container* asContainer() { return nullptr; }
  virtual Clip* asClip() { return nullptr; }
  /// Path of names from the root, for messages.
  std::string path() const;

  TimelineSlot slot;  // set for timeline-placed children
  mutable DrawNote drawNote;  // kept by the renderer that redraws only what changed
  std::string symbolName;  // the art symbol it was made from, if any

 protected:
  /// A visible property of this object changed: its old and new places on screen need drawing.
  void changed() const;
  /// Something inside this object changed (layers holding it are stale), nothing of its own.
  void contentChanged() const;

 private:
  friend class Container;
  friend class Clip;
  friend class Stage;
  std::string name_;
  Container* parent_ = nullptr;
  Stage* rootOf_ = nullptr;  // set on the stage's root only
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true, mouseEnabled_ = true, handCursor_ = false, isMask_ = false;
  std::weak_ptr<DisplayObject> mask_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
 public:
  Container* asContainer() override { return this; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* childAt(int i) const;
  /// The first child of that name on the current frame, or null.
  DisplayObject* child(const std::string& name) const;
  template <class T>
  T* childAs(const std::string& n) const { return dynamic_cast<T*>(child(n)); }
  /// Like childAs but a missing child is an art-contract error naming this clip, its frame and the name.
  template <class T = DisplayObject>
  T* require(const std::string& n) const {
    T* c = childAs<T>(n);
    if (!c) contractError("child", n);
    return c;
  }
  /// Adds on top (or moves to the top). Safe during a dispatch.
  DisplayObject* addChild(ObjectPtr c);
  DisplayObject* addChildAt(ObjectPtr c, int index);
  /// Detaches at once; destroyed when the current phase ends. Safe during a dispatch.
  void removeChild(DisplayObject* c);
  int childIndex(const DisplayObject* c) const;
  const std::vector<ObjectPtr>& children() const { return children_; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v);
  Rect localBounds() const override;
  /// True when o is this or inside it.
  bool contains(const DisplayObject* o) const;
  [[noreturn]] void contractError(const std::string& what, const std::string& n) const;

 protected:
  std::vector<ObjectPtr> children_;
  bool mouseChildren_ = true;
  friend class Clip;
};

/// A container with a timeline built from an art symbol.
class Clip : public Container {
 public:
  Clip* asClip() override { return this; }
  const SymbolDef* symbol() const { return sym_; }
  int currentFrame() const { return frame_; }
  int totalFrames() const { return sym_ ? sym_->frames : 1; }
  /// Label of the current frame, or of the nearest labelled frame before it ("" when none).
  std::string currentLabel() const;
  /// Label placed exactly on the current frame, or "".
  std::string currentFrameLabel() const;
  bool isPlaying() const { return playing_; }
  bool hasLabel(const std::string& label) const;

  void play();
  void stop();
  /// Go-tos return with the new frame's children built. A go-to to the shown frame does nothing.
  void gotoAndStop(int f);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int f);
  void gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();

  /// Runs `fn` each time frame f is entered, after its children are built.
  void addFrameScript(int f, std::function<void()> fn);
  void addFrameScript(const std::string& label, std::function<void()> fn);

  /// Binds the symbol and builds frame 1 (called once by the art factory).
  void bind(const SymbolDef* sym);
  /// Advances one frame when playing (the stage's tick).
  void tickTimeline();
  /// Counts frame entries; a queued frame script runs only if no later entry happened.
  unsigned visit() const { return visit_; }

 private:
  int resolveLabel(const std::string& label) const;
  void enterFrame(int f);
  void syncChildren(int f);
  void applyKeys(DisplayObject& o, const SpanDef& s, int f);

  const SymbolDef* sym_ = nullptr;
  int frame_ = 0;
  unsigned visit_ = 0;
  bool playing_ = false;
  std::map<int, std::function<void()>> scripts_;
  std::vector<std::pair<std::string, std::function<void()>>> labelScripts_;
};

/// An inline shape: graphics belonging to its parent clip.
class Graphic : public DisplayObject {
 public:
  explicit Graphic(ShapeDef d) : def_(std::move(d)) {}
  const ShapeDef& def() const { return def_; }
  Rect localBounds() const override;
  bool hitsOwn(Point local) const override;

 private:
  ShapeDef def_;
};

/// A text field; a named text instance of the art is one the code can set.
class TextField : public DisplayObject {
 public:
  explicit TextField(ShapeDef d) : def_(std::move(d)) {}
  const std::string& text() const { return def_.text; }
  void setText(const std::string& t);
  void setColour(Colour c);
  const ShapeDef& def() const { return def_; }
  Rect localBounds() const override;
  bool hitsOwn(Point local) const override;

 private:
  ShapeDef def_;
};

/// A picture from the bitmap library, looked up by name.
class Bitmap : public DisplayObject {
 public:
  /// A w x h picture whose top-left corner is at (ox, oy) in its own coordinates.
  Bitmap(std::string bitmapName, double w, double h, double ox = 0, double oy = 0);
  const std::string& bitmapName() const { return bitmap_; }
  Rect localBounds() const override { return {ox_, oy_, w_, h_}; }
  bool hitsOwn(Point local) const override { return localBounds().contains(local); }

 private:
  std::string bitmap_;
  double w_, h_, ox_, oy_;
};

}  // namespace rt
