// The room body: the whole state of one visit to a room (items, candies, puzzle fields, sounds, music)
// and the operations every room shares. Each room derives from it and gives its own data.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/sound.hpp"
#include "shell/RoomBodyBase.hpp"

class CandyPanel;
class ItemMenu;
class MainContent;
class RoomStage;

struct CandyRecord {
  std::string candy_name;  // frame label of the candy's picture
  int get_code = 0;        // 0 not found, 1 found
};

class RoomBody : public RoomBodyBase {
 public:
  static constexpr int CANDY_MAX = 5;
  static constexpr int MENU_MAX = 5;

  /// The 31 room sound names in declaration order; each plays the asset "SE_" + the part after "se_".
  static const std::vector<std::string>& soundNames();

  explicit RoomBody(int number);

  void startSystemSet();
  /// Per-room data: items, candies, puzzle answers, inputs and locks, the keypad and the machine.
  virtual void startGameSet() = 0;
  /// Per-room data: the item name of each menu slot (may depend on the state).
  virtual void menuDataCheck() = 0;

  void itemGetSet(const std::string& name);
  bool itemUseCheck(const std::string& name) const;
  void itemUsedSet();
  void candyGetSet(int n);
  void candyEffectRemoveSet(rt::DisplayObject* effect);
  bool checkerGetItem(const std::string& name) const;
  bool checkerUsingItem(const std::string& name) const;
  bool checkerUsedItem(const std::string& name) const;
  bool checkerGetCandy(int n) const;
  std::string checkerCandyName(int n) const override;
  void soundPlaySet(const std::string& name) override;
  void bgmPlaySet();
  void bgmStopSet() override;
  void addEventBgmRemoveSet(rt::Event& e);

  /// The item's state (0 when the room has no such item).
  int itemState(const std::string& name) const;
  /// A hint-step mark: the hint tracker's passAnswer with the 0-based step of this room.
  void hintStepMarkSet(int step) const;
  /// Every puzzle field of the room, answers included, by field name (the driver reads them).
  virtual rt::Json puzzleFields() const;

  RoomStage* stage_mc = nullptr;
  ItemMenu* menu_mc = nullptr;
  CandyPanel* candy_mc = nullptr;
  MainContent* parent_mc = nullptr;
  int use_item_num = 0;
  std::map<std::string, int> item_array;
  std::vector<CandyRecord> candy_array;   // slots 1..5; slot 0 unused
  std::vector<std::string> menu_array;    // slots 1..5; slot 0 unused
  rt::NamedSounds ch_sound_effect_obj;   // one channel per sound name, the music as "bgm_play"
  rt::Channel ch_bgm_effect;
  std::string bgm_play;

  std::string se_btn_cancel, se_btn_click01, se_btn_click02, se_btn_sound, se_door_close, se_door_open,
      se_candy_comp01, se_candy_comp02, se_candy_get, se_escape, se_gacha, se_item_get, se_item_menu,
      se_zoom_in, se_balloon, se_book, se_button01, se_dial01, se_drink01, se_fan, se_fire01, se_key_drop,
      se_lock01, se_object01, se_open01, se_open02, se_switch01, se_unlock01, se_water01, se_water02,
      se_write;

  std::vector<int> keta4_pass_array;
  std::vector<int> keta4_input_array;
  bool keta4_pass_lock = false;
  bool machine_gacha_flag = false;

 protected:
  // Data helpers for startGameSet and menuDataCheck.
  void itemArraySet(const std::vector<std::string>& items);
  void candyArraySet(const std::vector<std::string>& names);
  void keypadSet(const std::vector<int>& code);
  void menuArraySet(const std::vector<std::string>& items);

  /// The room's hint-step marks of itemGetSet and candyGetSet (a name or number without one marks nothing).
  std::map<std::string, std::vector<int>> item_mark_obj;
  std::map<int, std::vector<int>> candy_mark_obj;
  /// Sounds a room adds to the 31 (room 18's "se_ending"): name to asset.
  std::map<std::string, std::string> room_sound_obj;

 private:
  void startBodySet();
  void soundCreateSet();
  const std::string* soundAsset(const std::string& name) const;
  void candyEffectAddSet();
  int number_;
};
