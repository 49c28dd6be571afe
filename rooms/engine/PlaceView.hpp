// A place view: the clip shown in the stage's place holder while the player is in a place. It dispatches
// taps by instance name through its tables, opens and closes close-ups, and carries the handler patterns
// every room's views are made of (pick-ups, item uses and locks, keypad box, door, candy machine).
#pragma once
#include <functional>
#include <map>
#include <string>

#include "rooms/engine/names.hpp"
#include "rooms/engine/wiring.hpp"
#include "rt/display.hpp"

class RoomBody;
class RoomStage;

class PlaceView : public rt::Clip {
 public:
  enum class Shape { CloseUps, SinglePicture };
  using Tap = std::function<void(rt::DisplayObject& target)>;

  explicit PlaceView(Shape shape);

  void startPlaceSet();
  void moveMainPlaceSet();
  void addEventMainPlaceRemoveSet(rt::Event& e);
  void mainPlaceClick(rt::Event& e);
  void zoomPlaceClick(rt::Event& e);
  void systemZoomPlaceMoveSet(const std::string& name);
  void addEventZoomPlaceRemoveSet(rt::Event& e);
  void addEventMoreZoomBackBtnRemoveSet(rt::Event& e);
  virtual void movePrevBtnClick(rt::Event& e);
  void systemMainPlaceBackSet();
  /// The main picture's refresher, run on entry and on every return to the main picture.
  virtual void viewMainPlaceCheck() {}

  // Callbacks of the keypad and the prop clips.
  virtual void inputKeta4ClearCheck() {}
  virtual void escapeSoundSet();
  virtual void goEndingCheck();
  virtual void machineGachaSoundSet();
  virtual void machineGachaFinishSet(rt::Clip* machine);

  // The door and the candy machine, the same in every room.
  void doorOpenCheck();
  void machineCoinCheck();
  void machineGachaCheck();
  /// Redraws the machine picture and the overview (a room without the stage's machine rule overrides it).
  virtual void viewCandyMachineAllCheck();

  RoomBody* root_mc = nullptr;
  RoomStage* stage_mc = nullptr;
  std::string zoom_place_code;

 protected:
  // Dispatch tables: the tapped instance's name to its handler, or to one of the view's operations taking
  // nothing, the tapped button's name (a close-up opener) or the tapped object.
  void onMain(const std::string& name, Tap fn) { main_click_obj[name] = std::move(fn); }
  void onZoom(const std::string& name, Tap fn) { zoom_click_obj[name] = std::move(fn); }
  template <class V, class Op>
  void onMain(const std::string& name, Op V::*op) { onMain(name, bindOp<V>(op)); }
  template <class V, class Op>
  void onZoom(const std::string& name, Op V::*op) { onZoom(name, bindOp<V>(op)); }

  // Pictures of the view (a missing one is an art-contract error).
  rt::Clip* main_mc() const { return require<rt::Clip>("main_mc"); }
  rt::Clip* zoom_mc() const { return require<rt::Clip>("zoom_mc"); }
  /// The picture taps are read from now: the open close-up's, or the main picture.
  rt::Clip* shownPicture() const { return zoom_place_code.empty() ? main_mc() : zoom_mc(); }
  /// The button that leaves the shown level: prev_btn in a close-up, back_btn on the main picture.
  rt::DisplayObject* leaveButton() const { return require(zoom_place_code.empty() ? "back_btn" : "prev_btn"); }
  /// The picture's child `name` (null when absent).
  static rt::DisplayObject* part(rt::DisplayObject* picture, const std::string& name);

