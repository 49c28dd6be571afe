// The room body's one-way states on room 1: a used item never comes back to the hand, a found candy is
// never lost, and each refusal is told on standard error.
#include "room_fixture.hpp"

class ItemStatesTest : public RoomFixture {};

TEST_F(ItemStatesTest, AUsedItemIsNeverHeldOrPickedAgain) {
  body->itemGetSet("dart");
  ASSERT_TRUE(body->itemStateSet("dart", 2));
  body->itemUsedSet();
  heard();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(body->itemStateSet("dart", 1));
  EXPECT_FALSE(body->itemStateSet("dart", 0));
  body->itemGetSet("dart");
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(body->itemState("dart"), 2);
  EXPECT_EQ(heard(), Sounds{});  // a refused pick-up gives no pick-up sound
  EXPECT_EQ(clip("m1_btn")->currentLabel(), "used");
  EXPECT_NE(told.find("room 1: item \"dart\" is used (2); setting it to 1 was refused"), std::string::npos) << told;
  EXPECT_TRUE(body->itemStateSet("dart", 3));  // a room's states beyond used stay free
}

TEST_F(ItemStatesTest, SettingTheRoomUpAgainKeepsUsedItemsAndFoundCandies) {
  body->itemGetSet("key01");
  body->itemStateSet("key01", 2);
  body->itemGetSet("coin01");
  body->candyGetSet(3);
  testing::internal::CaptureStderr();
  body->startGameSet();
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(body->itemState("key01"), 2);
  EXPECT_EQ(body->itemState("coin01"), 0);  // held is not one-way
  EXPECT_TRUE(body->checkerGetCandy(3));
  EXPECT_NE(told.find("candy 3 is found; losing it was refused"), std::string::npos) << told;
}
