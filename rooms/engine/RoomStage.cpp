// The room stage: set-up, the zoom into places and back, and the shared refreshers.
//
// Zoom, driven by tick handlers on main_mc (one zoom runs at a time; a reversal retraces the steps shown):
//   state          event                 effect
//   "main"         press on a place      zoom in over the in table, ending on "zoom"
//   zooming in     press on a place      that place: new origin and view, going on from the same step
//   zooming in     back tap              reverse: back through the steps shown, ending on "main"
//   "zoom"         back tap              zoom out over the out table, ending on "main"
//   zooming out    press on a place      reverse toward that place, ending on "zoom" with back armed
//   zooming out    back tap              nothing: the place is already leaving
//   "zoom"         press on a place      nothing: the place shown covers the overview, which a press
//                                        reaches only in the bands beside the stage (off-stage art shows there)
// While a zoom runs, the place shown takes no other tap (its pictures swallow them whole), so it stays on
// its main picture, where the back button a reversal arms stands.
#include "rooms/engine/RoomStage.hpp"

#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/engine/wiring.hpp"
#include "rt/geom.hpp"
#include "shell/owner.hpp"

namespace {
// Art sizes pass through scale factors, so a centre meant to be whole can come out a hair below it.
int integerPart(double v) { return rt::truncInt(v + (v < 0 ? -1e-6 : 1e-6)); }
}  // namespace

const std::vector<int>& RoomStage::zoomInTable() {
  static const std::vector<int> t = {10, 35, 55, 70, 80, 88, 93, 97, 99, 100};
  return t;
}

const std::vector<int>& RoomStage::zoomOutTable() {
  static const std::vector<int> t = {100, 75, 55, 40, 30, 22, 17, 13, 11, 10};
  return t;
}

RoomStage::RoomStage(std::vector<std::string> places, int machineCandy)
    : places_(std::move(places)), machine_candy_(machineCandy) {
  addFrameScript(1, [this] {
    root_mc = ownerUp<RoomBody>(this, 1);
    place_zoom_cnt = place_zoom_xpos = place_zoom_ypos = 0;
    zoom_scale_array.clear();
    zoom_alpha_array.clear();
    startSystemStageSet();
    stop();
    place_array = places_;
    viewRoomAllCheck();
  });
  addFrameScript(2, [this] { stop(); });
}

rt::Clip* RoomStage::main_mc() const { return childAs<rt::Clip>("main_mc"); }
rt::Clip* RoomStage::zoom_mc() const { return childAs<rt::Clip>("zoom_mc"); }

void RoomStage::startSystemStageSet() {
  setHandCursor(true);
  gotoAndStop("main");
  listenUntilRemoved(require<rt::Clip>("main_mc"), this, {{rt::ev::PRESS, &RoomStage::stageMainClickCheck}},
                     &RoomStage::addEventAllRemoveSet);
}

void RoomStage::addEventAllRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

void RoomStage::stageMainClickCheck(rt::Event& e) { stagePlaceMoveCheck(e.target); }

bool RoomStage::isPlace(const std::string& name) const {
  for (const auto& p : place_array)
    if (p == name) return true;
  return false;
}

void RoomStage::stagePlaceMoveCheck(rt::DisplayObject* hotspot) {
  rt::Clip* main = main_mc();
  if (!hotspot || !main || !isPlace(hotspot->name())) return;
  if (currentLabel() != "main" && currentLabel() != "move") return;
  if (zoomingOut()) {
    zoomRetraceSet();
    main->removeListener(rt::ev::ENTER_FRAME, this, &RoomStage::placeZoomOutMoveCheck);
  } else if (!zoomingIn()) {
    zoomStepsSet(zoomInTable(), true);
  }
  place_zoom_xpos = integerPart(hotspot->width() * 0.5 + hotspot->x());
  place_zoom_ypos = integerPart(hotspot->height() * 0.5 + hotspot->y());
  main->addListener(rt::ev::ENTER_FRAME, this, &RoomStage::placeZoomInMoveCheck);
  gotoAndStop("move");
  rt::Clip* zoom = require<rt::Clip>("zoom_mc");
  zoom->gotoAndStop(hotspot->name());
  zoom->setAlpha(0);
  placeTapsHoldSet();
  placeZoomBackBtnSet();
  if (root_mc) root_mc->soundPlaySet("se_zoom_in");
  if (auto it = place_mark_obj.find(hotspot->name()); it != place_mark_obj.end() && root_mc)
    root_mc->hintStepMarkSet(it->second);
}

