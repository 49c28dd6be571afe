// Room 9's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room09/Room09Stage.hpp"

#include "rooms/room09/Room09Body.hpp"

Room09Stage::Room09Stage() : RoomStage({"p02_left", "p03_right", "p04_door", "p05_table"}, 5) {}

const Room09Body* Room09Stage::body() const { return dynamic_cast<const Room09Body*>(root_mc); }

void Room09Stage::viewRoomAllCheck() {
  viewMicrophoneCheck(overviewProp("microphone_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewTurntableCheck(overviewProp("turntable_mc"));
  viewSunglassCheck(overviewProp("sunglass_mc"));
  viewRecordCheck(overviewProp("record_mc"));
  viewCandyVisibleCheck(overviewProp("candy2_mc"));
  viewCandyVisibleCheck(overviewProp("candy3_mc"));
}

// The stand: empty until the microphone is set, then candy 1 on it until taken.
void Room09Stage::viewMicrophoneCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  if (!root_mc->checkerUsedItem("microphone01")) return viewFrameSet(clip, "");
  viewFrameSet(clip, root_mc->checkerGetCandy(1) ? "empty" : "candy");
}

// Locked: frame 1; open: the microphone inside until taken.
void Room09Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  const Room09Body* b = body();
  if (!b) return;
  if (!b->device_pass_lock) return viewFrameSet(clip, "");
  viewFrameSet(clip, b->checkerGetItem("microphone01") ? "empty" : "microphone");
}

// Empty until the record is on; then the disc to turn; once turned, the coin until it is taken.
void Room09Stage::viewTurntableCheck(rt::DisplayObject* clip) const {
  const Room09Body* b = body();
  if (!b) return;
  if (!b->checkerUsedItem("record01")) return viewFrameSet(clip, "");
  if (!b->turntable_lock) return viewFrameSet(clip, "record");
  viewFrameSet(clip, b->checkerGetItem("coin01") ? "empty" : "coin");
}

void Room09Stage::viewSunglassCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "sunglass01"); }
void Room09Stage::viewRecordCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "record01"); }
