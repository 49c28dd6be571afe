// Room 10's art against its code: its classes keep their contracts, every place picture and close-up
// covers the overview with a picture that takes taps, and every walkthrough step has its hint picture.
#include <fstream>

#include "room_harness.hpp"
#include "rooms/room10/Room10Body.hpp"
#include "rt/art.hpp"

namespace {

class Room10ArtTest : public RoomHarness<Room10Body> {
 protected:
  // Rooms 3 and 5 draw the candies "long03" and "pop02" that room 10 shares with them.
  Room10ArtTest() : RoomHarness(10, "Room10Body", {"room10.json", "room03.json", "room05.json"}) {}
};

TEST_F(Room10ArtTest, RoomTenClassesKeepTheirContracts) {
  for (const std::string& line : rt::checkContracts(lib, rt::ClassRegistry::instance()))
    if (line.find("Room10") != std::string::npos || line.find("R10") != std::string::npos) ADD_FAILURE() << line;
}

TEST_F(Room10ArtTest, PlacesAndCloseUpsCoverTheOverview) {
  expectPlacesCoverOverview({
      {"p02_left", {"umbrella_btn", "rack_btn"}},
      {"p03_center", {"plant_btn", "monitor_btn", "device_btn", "shelf_btn"}},
      {"p04_right", {"chick_btn", "soil_btn"}},
      {"p05_ceiling", {}},
      {"p06_table", {"machine_btn"}},
  });
}

TEST_F(Room10ArtTest, EveryWalkthroughStepHasItsHintPicture) {
  std::ifstream in(ER_SOURCE_DIR "/assets/hints.json");
  const size_t steps = rt::Json::parse(in).at("rooms").at("10").size();
  ASSERT_EQ(steps, 10u);
  const rt::SymbolDef* card = lib.symbol("Room10Hints");
  ASSERT_NE(card, nullptr);
  for (size_t k = 1; k <= steps; ++k) {
    const rt::BitmapDef* picture = lib.bitmap("LV10_" + std::to_string(k) + ".jpg");
    ASSERT_NE(picture, nullptr) << k;
    EXPECT_EQ(picture->symbol, "Room10Hints");
    EXPECT_EQ(picture->frame, static_cast<int>(k));
    EXPECT_EQ(picture->w, 438);
    EXPECT_EQ(picture->h, 410);
  }
  EXPECT_EQ(card->frames, static_cast<int>(steps));
}

}  // namespace
