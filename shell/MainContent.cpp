// The main content clip's first frame, the save record and the shell's sound.
#include "shell/MainContent.hpp"

#include <iostream>

#include "rt/app.hpp"
#include "services/SDKManager.hpp"
#include "shell/SaveRecord.hpp"
#include "shell/listen.hpp"

namespace {
// Sound name -> field, in the order of the fields.
constexpr std::string MainContent::*SOUND_FIELDS[] = {
    &MainContent::se_btn_cancel, &MainContent::se_btn_click01, &MainContent::se_btn_click02,
    &MainContent::se_btn_sound,  &MainContent::se_door_close,  &MainContent::se_door_open,
    &MainContent::se_lock01};
// Paired with SOUND_FIELDS by index, so both arrays must keep the same order and length; a name
// out of place would fill and play another sound's field.
constexpr const char* SOUND_NAMES[] = {"se_btn_cancel", "se_btn_click01", "se_btn_click02", "se_btn_sound",
                                       "se_door_close", "se_door_open",   "se_lock01"};
}  // namespace

MainContent::MainContent() {
  // The record is opened first because startMainSet and recordDefaultsSet read it, the latter
  // without a null test. The user info goes out after the defaults are in, so a fresh record
  // reports level 1 and the default tips.
  addFrameScript(1, [this] {
    openRecordSet();
    startMainSet();
    recordDefaultsSet();
    SDKManager* sdk = SDKManager::getInstance();
    sdk->submitExtraData(3);
    sdk->kyt_setUserInfo(std::to_string(SaveRecord::maxLevel(share_obj->get(SaveRecord::MAX_LEVEL))),
                         std::to_string(SaveRecord::tipsNum(share_obj->get(SaveRecord::TIPS_NUM))), "0");
    stop();
  });
}

void MainContent::openRecordSet() {
  share_obj = rt::LocalRecord::open(rt::Application::instance().id());
  list_page_num = 1;
  bgm_play_mc = nullptr;
  ch_sound_effect_obj.stopAll();
  soundCreateSet();
  // Checked before recordDefaultsSet replaces bad values, so the notice can still quote what was
  // stored.
  auto damaged = SaveRecord::damagedKeys(*share_obj);
  if (damaged.empty()) return;
  std::string line;
  for (auto& d : damaged) line += (line.empty() ? "" : ", ") + d;
  std::cerr << "eighteen-rooms: the save record holds values of the wrong kind or out of range: " << line
            << "; they read as their defaults or nearest valid values" << std::endl;
}

// Start-up defaults: tipsNum is stored at once; a clamped tipsNum, maxLevel and evaluate reach storage
// with the next flush.
void MainContent::recordDefaultsSet() {
  rt::LocalRecord& r = *share_obj;
  const rt::Json* tips = r.get(SaveRecord::TIPS_NUM);
  // Two kinds of bad tips are told apart. A missing, negative or non-numeric value becomes the
  // default, while a usable number that is fractional or too large is only adjusted, so 0.5
  // becomes 0.
  if (!SaveRecord::tipsValid(tips)) {
    r.set(SaveRecord::TIPS_NUM, SaveRecord::TIPS_DEFAULT);
    recordFlush();
  } else if (!SaveRecord::tipsInRange(tips)) {
    r.set(SaveRecord::TIPS_NUM, SaveRecord::tipsNum(tips));
  }
  const rt::Json* ml = r.get(SaveRecord::MAX_LEVEL);
  int level = SaveRecord::maxLevel(ml);
  // Compares the stored value with its cleaned reading, so a stored 0 is rewritten as 1 and a good
  // value is left alone.
  if (!ml || *ml != level) r.set(SaveRecord::MAX_LEVEL, level);
  const rt::Json* ev = r.get(SaveRecord::EVALUATE);
  if (!ev || !ev->is_boolean()) r.set(SaveRecord::EVALUATE, false);
  // A damaged switch reads as sound on, which is what an absent one means.
  const rt::Json* mute = r.get(SaveRecord::SOUND_MUTE);
  if (mute && !mute->is_boolean()) r.erase(SaveRecord::SOUND_MUTE);
}

