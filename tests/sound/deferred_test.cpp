// The stand-in that holds sound until the audio device opens after the first frame.
#include <gtest/gtest.h>

#include "library.hpp"
#include "rt/sound.hpp"

namespace {

TEST(DeferredSound, WhatStillPlaysAtAttachIsCarriedOverAndOldHandlesStayHarmless) {
  rt::SoundSystem::keepLog(true);
  rt::ArtLibrary lib = standardSounds();
  rt::DeferredSound d(&lib);
  rt::Channel music = d.play("BGM_loop", 0, 9999);
  rt::Channel click = d.play("SE_click");
  d.setVolume(0.5);
  for (int i = 0; i < 4; ++i) d.tick();  // the click (100 ms) is over before the device opens
  auto real = std::make_unique<rt::HeadlessSound>(&lib);
  rt::HeadlessSound* heard = real.get();
  d.attach(std::move(real));
  ASSERT_EQ(heard->log().size(), 2u) << "the volume, then the music";
  EXPECT_EQ(heard->log()[0].kind, rt::SoundRecord::Volume);
  EXPECT_EQ(heard->log()[1].asset, "BGM_loop");
  EXPECT_EQ(heard->log()[1].loops, 9999);
  EXPECT_TRUE(d.playing(music));
  EXPECT_FALSE(d.playing(click));
  rt::Channel later = d.play("SE_long");
  d.stop(click);  // an old handle that happens to match nothing stops nothing
  EXPECT_TRUE(d.playing(later));
  d.stop(music);
  EXPECT_FALSE(d.playing(music));
  EXPECT_TRUE(d.playing(later));
  EXPECT_DOUBLE_EQ(d.volume(), 0.5);
}

}  // namespace
