// Room 1's art against its code: every class's contract holds, and every place picture and close-up
// covers the overview with a picture that takes taps, so nothing behind it can be pressed.
#include "room_fixture.hpp"

class Room01ArtTest : public RoomFixture {};

TEST_F(Room01ArtTest, EveryClassedSymbolKeepsItsContract) {
  for (const std::string& line : rt::checkContracts(lib, rt::ClassRegistry::instance())) ADD_FAILURE() << line;
}

TEST_F(Room01ArtTest, PlacesAndCloseUpsCoverTheOverview) {
  expectPlacesCoverOverview({
      {"p02_left", {"vase_btn", "shelf_btn", "device_btn", "balloon_btn", "floor_btn"}},
      {"p03_right", {"darts_btn", "frame_btn", "rack_btn", "door_btn"}},
      {"p04_sofa", {}},
      {"p05_machine", {}},
  });
}

TEST_F(Room01ArtTest, EveryRoomSoundAndTheMusicHaveAPlayableRecipe) {
  std::vector<std::string> assets = {"BGM_play01"};
  for (const std::string& name : RoomBody::soundNames()) assets.push_back("SE_" + name.substr(3));
  EXPECT_EQ(assets.size(), 32u);
  for (const std::string& asset : assets) {
    const rt::SoundDef* sound = lib.sound(asset);
    ASSERT_NE(sound, nullptr) << asset;
    EXPECT_GT(rt::recipeLengthMs(sound->recipe), 0) << asset;
  }
}