  // Handler patterns.
  /// Pick up item: gives it, redraws what showed it, and the overview when it shows the item too.
  void itemPickSet(const std::string& item, const std::function<void()>& redraw, bool overview);
  /// Pick up an item with a tool in hand: the tool is used up first; nothing happens without it.
  bool itemPickWithToolSet(const std::string& tool, const std::string& item, const std::function<void()>& redraw,
                           bool overview, const std::string& sound = "");
  /// Pick up candy n, then redraw where it was (and the overview).
  void candyPickSet(int n, const std::function<void()>& redraw, bool overview);
  /// Use-once item: with the item in hand it is used, redrawn, sounded and marked; returns whether it was.
  bool itemUseOnceSet(const std::string& item, const std::function<void()>& redraw, bool overview,
                      const std::string& sound = "se_object01", int step = -1);
  enum class LockResult { Unlocked, Opened, Locked };
  /// Item lock: the key in hand unlocks only; once the key is used, `open` runs; otherwise "se_lock01".
  LockResult itemLockSet(const std::string& key, const std::function<void()>& open, int step = -1,
                         const std::string& openSound = "se_open01");
  /// Item lock, its one-tap variants: the key in hand is used and `redraw` runs, showing the closed view
  /// as "unlock" (a separate lock button) or the open view at once; otherwise, the key already used
  /// included, "se_lock01".
  bool itemUnlockSet(const std::string& key, const std::function<void()>& redraw, int step = -1,
                     const std::string& sound = "se_unlock01");
  /// Plain container's open view: "empty" once its content was taken, else the content's label.
  static void containerOpenSet(rt::DisplayObject* picture, bool taken, const std::string& content);

  // Keypad box: the closed view is "unlock" once the code was accepted, else the locked frame.
  void keypadBoxCloseSet(rt::DisplayObject* box, const std::string& lockedFrame = "") const;
  void keypadBoxOpenSet(rt::DisplayObject* box, const std::string& item, const std::string& content) const;
  /// Shows the box's keypad `input_mc`.
  void keypadInputViewSet(rt::DisplayObject* box) const;
  /// The accepted code's redraw: the closed view ("unlock") and "se_unlock01".
  void keypadBoxClearSet(rt::DisplayObject* box, const std::string& lockedFrame = "") const;

  void soundPlaySet(const std::string& name) const;

  /// A lock's check button: a wrong input sounds `wrong` and is kept as it stands; the right one sets the
  /// lock, redraws and sounds `right`. Returns whether it opened.
  template <class A, class B>
  bool lockCheckSet(const std::vector<A>& pass, const std::vector<B>& input, bool& lock,
                    const std::function<void()>& redraw, const std::string& right = "se_unlock01",
                    const std::string& wrong = "se_button01") const {
    if (!sameJoined(pass, input)) {
      soundPlaySet(wrong);
      return false;
    }
    lock = true;
    redraw();
    soundPlaySet(right);
    return true;
  }

  /// The room body and stage as the room's own classes. A view the art placed where no room's body and
  /// stage are three and two parents up is an art-contract error (reported, never a crash).
  RoomBody& room() const;
  template <class S>
  S& stageAs() const { return ownerAs<S>(stage_mc, "room stage two"); }
  template <class B>
  B& bodyAs() const { return ownerAs<B>(root_mc, "room body three"); }

  std::map<std::string, Tap> main_click_obj;
  std::map<std::string, Tap> zoom_click_obj;
  int machine_coin_mark = -1;              // hint step of the coin going in, -1 for none
  std::string escape_sound = "se_escape";  // the door's escape sound

 private:
  template <class V>
  Tap bindOp(void (V::*op)()) {
    return [this, op](rt::DisplayObject&) { (static_cast<V*>(this)->*op)(); };
  }
  template <class V>
  Tap bindOp(void (V::*op)(const std::string&)) {
    return [this, op](rt::DisplayObject& t) { (static_cast<V*>(this)->*op)(t.name()); };
  }
  template <class V>
  Tap bindOp(void (V::*op)(rt::DisplayObject&)) {
    return [this, op](rt::DisplayObject& t) { (static_cast<V*>(this)->*op)(t); };
  }
  /// Uses up the key in hand with its sound and mark; false when it is not in hand.
  bool keyUseSet(const std::string& key, const std::string& sound, int step);
  void pictureTapsSet(bool on);
  template <class T, class P>
  T& ownerAs(P* p, const char* where) const {
    if (auto* t = dynamic_cast<T*>(p)) return *t;
    throw rt::ArtContractError("art contract: place view " + path() + " has no " + where + " parents up");
  }
  void dispatchSet(const std::map<std::string, Tap>& table, rt::Event& e);
  Shape shape_;
};
