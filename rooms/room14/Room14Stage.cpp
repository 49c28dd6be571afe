// Room 14's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room14/Room14Stage.hpp"

#include "rooms/room14/Room14Body.hpp"

Room14Stage::Room14Stage() : RoomStage({"p02_left", "p03_door", "p04_right", "p05_table"}, MACHINE_CANDY) {}

const Room14Body* Room14Stage::body() const { return dynamic_cast<const Room14Body*>(root_mc); }

// The candy machine stands only on the right wall, so the overview does not draw it.
void Room14Stage::viewRoomAllCheck() {
  viewBalloonCheck(overviewProp("balloon_mc"));
  viewWeatherCheck(overviewProp("weather_mc"));
  viewMatchboxCheck(overviewProp("matchbox_mc"));
  viewCandyVisibleCheck(overviewProp("candy1_mc"));
  viewCandyVisibleCheck(overviewProp("candy3_mc"));
}

// Whole until the pin pricks it; then candy 2 shows inside until it is taken.
void Room14Stage::viewBalloonCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, !root_mc->checkerUsedItem("pin01") ? "" : root_mc->checkerGetCandy(2) ? "empty" : "candy");
}

// Closed until the marks are right; then the coin lies inside until it is taken.
void Room14Stage::viewWeatherCheck(rt::DisplayObject* clip) const {
  const Room14Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->weather_pass_lock ? "" : b->checkerGetItem("coin01") ? "empty" : "coin");
}

void Room14Stage::viewMatchboxCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "matchbox"); }
