// The test room body and its installation into the play clip.
#include "fixture_room.hpp"

#include "rt/registry.hpp"
#include "shell/MainContent.hpp"
#include "shell/owner.hpp"

// Acts as a room with just enough behaviour for the shell: music, two ways to a clear screen and a
// candy row. On frame 1 the body looks up its owners, takes its room number from the play clip's
// frame and connects its buttons. While music plays, MainContent points at this body through
// bgm_play_mc; both escapes and removal from the stage go through bgmStopSet, which clears that
// pointer. installFixtureRoom has to change the art and register the class before the play clip is
// made.
FixtureRoomBody::FixtureRoomBody() {
  addFrameScript(1, [this] {
    parent_mc = ownerUp<MainContent>(this, 2);
    auto* play = ownerUp<rt::Clip>(this, 1);
    room_number = play ? play->currentFrame() : 1;
    require("fixture_music_btn")->addListener(rt::ev::TAP, this, &FixtureRoomBody::musicClick);
    require("fixture_escape_btn")->addListener(rt::ev::TAP, this, &FixtureRoomBody::escapeClick);
    require("fixture_ending_btn")->addListener(rt::ev::TAP, this, &FixtureRoomBody::endingClick);
    addListener(rt::ev::REMOVED_FROM_STAGE, this, &FixtureRoomBody::addEventBgmRemoveSet);
  });
}

// Swaps the three-character prefix: se_door_close plays the sound SE_door_close. A name shorter
// than three characters makes substr throw.
void FixtureRoomBody::soundPlaySet(const std::string& name) { sounds.play(name, "SE_" + name.substr(3)); }

void FixtureRoomBody::bgmPlaySet() {
  sounds.play("bgm_play", "BGM_fixture", 0, 9999);
  if (parent_mc) parent_mc->bgm_play_mc = this;
}

void FixtureRoomBody::bgmStopSet() {
  sounds.stop("bgm_play");
  if (parent_mc) parent_mc->bgm_play_mc = nullptr;
}

// Room 4, candy 1 gives (4 + 1) % 5 = 0, which is pop01.
std::string FixtureRoomBody::checkerCandyName(int n) const { return kCandies[(room_number + n) % 5]; }

void FixtureRoomBody::musicClick(rt::Event&) { bgmPlaySet(); }

void FixtureRoomBody::escapeClick(rt::Event&) {
  bgmStopSet();
  require<rt::Clip>("stage_mc")->gotoAndStop(room_number >= 18 ? "final" : "ending");
}

void FixtureRoomBody::endingClick(rt::Event&) {
  bgmStopSet();
  require<rt::Clip>("stage_mc")->gotoAndStop("ending");
}

void FixtureRoomBody::addEventBgmRemoveSet(rt::Event&) {
  // bgm_play_mc is a raw pointer, so it must be cleared before this body can be destroyed.
  bgmStopSet();
  removeListener(rt::ev::REMOVED_FROM_STAGE, this, &FixtureRoomBody::addEventBgmRemoveSet);
}

void installFixtureRoom(rt::ArtLibrary& lib) {
  rt::SymbolDef& play = lib.mutableSymbols().at("PlayClip");
  play.layers.clear();  // the shell is tested with the fixture body in every room, not the real rooms
  rt::LayerDef layer{"fixture_rooms", {}};
  // Frames count from 1, and each span covers a single frame, so room k's body is on stage only at
  // frame k.
  for (int k = 1; k <= play.frames; ++k) {
    rt::SpanDef s;
    s.id = k;
    s.name = "room_body_mc";
    s.symbol = "FixtureRoom";
    s.from = s.to = k;
    s.keys.push_back(rt::KeyDef{k, {}, {}, {}, {}, {}, {}, {}});
    layer.spans.push_back(s);
  }
  play.layers.push_back(layer);
  lib.mutableSounds()["BGM_fixture"] =
      rt::SoundDef{"BGM_fixture", rt::Json::parse(R"({"music": {"bpm": 120, "notes": "C5 E5 G5 E5"}})")};
  rt::ClassRegistry::instance().add("FixtureRoomBody", [] { return std::make_shared<FixtureRoomBody>(); },
                                    {{}, {"stage_mc", "fixture_music_btn", "fixture_escape_btn", "fixture_ending_btn"}, {}, 0});
}
