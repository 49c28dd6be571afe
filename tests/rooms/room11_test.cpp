// Room 11 on the shipped art: every place picture and close-up covers the overview, and the thermometer's
// readings at the pot and the pan go when the finger slides off, leaving the pot and the pan open.
#include "room_harness.hpp"
#include "rooms/room11/Room11Body.hpp"

namespace {

class Room11Test : public RoomHarness<Room11Body> {
 protected:
  // Rooms 4 and 5 draw the candies "square01" and "stick02" that room 11 shares with them.
  Room11Test() : RoomHarness(11, "Room11Body", {"room04.json", "room05.json", "room11.json"}) {}
};

TEST_F(Room11Test, EveryClassedSymbolKeepsItsContract) {
  for (const std::string& line : rt::checkContracts(lib, rt::ClassRegistry::instance()))
    if (line.find("room11.json") != std::string::npos) ADD_FAILURE() << line;
}

TEST_F(Room11Test, PlacesAndCloseUpsCoverTheOverview) {
  expectPlacesCoverOverview({
      {"p02_left", {"bookshelf_btn", "frog_btn", "shelf_btn", "pan_btn"}},
      {"p03_center", {"vase_btn", "device_btn", "gas_btn"}},
      {"p04_right", {"machine_btn"}},
      {"p05_table", {}},
  });
}

// Each row opens a lid and holds the thermometer over what it uncovers, then slides the finger away.
TEST_F(Room11Test, AReadingGoesWhenTheFingerSlidesOffAndTheLidStaysOpen) {
  struct Case {
    const char* place;
    const char* closeUp;  // "" for the table's single picture
    const char* open;
    const char* picture;
    int readingStep;
  };
  const Case cases[] = {{"p05_table", "", "pot_open_btn", "place_mc/main_mc", 5},
                        {"p02_left", "pan_btn", "pan_open_btn", "place_mc/zoom_mc", 7}};
  body->itemGetSet("thermometer01");
  tap("m1_btn");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    enterPlace(c.place);
    if (*c.closeUp) tap(c.closeUp);
    tap(c.open);
    rt::DisplayObject* reading = obj(std::string(c.picture) + "/hint_mc");
    press("hint_btn");
    EXPECT_TRUE(reading->visible());
    EXPECT_EQ(step(c.readingStep), -1);
    moveTo({600, 40});
    EXPECT_FALSE(reading->visible());
    release();
    tick();
    EXPECT_EQ(obj(c.picture)->asClip()->currentLabel(), "up");
    if (*c.closeUp) tap("prev_btn");
    leavePlace();
  }
}

}  // namespace