void RoomStage::placeZoomBackBtnSet() {
  rt::Clip* zoom = zoom_mc();
  auto* place = zoom ? zoom->childAs<rt::Container>("place_mc") : nullptr;
  if (!place) return;
  listenUntilRemoved(place->require("back_btn"), this, {{rt::ev::TAP, &RoomStage::placeZoomOutBtnClick}},
                     &RoomStage::addEventBackBtnRemoveSet);
}

void RoomStage::addEventBackBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

void RoomStage::placeZoomOutBtnClick(rt::Event&) {
  rt::Clip* main = main_mc();
  if (!main || zoomingOut()) return;
  if (zoomingIn()) {
    zoomRetraceSet();
    main->removeListener(rt::ev::ENTER_FRAME, this, &RoomStage::placeZoomInMoveCheck);
  } else {
    zoomStepsSet(zoomOutTable(), false);
  }
  main->addListener(rt::ev::ENTER_FRAME, this, &RoomStage::placeZoomOutMoveCheck);
  gotoAndStop("move");
  placeTapsHoldSet();
}

// The pictures take taps as a whole, so nothing inside them reacts; every other part but the back button
// takes none. Each part's own settings are kept to give back when the zoom settles.
void RoomStage::placeTapsHoldSet() {
  rt::Clip* zoom = zoom_mc();
  auto* place = zoom ? zoom->childAs<rt::Container>("place_mc") : nullptr;
  if (!place) return;
  for (const rt::ObjectPtr& kid : place->children()) {
    bool held = false;
    for (const HeldPart& h : held_parts_) held = held || h.part.lock() == kid;
    if (held || kid->name() == "back_btn") continue;
    rt::Container* c = kid->asContainer();
    held_parts_.push_back({kid, kid->mouseEnabled(), c && c->mouseChildren()});
    if (kid->name() != "main_mc" && kid->name() != "zoom_mc") kid->setMouseEnabled(false);
    if (c) c->setMouseChildren(false);
  }
}

void RoomStage::placeTapsReleaseSet() {
  for (const HeldPart& h : held_parts_) {
    rt::ObjectPtr part = h.part.lock();
    if (!part) continue;
    part->setMouseEnabled(h.mouseEnabled);
    if (rt::Container* c = part->asContainer()) c->setMouseChildren(h.mouseChildren);
  }
  held_parts_.clear();
}

// A fresh zoom: the table's scales, alphas 0, 0.1 ... 0.9 going in and 1, 0.9 ... 0.1 going out.
void RoomStage::zoomStepsSet(const std::vector<int>& scales, bool in) {
  zoom_scale_array = scales;
  zoom_alpha_array.clear();
  for (int i = 0; i < static_cast<int>(scales.size()); ++i)
    zoom_alpha_array.push_back((in ? i : ZOOM_STEPS - i) / double(ZOOM_STEPS));
  place_zoom_cnt = 0;
}

// A reversal runs back through the looks already shown, from the one before the last.
void RoomStage::zoomRetraceSet() {
  std::vector<int> scales;
  std::vector<double> alphas;
  for (int i = place_zoom_cnt - 2; i >= 0; --i) {
    scales.push_back(zoom_scale_array[i]);
    alphas.push_back(zoom_alpha_array[i]);
  }
  zoom_scale_array = std::move(scales);
  zoom_alpha_array = std::move(alphas);
  place_zoom_cnt = 0;
}

