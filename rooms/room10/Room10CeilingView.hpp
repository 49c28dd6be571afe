// Room 10's ceiling: candy 5 on the lamp, reached only with the umbrella, and candy 4 seen at the edge.
#pragma once
#include "rooms/engine/PlaceView.hpp"

class Room10CeilingView : public PlaceView {
 public:
  Room10CeilingView();
  void viewMainPlaceCheck() override;
  void candy05GetCheck();
};
