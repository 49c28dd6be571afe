// Room 1's art against its code: every class's contract holds, and every place picture and close-up
// covers the overview with a picture that takes taps, so nothing behind it can be pressed.
#include "room_fixture.hpp"

class Room01ArtTest : public RoomFixture {
 protected:
  // Taps on a grid over the stage's picture area; none may reach the overview under the shown place.
  void expectCovered(const std::string& where) {
    rt::Container* overview = body->stage_mc->childAs<rt::Container>("main_mc");
    for (double y = 2; y < 700; y += 23)
      for (double x = 2; x < 640; x += 23) {
        rt::Point p = body->stage_mc->localToGlobal({x, y});
        rt::DisplayObject* hit = stage->hitTest(p);
        ASSERT_NE(hit, nullptr) << where << " at " << x << ", " << y;
        ASSERT_FALSE(overview->contains(hit)) << where << " lets " << hit->path() << " take a tap at " << x << ", " << y;
      }
  }
};

TEST_F(Room01ArtTest, EveryClassedSymbolKeepsItsContract) {
  for (const std::string& line : rt::checkContracts(lib, rt::ClassRegistry::instance())) ADD_FAILURE() << line;
}

TEST_F(Room01ArtTest, PlacesAndCloseUpsCoverTheOverview) {
  struct Place {
    const char* hotspot;
    std::vector<const char*> closeUps;
  };
  const Place places[] = {
      {"p02_left", {"vase_btn", "shelf_btn", "device_btn", "balloon_btn", "floor_btn"}},
      {"p03_right", {"darts_btn", "frame_btn", "rack_btn", "door_btn"}},
      {"p04_sofa", {}},
      {"p05_machine", {}},
  };
  for (const Place& p : places) {
    enterPlace(p.hotspot);
    expectCovered(p.hotspot);
    for (const char* btn : p.closeUps) {
      tap(btn);
      expectCovered(btn);
      tap("prev_btn");
    }
    leavePlace();
  }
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
