// The main content clip: owner of the save record and the shell's sound, and the screen flow by labels.
#pragma once
#include <memory>
#include <string>

#include "rt/display.hpp"
#include "rt/record.hpp"
#include "rt/sound.hpp"

class RoomBodyBase;

class MainContent : public rt::Clip {
 public:
  static constexpr int ROOMS_MAX = 18;
  static constexpr const char* LABELS[] = {"load_data", "in_title", "title",    "rooms",  "out_title",
                                           "out_rooms", "in_play",  "play",     "out_play", "change"};

  MainContent();

  // Save record and sound.
  int checkerSavedRoomNumber() const;
  void roomClearCheck(int room);
  bool checkerRoomDataSave(int room) const;
  void startMainSet();
  void soundPlaySet(const std::string& name);
  void soundVolumeSet();
  void soundBtnStartSet(rt::Clip* btn);
  void soundBtnClickCheck(rt::Event& e);
  void soundBtnMarkCheck(rt::Clip* btn);
  /// Flushes the record; false (and a notice from the record) when it could not be written.
  bool recordFlush();

  // Screen flow.
  void sceneInFinishCheck();
  void sceneOutFinishCheck();
  void sceneRoomChangeFinishCheck();
  void inRoom();
  /// The room body of `bgm_play_mc` when it still stands in the room container, else null.
  RoomBodyBase* playingBody() const;
  /// Hides the play screen's hint bar and option menu under a clear screen; the next play frame brings
  /// them back afresh.
  void playBarsHideSet();

  std::shared_ptr<rt::LocalRecord> share_obj;
  int complete_number = 0;
  int play_room_number = 1;
  int list_page_num = 1;
  double sound_basic_volume = 0.8;
  RoomBodyBase* bgm_play_mc = nullptr;  // written by room bodies: bgmPlaySet and bgmStopSet
  rt::NamedSounds ch_sound_effect_obj;

  // The seven shell sounds: each field holds its sound asset.
  std::string se_btn_cancel, se_btn_click01, se_btn_click02, se_btn_sound, se_door_close, se_door_open,
      se_lock01;

 private:
  void openRecordSet();
  void recordDefaultsSet();
  void soundCreateSet();
  const std::string* soundField(const std::string& name) const;
  void enterRoomSet();

  // The flush that recorded the latest clear failed; the save check reports it.
  bool clear_flush_failed = false;
};