void MainContent::soundCreateSet() {
  for (size_t i = 0; i < std::size(SOUND_NAMES); ++i) {
    std::string name = SOUND_NAMES[i];
    // Dropping the first three characters turns "se_btn_cancel" into the asset name
    // "SE_btn_cancel".
    this->*SOUND_FIELDS[i] = "SE_" + name.substr(3);
  }
}

// Returns a pointer into this object, or null for a name the shell does not have.
const std::string* MainContent::soundField(const std::string& name) const {
  for (size_t i = 0; i < std::size(SOUND_NAMES); ++i)
    if (name == SOUND_NAMES[i]) return &(this->*SOUND_FIELDS[i]);
  return nullptr;
}

int MainContent::checkerSavedRoomNumber() const {
  return share_obj ? SaveRecord::completeNumber(share_obj->get(SaveRecord::COMPLETE_NUMBER)) : 0;
}

// Only progress is written: with complete_number at 7, clearing room 5 again changes nothing. The
// failure flag is reset before that early return, so an earlier failed flush does not count
// against a replay, which is judged by the storage alone. If the flush fails, complete_number has
// still advanced, and the room list opens the next room for this session.
void MainContent::roomClearCheck(int room) {
  clear_flush_failed = false;
  if (!share_obj || room <= complete_number) return;
  complete_number = std::min(room, ROOMS_MAX);
  share_obj->set(SaveRecord::COMPLETE_NUMBER, complete_number);
  clear_flush_failed = !recordFlush();
}

// Reads the storage back rather than the record in memory, which always holds the new value.
bool MainContent::checkerRoomDataSave(int room) const {
  if (!share_obj || clear_flush_failed) return false;
  rt::Json stored = share_obj->storedValue(SaveRecord::COMPLETE_NUMBER);
  // An empty storage slot reads as 0, so no room counts as saved.
  return room <= SaveRecord::completeNumber(stored.is_null() ? nullptr : &stored);
}

bool MainContent::recordFlush() { return share_obj && share_obj->flush(); }

void MainContent::startMainSet() {
  sound_basic_volume = 0.8;
  // Later clears are compared with this number, so it has to be loaded before the first
  // roomClearCheck.
  complete_number = checkerSavedRoomNumber();
  soundVolumeSet();
}

void MainContent::soundPlaySet(const std::string& name) {
  const std::string* asset = soundField(name);
  if (!asset) {
    std::cerr << "eighteen-rooms: the shell has no sound \"" << name << "\"" << std::endl;
    return;
  }
  ch_sound_effect_obj.play(name, *asset);
}

void MainContent::soundVolumeSet() {
  bool muted = share_obj && SaveRecord::isTrue(share_obj->get(SaveRecord::SOUND_MUTE));
  // Muting sets the volume to 0 and leaves sounds playing, so switching back on needs no restart.
  rt::SoundSystem::instance().setVolume(muted ? 0 : sound_basic_volume);
}

void MainContent::soundBtnStartSet(rt::Clip* btn) {
  btn->setHandCursor(true);
  btn->setMouseChildren(false);
  tapUntilRemoved(btn, this, &MainContent::soundBtnClickCheck);
  soundBtnMarkCheck(btn);
}

void MainContent::soundBtnClickCheck(rt::Event& e) {
  if (!share_obj) return;
  // An absent switch reads as not muted, so the first tap on a fresh record stores true.
  share_obj->set(SaveRecord::SOUND_MUTE, !SaveRecord::isTrue(share_obj->get(SaveRecord::SOUND_MUTE)));
  recordFlush();
  if (auto* btn = dynamic_cast<rt::Clip*>(e.currentTarget)) soundBtnMarkCheck(btn);
  // The new volume is applied before the click sound: switching on is heard, switching off is
  // silent.
  soundVolumeSet();
  soundPlaySet("se_btn_sound");
}

void MainContent::soundBtnMarkCheck(rt::Clip* btn) {
  bool muted = share_obj && SaveRecord::isTrue(share_obj->get(SaveRecord::SOUND_MUTE));
  btn->require<rt::DisplayObject>("mute_mc")->setVisible(muted);
}