void RoomStage::placeZoomInMoveCheck(rt::Event&) {
  zoomTickSet();
  if (place_zoom_cnt >= static_cast<int>(zoom_scale_array.size())) zoomInFinishSet();
}

void RoomStage::placeZoomOutMoveCheck(rt::Event&) {
  zoomTickSet();
  if (place_zoom_cnt >= static_cast<int>(zoom_scale_array.size())) zoomOutFinishSet();
}

void RoomStage::zoomTickSet() {
  rt::Clip* zoom = zoom_mc();
  if (zoom && place_zoom_cnt < static_cast<int>(zoom_scale_array.size())) {
    zoom->setAlpha(zoom_alpha_array[place_zoom_cnt]);
    placeZoomMoveSet();
  }
  ++place_zoom_cnt;
}

void RoomStage::placeZoomMoveSet() {
  rt::Clip* zoom = zoom_mc();
  if (!zoom || place_zoom_cnt >= static_cast<int>(zoom_scale_array.size())) return;
  double s = zoom_scale_array[place_zoom_cnt] / 100.0;
  zoom->setPosition(place_zoom_xpos * (1 - s), place_zoom_ypos * (1 - s));
  zoom->setScale(s);
}

void RoomStage::zoomInFinishSet() {
  place_zoom_cnt = 0;
  if (rt::Clip* zoom = zoom_mc()) {
    zoom->setPosition(0, 0);
    zoom->setScale(1);
    zoom->setAlpha(1);
  }
  if (rt::Clip* main = main_mc()) main->removeListener(rt::ev::ENTER_FRAME, this, &RoomStage::placeZoomInMoveCheck);
  gotoAndStop("zoom");
  placeTapsReleaseSet();
}

// Nothing is reset: the place holder and its view leave the display with the frame change.
void RoomStage::zoomOutFinishSet() {
  place_zoom_cnt = 0;
  held_parts_.clear();
  if (rt::Clip* main = main_mc()) main->removeListener(rt::ev::ENTER_FRAME, this, &RoomStage::placeZoomOutMoveCheck);
  gotoAndStop("main");
}

bool RoomStage::zoomingIn() const {
  rt::Clip* main = main_mc();
  return main && main->hasListener(rt::ev::ENTER_FRAME, rt::HandlerKey::of(this, &RoomStage::placeZoomInMoveCheck));
}

bool RoomStage::zoomingOut() const {
  rt::Clip* main = main_mc();
  return main && main->hasListener(rt::ev::ENTER_FRAME, rt::HandlerKey::of(this, &RoomStage::placeZoomOutMoveCheck));
}

bool RoomStage::zoomRunning() const { return zoomingIn() || zoomingOut(); }

void RoomStage::viewFrameSet(rt::DisplayObject* clip, const std::string& label) {
  rt::Clip* c = clip ? clip->asClip() : nullptr;
  if (!c) return;
  if (label.empty()) c->gotoAndStop(1);
  else c->gotoAndStop(label);
}

rt::DisplayObject* RoomStage::overviewProp(const std::string& name) const {
  rt::Clip* main = main_mc();
  return main ? main->child(name) : nullptr;
}

void RoomStage::viewItemVisibleCheck(rt::DisplayObject* clip, const std::string& item) const {
  if (clip && root_mc) clip->setVisible(!root_mc->checkerGetItem(item));
}

void RoomStage::viewCandyVisibleCheck(rt::DisplayObject* clip) const {
  if (clip && root_mc) clip->setVisible(!root_mc->checkerGetCandy(nameNumber(clip->name(), "candy")));
}

// No coin: frame 1; coin in: "coin"; turned: "candy" until the machine's candy is taken, then "empty".
void RoomStage::viewCandyMachineCheck(rt::DisplayObject* machine) const {
  if (!machine || !root_mc) return;
  std::string label;
  if (root_mc->checkerUsedItem("coin01"))
    label = !root_mc->machine_gacha_flag ? "coin" : root_mc->checkerGetCandy(machine_candy_) ? "empty" : "candy";
  viewFrameSet(machine, label);
}
