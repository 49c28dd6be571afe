// The in-room options overlay: open and close, the sound switch, and home to the title.
#include "services/Options_mc.hpp"

#include "rt/record.hpp"
#include "rt/sound.hpp"
#include "services/Game.hpp"
#include "services/shellLink.hpp"

// The constructor copies the global volume, and the frame 1 script stops the clip and wires the
// open button. Taps then move the overlay between frames 1 and 2, wiring the open frame's buttons
// on each opening. The mute choice lives in the shared record, where SDKManager::handleActivate
// also reads it.
Options_mc::Options_mc() {
  sound_transform.volume = rt::SoundSystem::instance().volume();
  addFrameScript(1, [this] {
    stop();
    showCollapsed();
  });
}

// Applies index as it is now; changing index later does not redraw a button already shown, so the
// hint bar also moves open_btn itself.
void Options_mc::showCollapsed() {
  auto* open = require<rt::Clip>("open_btn");
  open->gotoAndStop(index);
  open->addListener(rt::ev::TAP, this, &Options_mc::onOpen_btn);
}

// Same (owner, handler) registrations collapse to one, so opening again never doubles a tap.
void Options_mc::onOpen_btn(rt::Event&) {
  gotoAndStop(2);
  require<rt::Clip>("close_btn")->gotoAndStop(index);
  require<rt::Clip>("close_btn")->addListener(rt::ev::TAP, this, &Options_mc::onClose_btn);
  require<rt::DisplayObject>("close")->addListener(rt::ev::TAP, this, &Options_mc::onClose_btn);
  require<rt::DisplayObject>("home")->addListener(rt::ev::TAP, this, &Options_mc::onHome_btn);
  auto* sound = require<rt::Clip>("sound");
  sound->addListener(rt::ev::TAP, this, &Options_mc::onSound_btn);
  require<rt::DisplayObject>("complain")->setVisible(false);
  auto rec = shareObj();
  sound->gotoAndStop(rec && recordFlag(*rec, "sound_mute") ? 2 : 1);
}

void Options_mc::close() {
  gotoAndStop(1);
  showCollapsed();
}

void Options_mc::onClose_btn(rt::Event&) { close(); }

// From sound_mute false, a tap stores true, sets volume 0, shows frame 2 and flushes the record.
// With no record nothing changes.
void Options_mc::onSound_btn(rt::Event&) {
  auto rec = shareObj();
  if (!rec) return;
  bool muted = !recordFlag(*rec, "sound_mute");
  rec->set("sound_mute", muted);
  sound_transform.volume = muted ? 0 : 1;
  require<rt::Clip>("sound")->gotoAndStop(muted ? 2 : 1);
  rt::SoundSystem::instance().setVolume(sound_transform.volume);
  rec->flush();
}

void Options_mc::onHome_btn(rt::Event&) {
  Game* game = Game::_instance;
  // Checked before close(), so a tap that cannot reach the title leaves the overlay open.
  if (!game || !game->root_mc) return;
  close();
  mainContentGoTitle(*game->root_mc);
}
